#pragma once

#include "MapDocument.h"
#include "records/client/ClientRecords.h"

#include <QPersistentModelIndex>
#include <QWidget>

class CDeviceTreeView;
class CEMapView;
class MapAlarms;
class QStandardItemModel;

// The electronic map page: the tree of the user's maps and the tree of all channels, beside the map view.
class CEMapWidget : public QWidget {
    Q_OBJECT

public:
    enum Role {
        ROLE_EMAP_ID = Qt::UserRole + 2,
        ROLE_EMAP_KIND = Qt::UserRole + 4,
        ROLE_EMAP_X = Qt::UserRole + 42,
        ROLE_EMAP_Y = Qt::UserRole + 43,
    };

    // Shows the alarms that are running, and follows them.
    explicit CEMapWidget(const MapAlarms& alarms, QWidget* parent = nullptr);

public slots:
    // An empty parent makes a top-level map.
    void onMapAdded(const QString& parentId, const QString& picturePath, const QString& name, const QPoint& position);
    void onRemove();
    void onEmapAlarm(const Halden_LogInfo& alarm);

private:
    void createLayout();
    void initMap();
    void onMapChanged();
    void onRefused(MapDocument::Problem problem);
    void onUpdateDeviceInfo(const Halden_DeviceInfo& device);
    void selectMap(const QString& id);

    void onViewItemLClicked(const QModelIndex& index);
    void onViewItemRClicked(const QModelIndex& index);
    void onTriggerTreeBackContex();
    void onAddMap();
    void onChannelDraged(long deviceId, int channel);

    MapDocument* m_document;
    QStandardItemModel* m_model;
    CDeviceTreeView* m_mapTree;
    CDeviceTreeView* m_channelTree;
    CEMapView* m_view;
    QPersistentModelIndex m_clicked; // in the tree of maps
    bool m_dragging = false;
};
