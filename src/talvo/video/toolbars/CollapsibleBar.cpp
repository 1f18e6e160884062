/*
 * Switches between the open strip and the handle. setShrink either starts the fade, whose end
 * calls apply, or calls apply at once; apply stores the state, then resizes and docks the bar.
 */
#include "CollapsibleBar.h"

#include <QPainter>

CollapsibleBar::CollapsibleBar(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags | Qt::FramelessWindowHint)
    , m_fade(this, "fader")
{
    // Without tracking, moves would arrive only while a button is held, and the bar would not open
    // under the pointer.
    setMouseTracking(true);
    m_fade.setDuration(1000);
    m_fade.setEndValue(0.0F);
    connect(&m_fade, &QPropertyAnimation::finished, this, [this] { apply(true); });
}

void CollapsibleBar::setPiker(QWidget* dock)
{
    m_dock = dock;
    raise();
    apply(m_shrunk);
}

void CollapsibleBar::setFloated(bool floated)
{
    m_floated = floated;
    setShrink(m_shrunk, false);
    show();
}

void CollapsibleBar::setShrink(bool shrink, bool animate)
{
    // Stopping midway does not emit finished, so a pointer that returns during the fade keeps the
    // bar open.
    m_fade.stop();
    if (shrink && animate && !m_shrunk && !m_floated)
        m_fade.start();
    else
        apply(shrink);
}

void CollapsibleBar::setFader(float fader)
{
    m_fader = fader;
    update();
}

void CollapsibleBar::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setOpacity(m_fader);
    if (isShrink())
        painter.drawPixmap(1, height() / 2, QPixmap(":/resources/images/arrow_left.png"));
    else
        paintOpen(painter);
}

void CollapsibleBar::mouseMoveEvent(QMouseEvent*)
{
    setShrink(false, false);
    emit mouseEnter();
}

void CollapsibleBar::leaveEvent(QEvent*)
{
    setShrink(true, true);
}

void CollapsibleBar::apply(bool shrunk)
{
    m_shrunk = shrunk;
    setFader(1);
    resize(sizeHint());
    if (!m_dock)
        return;
    // Uses the size just set: a 40 x 120 bar at an 800 x 600 dock goes to (760, 240).
    const QPoint corner =
        m_dock->mapToGlobal({qMax(0, m_dock->width() - width()), qMax(0, (m_dock->height() - height()) / 2)});
    move(isWindow() ? corner : parentWidget()->mapFromGlobal(corner));
}
