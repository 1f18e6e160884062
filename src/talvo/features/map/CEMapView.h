#pragma once

#include "MapNode.h"
#include "Ui_ContralPanel.h"

#include <QGraphicsView>
#include <QMap>
#include <QSet>

class CMapScene;
class CThumbnail;
class MapDocument;

// Shows one map of the document at a time, with pan and zoom controls and a mini-map. In edit mode channels can be
// dropped on it and markers moved; otherwise an alarm brings up its camera's map and flashes the marker.
class CEMapView : public QGraphicsView {
    Q_OBJECT

public:
    CEMapView(MapDocument& document, QWidget* parent);

    // Brings every scene and marker in step with the document and the device list.
    void initView();

    // Shows a map from its middle, and leaves edit mode if it is another one.
    void setMapScene(const QString& id);
    CMapScene* shownScene() const { return m_shown; }

    bool isEditable() const { return m_editable; }

public slots:
    // Without a map on show there is no edit mode.
    void setEditble(bool on);
    // Status 1 starts an alarm of that kind on the camera, any other ends it. -1 for a start without a marker.
    int on_emapAlarm(const QString& sId, int nType, int Status);

    void translateto(const QPoint& centre);
    void on_zoomChanged(int val);

signals:
    void itemDoubleClicked(const QString& index);
    void addMap(const QString& parentId, const QString& picturePath, const QString& name, const QPoint& position);
    void addItem(const QString& mapId, const QString& cameraKey, const QPoint& position);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent*) override {}
    void dropEvent(QDropEvent* event) override;

private:
    void initBases();
    void readMaps(const std::vector<MapNode>& nodes, bool areSubMaps, QMap<QString, CMapScene*>& unclaimed);
    void switchMapScene(CMapScene* scene);
    CMapScene* sceneWithMarker(const QString& id) const;

    void panBy(int dx, int dy);
    void showMarkersInThumbnail();
    void showAreaInThumbnail();
    void placeThumbnail();

    MapDocument& m_document;
    Ui_ContralPanel m_controls;
    QToolButton* m_editToggle = nullptr;
    CThumbnail* m_thumbnail;

    QMap<QString, CMapScene*> m_scenes;
    CMapScene* m_shown = nullptr;
    bool m_editable = false;
    QHash<QString, QSet<int>> m_runningAlarms; // their kinds, by camera key
};
