/*
 * Keeps one marker per child node of a map over the map's picture. initScene matches the markers
 * to the nodes by id, and later edits on a marker go to the document. The picture is not loaded
 * until getMapPicture is first called, so maps that are never shown cost no image memory.
 */
#include "CMapScene.h"

#include "CMapLabelItem.h"
#include "MapDocument.h"

#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QImageReader>

namespace {
constexpr int kMargin = 500;
}

CMapScene::CMapScene(MapDocument& document, bool isSubScene, QObject* parent)
    : QGraphicsScene(parent)
    , m_document(document)
    , m_isSubScene(isSubScene)
{
    setObjectName("CMapScene");
    setItemIndexMethod(NoIndex); // few items, whose size in the scene changes with every zoom
}

void CMapScene::initScene(const MapNode& map)
{
    m_map = map;
    auto unclaimed = std::exchange(m_items, {});
    for (const MapNode& node : m_map.children) {
        // Markers that stay are reused, and with them their flashing and any drag in progress. A
        // repeated id finds the marker already made and just fills it again.
        CMapLabelItem*& marker = m_items[node.id];
        if (!marker)
            marker = unclaimed.contains(node.id) ? unclaimed.take(node.id) : createMarker(node);
        marker->initItem(node);
    }
    for (CMapLabelItem* marker : qAsConst(unclaimed)) {
        // Hidden at once because the deletion waits for the event loop.
        marker->hide();
        marker->deleteLater(); // its own close button may have brought us here
    }
}

CMapLabelItem* CMapScene::createMarker(const MapNode& node)
{
    // The current mode is passed on, so a camera dropped in edit mode can be dragged and removed
    // straight away.
    CMapLabelItem* marker = node.isMap() ? new CMapImageItem(m_editable) : new CMapLabelItem(m_editable);
    addItem(marker);
    connect(marker, &CMapLabelItem::DoubleClicked, this, &CMapScene::itemDoubleClicked);
    connect(marker, &CMapLabelItem::itemRmoved, this, [this](const QString& markerId) { m_document.remove(markerId); });
    connect(marker, &CMapLabelItem::itemMoved, this, [this, marker] {
        if (!m_document.moveMarker(id(), marker->id(), marker->pos().toPoint()))
            initScene(m_map); // back to where the file has it
    });
    return marker;
}

void CMapScene::setEditble(bool editable)
{
    m_editable = editable;
    for (CMapLabelItem* marker : qAsConst(m_items))
        marker->setEditble(editable);
}

bool CMapScene::hasAlarm() const
{
    return std::any_of(m_items.begin(), m_items.end(), std::mem_fn(&CMapLabelItem::isFlashing));
}

const QPixmap& CMapScene::getMapPicture()
{
    // A failed load leaves the picture null, so it is tried again the next time the map is shown.
    if (m_picture.isNull())
        setMapPicture(m_document.picturePath(m_map.pictureName));
    return m_picture;
}

void CMapScene::setMapPicture(const QString& path)
{
    QImageReader reader(path);
    // Lets a picture load even when its suffix does not match its format.
    reader.setDecideFormatFromContent(true);
    m_picture = QPixmap::fromImageReader(&reader);
    if (m_picture.isNull()) {
        qDebug().noquote() << QStringLiteral("Load picture from %1 false!").arg(path);
        return;
    }

    // The margin lets the view centre on places near the edge: an 800 by 600 picture gives a scene
    // from (-500, -500) to (1300, 1100).
    setSceneRect(m_picture.rect().adjusted(-kMargin, -kMargin, kMargin, kMargin));
    QGraphicsPixmapItem* picture = addPixmap(m_picture);
    picture->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    picture->setTransformationMode(Qt::SmoothTransformation);
    // Markers are usually added before the picture, which would cover them at the same height.
    picture->setZValue(-1);
}
