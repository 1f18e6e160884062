#pragma once

#include <QWidget>

#include <vector>

class DeviceTableView;
class QCheckBox;
class QLineEdit;
class QToolButton;

// The page that sends one firmware file to many devices, and shows how each of them gets on.
class CBatchUpgradeWidget : public QWidget {
    Q_OBJECT

public:
    explicit CBatchUpgradeWidget(QWidget* parent = nullptr);

    // Refuses, with a notice, a path that is too long.
    void setUpgradeFile(const QString& path);

public slots:
    void onBtnUpgradeFileBroswe();
    void onBtnUpgrade();
    // Device -1 ends the batch.
    void onUpdateDeviceBatchUpgradeProgress(long deviceId, long length, int channel, int percent, int step, int error);

private:
    QLayout* selectionBoxes();

    QLineEdit* m_path;
    QToolButton* m_upgrade;
    DeviceTableView* m_table;
    // The client library may read these until the batch has ended.
    std::vector<long> m_deviceIds;
};
