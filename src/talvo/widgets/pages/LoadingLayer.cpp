#include "LoadingLayer.h"

#include "CStyleManager.h"
#include "Form.h"

#include <QEvent>
#include <QMovie>
#include <QPainter>

namespace {

// A plain QLabel greys its picture out while disabled, which is just when a spinner is shown.
class Spinner : public QLabel {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (movie())
            QPainter(this).drawPixmap(rect(), movie()->currentPixmap());
    }
};

} // namespace

LoadingLayer::LoadingLayer(QWidget* host, const QString& animation, int spinnerSize)
    : QWidget(host)
    , m_layout(new QVBoxLayout(this))
    , m_spinner(form::make<Spinner>("PageDisabledForwordPic"))
    , m_movie(new QMovie(CStyleManager::path(animation), {}, this))
{
    setAttribute(Qt::WA_StyledBackground);
    setGeometry(host->rect());

    m_spinner->setFixedSize(spinnerSize, spinnerSize);
    if (m_movie->isValid())
        m_spinner->setMovie(m_movie);
    m_layout->setAlignment(Qt::AlignCenter);
    addBelowSpinner(m_spinner);

    host->installEventFilter(this);
    m_spinner->installEventFilter(this);
}

void LoadingLayer::addBelowSpinner(QWidget* widget)
{
    m_layout->addWidget(widget, 0, Qt::AlignHCenter);
}

bool LoadingLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_spinner) {
        if (event->type() == QEvent::Show) {
            raise();
            m_movie->start();
        } else if (event->type() == QEvent::Hide) {
            m_movie->stop();
        }
    } else if (event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return false;
}
