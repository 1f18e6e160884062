#include "CDiskConfig.h"

#include "CDiskPartitionWidget.h"
#include "CGlobalLogic.h"
#include "CMessageBox.h"
#include "FancyMessageBox.h"
#include "Form.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

enum Column { Number, Type, Status, TotalSize, FreeSize, StartTime, EndTime };
enum Role { DiskRole = Qt::UserRole + 1, PartitionRole };

constexpr int kAllDisks = -1;

QString sizeText(qint64 megabytes)
{
    if (megabytes < 1024)
        return QStringLiteral("%1MB").arg(megabytes);
    return QString::asprintf("%0.2fGB", static_cast<double>(megabytes) / 1024);
}

QString diskTimeText(const DEVICE_TIME& time)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour, time.minute,
                             time.second);
}

QString typeText(int type)
{
    switch (type) {
    case PARTITION_READ_WRITE:
        return CDiskConfig::tr("Read/Wirte");
    case PARTITION_READ_ONLY:
        return CDiskConfig::tr("Read Only");
    case PARTITION_REDUNDANT:
        return CDiskConfig::tr("Redundant");
    case PARTITION_SNAPSHOT:
        return CDiskConfig::tr("Snapshot");
    default:
        return CDiskConfig::tr("Unknow");
    }
}

QString restartNotice(int action)
{
    if (action == DISK_ACTION_PARTITION)
        return CDiskConfig::tr("Partition success,Need to reboot!");
    return action == DISK_ACTION_FORMAT ? CDiskConfig::tr("Format has finished!") : CDiskConfig::tr("Save success!");
}

QString failureNotice(int result)
{
    if (result == ClientResult::NoPower)
        return CDiskConfig::tr("No power");
    return result == ClientResult::Timeout ? CDiskConfig::tr("Timeout") : CDiskConfig::tr("Save config failed!");
}

} // namespace

CDiskConfig::CDiskConfig(QWidget* parent)
    : ConfigPage("CDiskConfig", parent)
    , m_model(new QStandardItemModel(this))
    , m_table(form::make<QTableView>("tableViewDisk"))
    , m_snapshotButton(operationButton(tr("Snapshot Disk"), DISK_ACTION_SET_TYPE, PARTITION_SNAPSHOT,
                                       tr("This Operation will Set the Storage Equipment As Snapshot Disk, and Store "
                                          "Snapshot Only, Are You Sure to Execute?")))
{
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Type"), tr("Status"), tr("Total Size"), tr("Free Size"),
                                        tr("Record StartTime"), tr("Record EndTime")});
    form::setUpTable(m_table);
    m_table->setModel(m_model);
    QHeaderView* header = m_table->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setSectionResizeMode(QHeaderView::Stretch);
    // The number and the sizes are as wide as their widest text or heading; the room they leave goes to the type.
    for (const Column sized : {Number, TotalSize, FreeSize})
        header->setSectionResizeMode(sized, QHeaderView::ResizeToContents);
    for (const Column time : {StartTime, EndTime}) {
        header->setSectionResizeMode(time, QHeaderView::Fixed);
        header->resizeSection(time, fontMetrics().horizontalAdvance(diskTimeText({})) + 2 * form::kMargin);
    }
    header->setStretchLastSection(false);

    QToolButton* partitionButton = form::button(tr("Partition"));
    connect(partitionButton, &QToolButton::clicked, this, &CDiskConfig::onClickedBtnPartitionDisk);
    QWidget* operations = form::box(form::row({
        operationButton(tr("R/W Disk"), DISK_ACTION_SET_TYPE, PARTITION_READ_WRITE,
                        tr("This Operation will Set the Storage Equipment As Work Disk ,can be read or written")),
        m_snapshotButton,
        operationButton(tr("Read Only Disk"), DISK_ACTION_SET_TYPE, PARTITION_READ_ONLY,
                        tr("This Operation will Set the Storage Equipment Read Only, All the Video Record will not be "
                           "Covered, Are You Sure to Execute?")),
        operationButton(tr("Redundant Disk"), DISK_ACTION_SET_TYPE, PARTITION_REDUNDANT,
                        tr("This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy "
                           "Only, Are You Sure to Execute?")),
        form::stretch,
        operationButton(tr("Format"), DISK_ACTION_FORMAT, {},
                        tr("This Operation Will Clear All Video Record In the Storage Equipment, Click OK to Continue, "
                           "Click Cancel to Suspend")),
        operationButton(tr("Recover"), DISK_ACTION_RECOVER, {}, tr("Are You Sure to Execute?")),
        partitionButton,
    }));
    setForm(form::column({operations, m_table}, 12), Fit::Filling);
    enableWhen({operations}, isSet(record().supportDiskOperation));
}

void CDiskConfig::connectTo(ConfigLink& link)
{
    link.whenSaved<DCC_STORAGE>(this, [this](int result) { onSaved(result); });
}

