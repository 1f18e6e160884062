#pragma once

#include <records/client/RecordingRecords.h>

#include <QList>
#include <QScrollArea>
#include <QWidget>

class CDeviceTreeWidget;
class QGridLayout;

// One planned channel as a tile with its name and a close button, or an empty filler at the end of a row.
class CCronvidDeviceSetItem : public QWidget {
    Q_OBJECT

public:
    enum Kind : int { ChannelTile = 0, Filler = 2 };

    CCronvidDeviceSetItem(int kind, QWidget* parent);

    int kind() const { return m_kind; }
    int setItemDeviceInfo(const tagHalden_CronvidDevice* device);
    tagHalden_CronvidDevice* getItemDeviceInfo() { return &m_device; }

signals:
    void setText(const QString& text);
    void removeDevice(long deviceId, int channel, long tile);

public slots:
    void onBtnDelete();
    void onBtnMainShow() {}

private:
    tagHalden_CronvidDevice m_device{};
    int m_kind;
};

// The tile area, which takes channels dragged from the tree.
class CScrollArea : public QScrollArea {
    Q_OBJECT

public:
    static constexpr char kChannelFormat[] = "recordChannel_id"; // "device_channel"; channel -1: the whole device

    explicit CScrollArea(QWidget* parent = nullptr);

signals:
    void addDevicePlanByDrag(long deviceId, int channel);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The channels that the scheduled recorder records, at most 36, in the numbered slots of the library's store.
// Every change is stored at once.
class CCronvidDeviceSetWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTileWidth = 170;
    static constexpr int kTileHeight = 140;
    static constexpr int kTileSpacing = 20;

    explicit CCronvidDeviceSetWidget(QWidget* parent = nullptr);

    int getDeviceHasAdd(long deviceId, int channel) const;
    int saveCronvid(long index, long deviceId, int channel, const QString& channelName, tagHalden_CronvidDevice* out);
    int updateItemListLayout();
    int showDevicesList(const tagHalden_CronvidDevice* devices, int count);

    const QList<CCronvidDeviceSetItem*>& tiles() const { return m_tiles; }
    QWidget* tileContainer() const { return m_container; }
    CScrollArea* tileArea() const { return m_area; }
    CDeviceTreeWidget* tree() const { return m_tree; }

public slots:
    void onAddDeviceToCronvid(long deviceId, int channel, const QString& name = {});
    void onRemoveDevice(long deviceId, int channel, long tile = 0);
    void onBtnSave();
    void onDragStart(long deviceId, int channel, int treeType);
    void onAddDevicePlanByDrag(long deviceId, int channel);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CCronvidDeviceSetItem* newTile(const tagHalden_CronvidDevice& device);

    CDeviceTreeWidget* m_tree;
    CScrollArea* m_area;
    QWidget* m_container;
    QGridLayout* m_grid;
    QList<CCronvidDeviceSetItem*> m_tiles;   // tile i shows slot i + 1
    QList<CCronvidDeviceSetItem*> m_fillers; // by grid row
};
