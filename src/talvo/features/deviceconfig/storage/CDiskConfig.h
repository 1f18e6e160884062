#pragma once

#include "ConfigPage.h"

#include <records/config/Storage.h>

class QStandardItemModel;
class QTableView;
class QToolButton;

// The partitions of a device's disks, and the operations on them. An operation is a save of the record's control block.
class CDiskConfig : public ConfigPage<DCC_STORAGE> {
    Q_OBJECT

public:
    explicit CDiskConfig(QWidget* parent = nullptr);

    bool hasSettings() const override { return false; }

public slots:
    void onSaved(int result);

private:
    void connectTo(ConfigLink& link) override;
    void fill() override;
    void appendRow(const QStringList& cells, int disk, int partition);

    QToolButton* operationButton(const QString& text, DiskAction action, PartitionType type, const QString& question);
    // A request with the place of the highlighted partition; without one the operator is told so.
    std::optional<DISK_CONTROL> requestForSelection();
    void onClickedBtnPartitionDisk();
    void sendIfConfirmed(const DISK_CONTROL& request, const QString& question);

    QStandardItemModel* m_model;
    QTableView* m_table;
    QToolButton* m_snapshotButton;
};
