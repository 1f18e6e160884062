#include "WindowShape.h"

#include <QApplication>
#include <QBitmap>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class PositionGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* window, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            m_justShown = true;
        } else if (event->type() == QEvent::Move && event->spontaneous() && std::exchange(m_justShown, false)) {
            if (const auto* move = static_cast<QMoveEvent*>(event); move->pos().isNull())
                static_cast<QWidget*>(window)->move(move->oldPos());
        }
        return false;
    }

private:
    bool m_justShown = false;
};

} // namespace

void setRoundedMask(QWidget* window, int radius)
{
    if (window->size().isEmpty())
        return;
    QBitmap mask(window->size());
    mask.clear();
    {
        QPainter painter(&mask);
        painter.setPen(Qt::color1);
        painter.setBrush(Qt::color1);
        painter.drawRoundedRect(mask.rect().adjusted(0, 0, -1, -1), radius, radius);
    }
    window->setMask(mask);
}

void centreOn(QWidget* window, const QRect& area)
{
    window->move(area.x() + (area.width() - window->width()) / 2, area.y() + (area.height() - window->height()) / 2);
}

void centreOnDesktop(QWidget* window)
{
    const QWidget* anchor = window->parentWidget() ? window->parentWidget() : QApplication::activeWindow();
    if (const QScreen* screen = anchor ? anchor->screen() : QApplication::primaryScreen())
        centreOn(window, screen->availableGeometry());
}

void guardPositionWhenShown(QWidget* window)
{
    window->installEventFilter(new PositionGuard(window));
}
