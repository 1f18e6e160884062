#pragma once

#include "MapNode.h"

#include <QGraphicsScene>
#include <QMap>

class CMapLabelItem;
class MapDocument;

// One map as the view shows it: its picture with a margin around it, and its markers. What the operator does to a
// marker goes to the document, and comes back through initScene().
class CMapScene : public QGraphicsScene {
    Q_OBJECT

public:
    CMapScene(MapDocument& document, bool isSubScene, QObject* parent);

    // Makes the markers those of the node; the ones that stay keep their state.
    void initScene(const MapNode& map);
    void setEditble(bool editable);

    const QString& id() const { return m_map.id; }
    bool isSubScene() const { return m_isSubScene; }
    const QString& pictureName() const { return m_map.pictureName; }
    // Loaded when first asked for; null when that fails.
    const QPixmap& getMapPicture();

    CMapLabelItem* item(const QString& id) const { return m_items.value(id); }
    const QMap<QString, CMapLabelItem*>& getItems() const { return m_items; }
    bool hasAlarm() const;

signals:
    void itemDoubleClicked(const QString& index);

private:
    CMapLabelItem* createMarker(const MapNode& node);
    void setMapPicture(const QString& path);

    MapDocument& m_document;
    MapNode m_map;
    bool m_isSubScene;
    bool m_editable = false;
    QPixmap m_picture;
    QMap<QString, CMapLabelItem*> m_items;
};
