#include "CFramelessWidget.h"

#include "Form.h"

#include <QMouseEvent>

namespace {

constexpr int kResizeMargin = 3;
constexpr int kMinimumSize = 25;
constexpr QSize kInitialSize(100, 100);

// One dimension of a rectangle.
struct Span {
    int start;
    int length;

    int last() const { return start + length - 1; }
};

Span withStartPulled(Span span, int distance, int limit)
{
    Span pulled{span.start + distance, span.length - distance};
    if (pulled.start < limit)
        pulled = {limit, span.last() - limit};
    return {std::max(limit, std::min(pulled.start, span.last() - kMinimumSize)), std::max(pulled.length, kMinimumSize)};
}

Span withEndPulled(Span span, int distance, int limit)
{
    return {span.start, std::max(std::min(span.length + distance, limit - span.start), kMinimumSize)};
}

Qt::CursorShape getCursorShape(Qt::Edges edges)
{
    const bool sideways = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool upright = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (sideways && upright)
        return edges == (Qt::RightEdge | Qt::BottomEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    if (sideways)
        return Qt::SizeHorCursor;
    return upright ? Qt::SizeVerCursor : Qt::SizeAllCursor;
}

} // namespace

CFramelessWidget::CFramelessWidget(const QRect& bounds, QWidget* parent, bool closable)
    : QWidget(parent)
    , m_bounds(bounds)
{
    setMouseTracking(true);
    resetArea();
    if (!closable)
        return;
    QToolButton* closeButton = form::iconButton("/buttons/sys_cls.png", tr("Close"), "FramelessCloseButton", 20);
    closeButton->setParent(this);
    closeButton->setCursor(Qt::ArrowCursor);
    connect(closeButton, &QToolButton::clicked, this, &CFramelessWidget::onClose);
}

void CFramelessWidget::resetArea()
{
    setGeometry({m_bounds.topLeft(), kInitialSize});
}

// The top left corner belongs to the close button.
Qt::Edges CFramelessWidget::edgesAt(const QPoint& point) const
{
    Qt::Edges edges;
    if (point.x() <= kResizeMargin)
        edges |= Qt::LeftEdge;
    else if (point.x() >= width() - kResizeMargin)
        edges |= Qt::RightEdge;
    if (point.y() <= kResizeMargin)
        edges |= Qt::TopEdge;
    else if (point.y() >= height() - kResizeMargin)
        edges |= Qt::BottomEdge;
    return edges == (Qt::LeftEdge | Qt::TopEdge) ? Qt::Edges() : edges;
}

void CFramelessWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag = {event->globalPos(), geometry(), edgesAt(event->pos())};
}

void CFramelessWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.reset();
}

void CFramelessWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag)
        setCursor(getCursorShape(edgesAt(event->pos())));
    else if (m_drag->edges)
        wndResize(event->globalPos() - m_drag->pressPoint);
    else
        wndMove(event->globalPos() - m_drag->pressPoint);
}

void CFramelessWidget::wndMove(const QPoint& distance)
{
    const QPoint wanted = m_drag->start.topLeft() + distance;
    move(std::max(m_bounds.left(), std::min(wanted.x(), m_bounds.right() - width())),
         std::max(m_bounds.top(), std::min(wanted.y(), m_bounds.bottom() - height())));
}

void CFramelessWidget::wndResize(const QPoint& distance)
{
    const auto& [pressPoint, start, edges] = *m_drag;
    Span across{start.x(), start.width()};
    Span down{start.y(), start.height()};
    if (edges & Qt::LeftEdge)
        across = withStartPulled(across, distance.x(), m_bounds.left());
    if (edges & Qt::RightEdge)
        across = withEndPulled(across, distance.x(), m_bounds.right());
    if (edges & Qt::TopEdge)
        down = withStartPulled(down, distance.y(), m_bounds.top());
    if (edges & Qt::BottomEdge)
        down = withEndPulled(down, distance.y(), m_bounds.bottom());
    setGeometry(across.start, down.start, across.length, down.length);
}
