/*
 * Draws one decoder on the wall and lets the user move and resize it while it is editable. A press
 * chooses between the two, by whether a handle lies under the pointer, and makes a dotted child
 * frame; moves change that frame and undo steps that leave the wall. The release turns the frame
 * into the item's new geometry and writes it to the DECODER_WND given to initItem, so the scheme's
 * data follows. Right and double clicks go out as signals with the decoder's id.
 */
#include "CDecoderItem.h"

#include "ItemModelDrag.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

constexpr QSizeF kWall(2000, 1000);

Qt::CursorShape cursorOf(EResizeFocus::PosInHost pos)
{
    switch (pos) {
    case EResizeFocus::POS_TOP:
    case EResizeFocus::POS_BOTTOM:
        return Qt::SizeVerCursor;
    case EResizeFocus::POS_LEFT:
    case EResizeFocus::POS_RIGHT:
        return Qt::SizeHorCursor;
    case EResizeFocus::POS_TOP_RIGHT:
    case EResizeFocus::POS_BOTTOM_LEFT:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeFDiagCursor;
    }
}

int whole(double value)
{
    return static_cast<int>(value);
}

} // namespace

EResizeFocus::EResizeFocus(PosInHost pos, QGraphicsItem* host)
    : EResizeFocus(6, pos, host)
{
}

EResizeFocus::EResizeFocus(double size, PosInHost pos, QGraphicsItem* host)
    : QGraphicsRectItem(0, 0, size, size, host)
    , m_posInHost(pos)
    , m_size(size)
{
    setBrush(Qt::black);
    setAcceptHoverEvents(true);
    hide();
    locateInHost();
}

// Just inside the host's drawn frame, one handle's side and a unit in from its edges.
void EResizeFocus::locateInHost()
{
    const QRectF host = parentItem() ? parentItem()->boundingRect() : QRectF();
    const double s = m_size;
    const double left = 1 + s;
    const double middleX = host.width() / 2 - s / 2 - 1;
    const double right = host.width() - 2 * s - 1;
    const double top = 1 + s;
    const double middleY = host.height() / 2 - s / 2 - 1;
    const double bottom = host.height() - 2 * s - 1;
    // The value of m_posInHost picks a column and a row, going clockwise from the top middle, so
    // the enum's order must match. With a side of 6 and a host of 200 by 100, value 3 gives column
    // 2 and row 2, thus (187, 87), the bottom right.
    static constexpr int kColumn[] = {1, 2, 2, 2, 1, 0, 0, 0};
    static constexpr int kRow[] = {0, 0, 1, 2, 2, 2, 1, 0};
    const double xs[] = {left, middleX, right};
    const double ys[] = {top, middleY, bottom};
    setPos(xs[kColumn[m_posInHost]], ys[kRow[m_posInHost]]);
}

void EResizeFocus::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(cursorOf(m_posInHost));
    QGraphicsRectItem::hoverEnterEvent(event);
}

CDecoderItem::CDecoderItem(QGraphicsWidget* parent)
    : QGraphicsWidget(parent)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    createResizeFocus();
}

CDecoderItem::CDecoderItem(const QString& name, QGraphicsWidget* parent)
    : CDecoderItem(parent)
{
    m_name = name;
}

void CDecoderItem::createResizeFocus()
{
    using P = EResizeFocus::PosInHost;
    for (P pos : {P::POS_TOP, P::POS_TOP_RIGHT, P::POS_TOP_LEFT, P::POS_BOTTOM, P::POS_BOTTOM_RIGHT, P::POS_BOTTOM_LEFT,
                  P::POS_RIGHT, P::POS_LEFT})
        m_focusList.append(new EResizeFocus(m_focusSize, pos, this));
}

void CDecoderItem::initItem(DECODER_WND* wnd)
{
    if (!wnd)
        return;
    // The pointer is kept because finishDrag writes through it, so the DECODER_WND must live as
    // long as the item uses it.
    m_wnd = wnd;
    m_name = wnd->name;
    m_fillColor = kOnline;
    // Qt must be told before boundingRect changes, or the scene's index keeps the old bounds.
    prepareGeometryChange();
    m_width = wnd->rect.width();
    m_height = wnd->rect.height();
    setPos(wnd->rect.topLeft());
    showResizeFocus(false);
}

