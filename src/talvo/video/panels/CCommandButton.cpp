#include "CCommandButton.h"

#include <QMouseEvent>

#include <utility>

CCommandButton::CCommandButton(QWidget* parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

bool CCommandButton::event(QEvent* event)
{
    // After these the release never arrives, and the camera would go on turning.
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide || type == QEvent::WindowBlocked || (type == QEvent::EnabledChange && !isEnabled())) {
        setDown(false);
        setHeld(false);
    }
    return QToolButton::event(event);
}

void CCommandButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        setHeld(true);
}

void CCommandButton::mouseReleaseEvent(QMouseEvent* event)
{
    QToolButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        setHeld(false);
}

void CCommandButton::setHeld(bool held)
{
    if (std::exchange(m_held, held) != held)
        emit clicked(m_command, held ? 1 : 0);
}
