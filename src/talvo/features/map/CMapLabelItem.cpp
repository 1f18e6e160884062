/*
 * Draws a marker at a fixed pixel size and turns mouse actions into signals, leaving removal and
 * the saving of a new place to the receiver. initItem fills the marker from a node and may be
 * called again at any time, even during a drag or an alarm. The drawing is cached, so each change
 * of text, colour or mode has to end in update().
 */
#include "CMapLabelItem.h"

#include "CStyleManager.h"
#include "DeviceCatalog.h"
#include "FixedText.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {
constexpr int kFlashMs = 400;
}

CMapLabelItem::CMapLabelItem(bool editable, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_editable(editable)
{
    setAcceptHoverEvents(true);
    setCacheMode(DeviceCoordinateCache);
    setFlag(ItemIgnoresTransformations);
}

void CMapLabelItem::initItem(const MapNode& node)
{
    // The bounding rectangle depends on the text width, so the scene has to be told before that
    // changes.
    prepareGeometryChange();
    m_id = node.id;
    // textOf and iconOf are virtual, which is why they are called here and not in the constructor,
    // where the overrides of CMapImageItem would not be reached.
    m_text = textOf(node);
    m_textWidth = QFontMetrics(font()).horizontalAdvance(m_text);
    m_icon = QPixmap(iconOf(node));
    // A marker that is being dragged stays under the mouse when the document changes meanwhile.
    if (!m_grabOffset)
        setPos(node.position);
    update();
}

QString CMapLabelItem::textOf(const MapNode& node) const
{
    if (!node.isCamera())
        return QStringLiteral("new item");
    const CameraKey key = CameraKey::parse(node.id);
    const Halden_DeviceInfo device = DeviceCatalog::device(key.deviceId).value_or(Halden_DeviceInfo());
    return QStringLiteral("%1:%2%3").arg(FixedText::read(device.deviceName), tr("Channel"),
                                         QString::number(key.channel + 1LL));
}

QString CMapLabelItem::iconOf(const MapNode& node) const
{
    return node.kind == "AlarmDev" ? ":/images/map_Alarm.png" : ":/images/map_camera.png";
}

QString CMapImageItem::textOf(const MapNode& node) const
{
    return QStringLiteral("%1:%2").arg(tr("Map"), node.name);
}

QString CMapImageItem::iconOf(const MapNode&) const
{
    return ":/images/map.png";
}

void CMapLabelItem::setEditble(bool editable)
{
    m_editable = editable;
    update();
}

// For a text 60 wide this spans x from -12 to 90 and y from -23 to 5. The box covers -9 to 86 and
// -20 to 1, which leaves room for the shift of two pixels either way.
QRectF CMapLabelItem::boundingRect() const
{
    // Two pixels more than the box takes at rest, on each side, for its shift under the mouse.
    return QRectF(-10, -21, m_textWidth + 40, 26).adjusted(-2, -2, 0, 0);
}

QPainterPath CMapLabelItem::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 3, 3);
    return path;
}

QRect CMapLabelItem::textPosition() const
{
    return {12, -20, m_textWidth, 21};
}

QRect CMapLabelItem::closeBtnPosition() const
{
    // Outside edit mode the rectangle is null and contains no point, so a press cannot hit the
    // button.
    return m_editable ? QRect(m_textWidth + 10, -20, 16, 16) : QRect();
}

void CMapLabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const bool underMouse = option->state.testFlag(QStyle::State_MouseOver);
    // The sunken state marks the item that holds the mouse, and it takes precedence over hovering.
    if (option->state.testFlag(QStyle::State_Sunken))
        painter->translate(2, 2);
    else if (underMouse)
        painter->translate(-2, -2);

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->setOpacity(0.6);
    painter->drawRoundedRect(QRect(-9, -20, m_textWidth + 35, 21), 3, 3);
    painter->setOpacity(1);

    painter->drawPixmap(iconPosition(), m_icon);
    painter->setPen(m_textColour);
    painter->setFont(font());
    painter->drawText(textPosition(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, m_text);
    if (m_editable && underMouse)
        painter->drawPixmap(closeBtnPosition().topLeft(), CStyleManager::pixmap("/buttons/tab_close.png"));
}

void CMapLabelItem::start()
{
    // A further alarm on a flashing marker must not restart the timer, which would delay the next
    // colour change.
    if (!isFlashing())
        m_flashTimer.start(kFlashMs, this);
}

void CMapLabelItem::stop()
{
    m_flashTimer.stop();
    m_textColour = Qt::white;
    update();
}

void CMapLabelItem::timerEvent(QTimerEvent*)
{
    m_textColour = m_textColour == Qt::green ? Qt::red : Qt::green;
    update();
}

void CMapLabelItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The base handler is left out on purpose of the drag: it would ignore the press on an item
    // that is not movable, and no moves or release would follow.
    if (event->button() != Qt::LeftButton)
        return;
    if (closeBtnPosition().contains(event->pos().toPoint()))
        emit itemRmoved(m_id);
    else if (m_editable)
        m_grabOffset = pos() - event->scenePos();
    update();
}

void CMapLabelItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_grabOffset)
        setPos(event->scenePos() + *m_grabOffset);
}

void CMapLabelItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The offset is cleared before the signal goes out, because the receiver may call initItem to
    // put the marker back, and that sets no position during a drag.
    if (event->button() == Qt::LeftButton && std::exchange(m_grabOffset, std::nullopt))
        emit itemMoved();
    update();
}

void CMapLabelItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked(m_id);
    update();
}
