#pragma once

#include "ModelTypes.h"

#include <QHash>
#include <QStandardItemModel>

struct Halden_DeviceInfo;

// The two tables with a row for each stored device: the device manager's and the batch upgrade's.
class DeviceTables {
public:
    explicit DeviceTables(const QString& cloudIdCaption);

    QStandardItemModel* addedDevices() { return &m_added; }
    QStandardItemModel* batchUpgrade() { return &m_upgrade; }

    // The first cell of the device's row, wherever sorting has put it; null for any other model.
    QStandardItem* deviceItem(ModelType type, long deviceId) const;
    // Whether a stored device has this address or this serial number. An empty text matches nothing.
    bool holds(const QString& address, const QString& serial) const;

    void addDevice(const Halden_DeviceInfo& device, const QString& groupName);
    void updateDevice(const Halden_DeviceInfo& device, const QString& groupName);
    void removeDevice(long deviceId);
    void setStatus(long deviceId, const QString& status);

private:
    struct Row {
        QStandardItem* added = nullptr;
        QStandardItem* upgrade = nullptr;
    };

    void rememberIdentity(QStandardItem& added, const Halden_DeviceInfo& device);
    void forgetIdentity(const QStandardItem& added);

    QStandardItemModel m_added;
    QStandardItemModel m_upgrade;
    QHash<long, Row> m_rows;
    QMultiHash<QString, const QStandardItem*> m_byAddress;
    QMultiHash<QString, const QStandardItem*> m_bySerial;
};