void CDecoderItem::setFillColor(QRgb rgb)
{
    m_fillColor = rgb;
    update();
}

void CDecoderItem::showResizeFocus(bool show)
{
    for (EResizeFocus* focus : m_focusList) {
        focus->locateInHost();
        focus->setVisible(show);
    }
}

QRectF CDecoderItem::boundingRect() const
{
    return {0, 0, m_width, m_height};
}

QPainterPath CDecoderItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

// The drawn part, one handle's width in on each side. finishDrag adds that back: with handles of
// 6, a width of 200 gives 188, and 188 + 12 gives 200.
QRectF CDecoderItem::frameRect() const
{
    const double s = m_focusSize;
    return {s, s, m_width - 2 * s, m_height - 2 * s};
}

void CDecoderItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* /*widget*/)
{
    const QRect frame(whole(frameRect().x()), whole(frameRect().y()), whole(frameRect().width()),
                      whole(frameRect().height()));
    painter->save();
    painter->setPen(Qt::white);
    painter->fillRect(frame, QColor(m_fillColor));
    painter->drawRect(frame);
    painter->drawText(option->rect, Qt::AlignCenter, m_name);
    painter->restore();
    // The handles follow selection, editing and size from here, so a change of these shows with
    // the next repaint.
    showResizeFocus(isSelected() && m_editable);
}

// Tests the wall's edges, not other decoders. Corners are rounded to whole units: an x from 0 to
// 2000 is inside, 2001 is out.
bool CDecoderItem::handleCollisions(const QGraphicsItem* item)
{
    const QRect wall(QPoint(0, 0), kWall.toSize());
    const QRectF bounds = item->sceneBoundingRect();
    const QPoint corners[] = {bounds.topLeft().toPoint(), bounds.topRight().toPoint(), bounds.bottomLeft().toPoint(),
                              bounds.bottomRight().toPoint()};
    for (const QPoint& corner : corners)
        if (corner.x() < wall.left() || corner.y() < wall.top() || corner.x() > kWall.width()
            || corner.y() > kWall.height())
            return true;
    return false;
}

QStringList CDecoderItem::mimeTypes() const
{
    return {ItemModelDrag::kFormat};
}

void CDecoderItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Returning without ignoring the event keeps the item as mouse grabber, so the release of the
    // right button reaches mouseReleaseEvent.
    if (!m_editable || event->button() != Qt::LeftButton)
        return;
    // itemAt does not find hidden handles, so an item that is not selected is moved, not resized.
    QGraphicsItem* under = scene() ? scene()->itemAt(event->scenePos(), QTransform()) : nullptr;
    m_curFocus = under && under->type() == EResizeFocus::Type ? static_cast<EResizeFocus*>(under) : nullptr;
    m_resizing = m_curFocus != nullptr;
    m_pressPos = event->scenePos();
    delete m_dragFrame;
    m_dragFrame = new QGraphicsRectItem(frameRect(), this);
    m_dragFrame->setPen(QPen(Qt::white, 1, Qt::DotLine));
    // The base class selects the item. A visible handle means that it is selected already.
    if (!m_resizing)
        QGraphicsWidget::mousePressEvent(event);
}

void CDecoderItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_editable || !(event->buttons() & Qt::LeftButton) || !m_dragFrame)
        return;
    if (m_resizing)
        resizeFrame(event->scenePos() - m_pressPos);
    else
        moveFrame(event->scenePos());
}

