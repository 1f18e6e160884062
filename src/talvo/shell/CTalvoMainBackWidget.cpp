/*
 * Resizes a window by its border: hovering finds the region under the mouse, a press freezes that
 * region and the current geometry, and each move turns the mouse's step into a new geometry.
 * During a drag the widget follows m_dragGeometry, which is invalid at other times. One table,
 * indexed by region number, supplies both edges and cursor. An optional timer repaints and sets
 * the drag's geometry again.
 */
#include "CTalvoMainBackWidget.h"

#include "CMainIni.h"

#include <QMouseEvent>

namespace {

struct RegionTraits {
    Qt::Edges edges;
    Qt::CursorShape cursor;
};

RegionTraits traitsOf(int region)
{
    // Indexed by Region, so the rows must keep the order of that enum. A number out of range gets
    // the row of NoRegion: no edges and the arrow.
    static const RegionTraits traits[] = {
        {{}, Qt::ArrowCursor},
        {{}, Qt::SizeAllCursor},
        {Qt::LeftEdge, Qt::SizeHorCursor},
        {Qt::RightEdge, Qt::SizeHorCursor},
        {Qt::TopEdge, Qt::SizeVerCursor},
        {Qt::BottomEdge, Qt::SizeVerCursor},
        {Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
        {Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
        {Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
        {Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
    };
    return traits[region >= 0 && region < static_cast<int>(std::size(traits)) ? region : 0];
}

} // namespace

CTalvoMainBackWidget::CTalvoMainBackWidget(QWidget* parent, Qt::WindowFlags flags, Talvo_MainWidgetType)
    : QWidget(parent, flags)
    , m_minimumWidth(CMainIni::minimizeSize().width())
{
    // Without tracking, Qt sends moves only while a button is held, and a press could not rely on
    // m_region, which hovering sets.
    setMouseTracking(true);
}

QRect CTalvoMainBackWidget::GetRectByType(int region) const
{
    const Qt::Edges edges = traitsOf(region).edges;
    return {edges & Qt::RightEdge ? width() : 0, edges & Qt::BottomEdge ? height() : 0,
            edges & (Qt::LeftEdge | Qt::RightEdge) ? 0 : width(),
            edges & (Qt::TopEdge | Qt::BottomEdge) ? 0 : height()};
}

int CTalvoMainBackWidget::IsInRegularRect(const QPoint& position) const
{
    for (int region = BottomRight; region >= Left; --region) { // corners before edges
        // A rectangle without width contains no point, so each is widened by one. At 800 by 600,
        // Left grows from 0 by 600 to 1 by 601 and matches x = 0. The point (0, 0) also matches
        // Top and Left, but TopLeft is tried first.
        if (GetRectByType(region).adjusted(0, 0, 1, 1).contains(position))
            return region;
    }
    return NoRegion;
}

int CTalvoMainBackWidget::setCursorType(int region)
{
    setCursor(traitsOf(region).cursor);
    return 1;
}

int CTalvoMainBackWidget::selectedMouseMoveFunction(const QPoint& position, int region)
{
    const Qt::Edges edges = traitsOf(region).edges;
    const QPoint step = position - m_lastPosition;
    // With a minimum of 800, a window 1000 wide follows a step of 150 to the right (850 left over)
    // but not one of 200, as 800 is not more than 800. Left then returns before m_lastPosition
    // changes, so the step is still measured from where the edge stopped.
    const bool leftMayMove = m_dragGeometry.width() - step.x() > m_minimumWidth;
    if (region == Left && !leftMayMove)
        return 1; // the edge waits here until the mouse comes back

    if (edges && !(edges & Qt::TopEdge)) {
        m_dragGeometry.adjust(edges & Qt::LeftEdge && leftMayMove ? step.x() : 0, 0,
                              edges & Qt::RightEdge ? step.x() : 0, edges & Qt::BottomEdge ? step.y() : 0);
        setGeometry(m_dragGeometry);
    }
    m_lastPosition = position;
    return 1;
}

void CTalvoMainBackWidget::followMouse(const QPoint& position)
{
    m_region = IsInRegularRect(position);
    setCursorType(m_region);
}

void CTalvoMainBackWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_region == NoRegion)
        return;
    m_dragging = true;
    m_lastPosition = event->globalPos();
    m_dragGeometry = geometry();
}

void CTalvoMainBackWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        selectedMouseMoveFunction(event->globalPos(), m_region);
    else
        followMouse(event->pos());
    QWidget::mouseMoveEvent(event);
}

void CTalvoMainBackWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        m_dragGeometry = {};
        followMouse(event->pos());
    }
    QWidget::mouseReleaseEvent(event);
}

void CTalvoMainBackWidget::startTimerEvent()
{
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start(1000, Qt::CoarseTimer, this);
}

void CTalvoMainBackWidget::stopTimerEvent()
{
    m_refreshTimer.stop();
}

void CTalvoMainBackWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_refreshTimer.timerId())
        return QWidget::timerEvent(event);
    if (m_dragGeometry.isValid())
        setGeometry(m_dragGeometry);
    update();
}
