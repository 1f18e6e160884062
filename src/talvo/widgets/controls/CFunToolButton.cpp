/*
 * Styles a tool button from state pictures and does its own click test. The press handler is
 * empty, so the base class sees no mouse click, and the release alone emits btnClicked().
 * setIndex() has to run first, since the id starts at -1 and a negative one is not reported.
 */
#include "CFunToolButton.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>

namespace {
constexpr int kCaptionHeight = 20;
}

CFunToolButton::CFunToolButton(QWidget* parent, const QSize& size)
    : QToolButton(parent)
    , m_caption(new QLabel(this))
{
    setCursor(Qt::PointingHandCursor);
    m_caption->setFixedSize(size.width(), kCaptionHeight);
    // Placed by hand for the size given here; a later resize does not move it.
    m_caption->move(0, size.height() - kCaptionHeight);
    m_caption->setAlignment(Qt::AlignCenter);
}

void CFunToolButton::setConfigName(const QString& normal, QString hover, QString pressed, QString disabled, int)
{
    if (!QFile::exists(pressed))
        hover = pressed = normal;
    else if (!QFile::exists(hover))
        hover = pressed;
    if (!QFile::exists(disabled))
        disabled = normal;

    // Among rules of equal weight the later one wins, so pressed beats hover and disabled comes
    // last.
    setStyleSheet(QString("QToolButton{border:0px;border-image:url(\"%1\")}"
                          "QToolButton:hover,QToolButton:focus{border-image:url(\"%2\")}"
                          "QToolButton:pressed{border-image:url(\"%3\")}"
                          "QToolButton:disabled{border-image:url(\"%4\")}")
                      .arg(normal, hover, pressed, disabled));
}

void CFunToolButton::setIndex(int id, const QString& caption)
{
    m_id = id;
    m_caption->setText(caption);
    setAccessibleName(caption);
}

void CFunToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    // One pixel more at the right and bottom: a width of 140 accepts x from 0 to 140.
    const bool inside = rect().adjusted(0, 0, 1, 1).contains(event->pos());
    if (event->button() == Qt::LeftButton && inside && m_id >= 0)
        emit btnClicked(m_id);
}