// Only the dotted frame follows the pointer; the item takes its place on the release.
void CDecoderItem::resizeFrame(const QPointF& offset)
{
    // Starts from the item's unchanged frame and the whole way since the press, so steps do not
    // add up. With handles of 6, pulling the left one 20 to the right takes x from 6 to 26 and a
    // width of 188 to 168; the right edge stays at 194.
    QRectF frame = frameRect();
    double x = frame.x();
    double y = frame.y();
    double w = frame.width();
    double h = frame.height();
    const double dx = offset.x();
    const double dy = offset.y();
    switch (m_curFocus->getInHost()) {
    case EResizeFocus::POS_TOP:
        y += dy, h -= dy;
        break;
    case EResizeFocus::POS_TOP_RIGHT:
        y += dy, w += dx, h -= dy;
        break;
    case EResizeFocus::POS_RIGHT:
        w += dx;
        break;
    case EResizeFocus::POS_BOTTOM_RIGHT:
        w += dx, h += dy;
        break;
    case EResizeFocus::POS_BOTTOM:
        h += dy;
        break;
    case EResizeFocus::POS_BOTTOM_LEFT:
        x += dx, w -= dx, h += dy;
        break;
    case EResizeFocus::POS_LEFT:
        x += dx, w -= dx;
        break;
    case EResizeFocus::POS_TOP_LEFT:
        x += dx, y += dy, w -= dx, h -= dy;
        break;
    }
    // A frame that is too small or leaves the wall is refused, and the last good one stays.
    if (w < kMinimumFrame || h < kMinimumFrame)
        return;
    const QRectF previous = m_dragFrame->rect();
    m_dragFrame->setRect(x, y, w, h);
    if (handleCollisions(m_dragFrame))
        m_dragFrame->setRect(previous);
}

void CDecoderItem::moveFrame(const QPointF& scenePos)
{
    const QRectF previous = m_dragFrame->rect();
    m_dragFrame->setRect(previous.translated(scenePos - m_pressPos));
    // Works step by step, unlike resizeFrame, so the reference point moves along with the pointer.
    m_pressPos = scenePos;
    if (handleCollisions(m_dragFrame))
        m_dragFrame->setRect(previous);
}

void CDecoderItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_editable && event->button() == Qt::LeftButton) {
        if (m_dragFrame)
            finishDrag();
        return;
    }
    if (event->button() == Qt::RightButton && m_wnd)
        emit rightClicked(m_wnd->devID);
}

void CDecoderItem::finishDrag()
{
    const double s = m_focusSize;
    // Taken before the geometry changes, to repaint the area that a shrunken item leaves.
    const QRectF oldScene = mapRectToScene(boundingRect()).toAlignedRect();
    const QRectF frame = m_dragFrame->rect();
    prepareGeometryChange();
    m_width = frame.width() + 2 * s;
    m_height = frame.height() + 2 * s;
    // The frame is in item coordinates, so mapToScene needs the old position: an item at (100, 50)
    // with its frame at (26, 6) and handles of 6 goes to (120, 50). setPos takes parent
    // coordinates, which are the scene's for an item without a parent.
    setPos(mapToScene(frame.topLeft() - QPointF(s, s)));
    delete m_dragFrame;
    m_dragFrame = nullptr;
    if (m_resizing && scene())
        scene()->update(oldScene);
    if (m_wnd) {
        const int left = whole(pos().x());
        const int top = whole(pos().y());
        // QRect's right and bottom are inclusive, hence the 1: left 120 with width 180 ends at
        // 299, and initItem gets 180 back from width().
        m_wnd->rect.setCoords(left, top, left + whole(m_width) - 1, top + whole(m_height) - 1);
    }
}

void CDecoderItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsWidget::mouseDoubleClickEvent(event);
    if (m_wnd)
        emit doubleClicked(m_wnd->devID);
}

void CDecoderItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(m_editable ? Qt::SizeAllCursor : Qt::ArrowCursor);
    QGraphicsWidget::hoverEnterEvent(event);
}

void CDecoderItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(Qt::DragLinkCursor);
    QGraphicsWidget::hoverLeaveEvent(event);
}

void CDecoderItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // Outside editing the drag is refused, so no drop on this item follows.
    event->setAccepted(m_editable);
}

void CDecoderItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    event->accept(); // the scene reads what was dropped
}