void CDiskConfig::fill()
{
    m_snapshotButton->setVisible(record().supportSnap);
    m_model->setRowCount(0);
    if (!hasRecord())
        return;

    appendRow({tr("All"), "--", {}, {}, {}, {}, {}}, kAllDisks, kAllDisks);
    qint64 total = 0;
    qint64 free = 0;
    const STORAGE_INFO& storage = record().storage;
    for (int diskIndex = 0; diskIndex < records::usedCount(storage.diskCount, storage.disks); ++diskIndex) {
        const STORAGE_DISK& disk = storage.disks[diskIndex];
        for (int index = 0; index < records::usedCount(disk.partitionCount, disk.partitions); ++index) {
            const STORAGE_PARTITION& partition = disk.partitions[index];
            if (partition.type > PARTITION_SNAPSHOT)
                continue;
            appendRow({QStringLiteral("%1-%2").arg(qint64(disk.diskNo) + 1).arg(index + 1), typeText(partition.type),
                       partition.status == 0 ? tr("Normal") : tr("Error"), sizeText(partition.totalSize),
                       sizeText(partition.freeSize), diskTimeText(partition.startTime),
                       diskTimeText(partition.endTime)},
                      diskIndex, index);
            total += partition.totalSize;
            free += partition.freeSize;
        }
    }
    m_model->item(0, TotalSize)->setText(sizeText(total));
    m_model->item(0, FreeSize)->setText(sizeText(free));
}

void CDiskConfig::appendRow(const QStringList& cells, int disk, int partition)
{
    QList<QStandardItem*> row;
    for (const QString& text : cells) {
        row.append(new QStandardItem(text));
        row.last()->setTextAlignment(Qt::AlignCenter);
    }
    row[Number]->setData(disk, DiskRole);
    row[Number]->setData(partition, PartitionRole);
    m_model->appendRow(row);
}

QToolButton* CDiskConfig::operationButton(const QString& text, DiskAction action, PartitionType type,
                                          const QString& question)
{
    QToolButton* button = form::button(text);
    connect(button, &QToolButton::clicked, this, [this, action, type, question] {
        if (std::optional<DISK_CONTROL> request = requestForSelection()) {
            request->action = action;
            request->partitionType = type;
            sendIfConfirmed(*request, question);
        }
    });
    return button;
}

std::optional<DISK_CONTROL> CDiskConfig::requestForSelection()
{
    const QModelIndex row = m_table->selectionModel()->selectedRows(Number).value(0);
    if (!row.isValid() || row.data(DiskRole) == kAllDisks) {
        refuse(m_table, tr("Please select a storage!"));
        return std::nullopt;
    }
    DISK_CONTROL request{};
    request.diskIndex = row.data(DiskRole).toInt();
    request.partitionIndex = row.data(PartitionRole).toInt();
    return request;
}

void CDiskConfig::onClickedBtnPartitionDisk()
{
    std::optional<DISK_CONTROL> request = requestForSelection();
    if (!request)
        return;

    CDiskPartitionWidget dialog(window());
    const STORAGE_DISK& disk = record().storage.disks[request->diskIndex];
    for (int index = 0; index < records::usedCount(disk.partitionCount, disk.partitions); ++index) {
        const STORAGE_PARTITION& partition = disk.partitions[index];
        if (partition.type == PARTITION_READ_ONLY) {
            FancyMessageBox::showMessage(tr("Just read the disk can not be partitioned"));
            return;
        }
        if (partition.type == PARTITION_SNAPSHOT)
            dialog.pictureSize = partition.totalSize;
        else
            dialog.recordSize += partition.totalSize;
    }
    dialog.totalSize = dialog.recordSize + dialog.pictureSize;
    if (dialog.exec() != QDialog::Accepted)
        return;

    request->action = DISK_ACTION_PARTITION;
    request->partitionIndex = 0;
    request->recordSize = dialog.recordSize;
    request->snapshotSize = dialog.pictureSize;
    sendIfConfirmed(*request, tr("Are You Sure to Execute?"));
}

void CDiskConfig::sendIfConfirmed(const DISK_CONTROL& request, const QString& question)
{
    if (!CMessageBox::confirm(window(), question))
        return;
    // While the question stood the device may have gone, or its disks have been listed anew, which clears the
    // selection. The request's numbers could then mean another partition.
    if (!isVisible() || !isLoaded() || !m_table->selectionModel()->hasSelection()) {
        FancyMessageBox::showMessage(tr("Save config failed!"));
        return;
    }
    record().diskControl = request;
    onSaveConfig();
}

void CDiskConfig::onSaved(int result)
{
    const long device = selection().deviceId;
    if (result > 0) {
        FancyMessageBox::showMessage(tr("Save success"));
        reload();
    } else if (result == ClientResult::SavedNeedsReboot) {
        FancyMessageBox::showMessage(restartNotice(record().diskControl.action));
        CGlobalLogic::Instance()->rebootDevice(device);
    } else {
        FancyMessageBox::showMessage(failureNotice(result));
    }
}
