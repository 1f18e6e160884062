/*
 * Fills a form with the scheduled recorder's options and a table of volumes, and writes both back
 * to the settings through CMainIni. A showing first collects the volumes into m_disks and then
 * builds one table row for each of them in the same order, so a row number is also an index into
 * m_disks. Ticks live in the table model alone until OK, which checks the two times, asks when the
 * reserve leaves no volume room, and stores the ticked folders as one comma-joined string. That
 * string is split again at the next showing to restore the ticks.
 */
#include "CCronvidDiskSetWidget.h"

#include "CMainIni.h"
#include "CMessageBox.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "Volumes.h"

#include <QApplication>
#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QStorageInfo>
#include <QTableView>

namespace {

// The stored selection joins names with commas, so a name that holds one could never be chosen rightly.
constexpr QChar kDiskSeparator = ',';

QStandardItem* centredCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // Editing and ticking are separate item flags, so the box in the first column still works once
    // showDiskInfo makes its cell checkable.
    item->setEditable(false);
    return item;
}

} // namespace

CCronvidDiskSetWidget::CCronvidDiskSetWidget(QWidget* parent)
    : QWidget(parent)
    , m_reserve(form::lineEdit("lineEditDiskReserveSpace"))
    , m_packetTime(form::lineEdit("lineEditPackageTime"))
    , m_overwrite(form::checkBox("checkBoxOverwrite", tr("Overwrite")))
    , m_alarmTime(form::lineEdit("lineEditAlarmRecordTime"))
    , m_view(form::make<QTableView>("tableViewDisk"))
    , m_model(new QStandardItemModel(this))
{
    setObjectName("CCronvidDiskSetWidget");
    resize(861, 562);
    m_alarmTime->setMinimumSize(25, 25);
    m_alarmTime->setMaximumSize(35, 25);
    QToolButton* ok = form::button(tr("OK"), "CommonToolButton");
    ok->setMinimumSize(75, 25);

    auto* options = new QGridLayout;
    options->setSpacing(6);
    const QList<QWidget*> row{form::label(tr("Disk Reserve Space:"), "labelDiskReserveSpace"),
                              m_reserve,
                              form::label(tr("GB"), "label"),
                              nullptr,
                              form::label(tr("File Packet Time:"), "labelPackageTime"),
                              m_packetTime,
                              form::label(tr("Min"), "label_2"),
                              nullptr,
                              m_overwrite,
                              nullptr,
                              form::label(tr("Alarm Record Time"), "labelAlarmRecordTime"),
                              m_alarmTime,
                              form::label(tr("s"), "labelTme")};
    // A null entry makes its column an elastic gap: columns 3, 7 and 9 take the spare width and
    // hold the four groups of fields apart.
    for (int column = 0; column < row.size(); ++column) {
        if (row[column])
            options->addWidget(row[column], 0, column);
        else
            options->setColumnStretch(column, 1);
    }

    m_model->setHorizontalHeaderLabels({QString(), tr("Disk No."), tr("Total Capacity(GB)"), tr("Used Capacity(GB)"),
                                        tr("Remaining Capacity(GB)"), tr("Remaining Percentage(%)")});
    m_view->setModel(m_model);
    // One width for each entry of Column, in that order. The stretch set below overrules the last
    // one, and showDiskInfo later fits the name column to its text.
    const int widths[] = {30, 70, 180, 180, 180, 180};
    for (int column = 0; column < int(std::size(widths)); ++column)
        m_view->setColumnWidth(column, widths[column]);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->hide();
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    form::nameScrollBars(m_view);

    auto* outer = new QGridLayout;
    outer->setSpacing(10);
    outer->addLayout(options, 0, 0);
    outer->addWidget(m_view, 1, 0);
    outer->addLayout(form::row({form::stretch, ok, form::stretch}, 6), 2, 0);
    form::fill(this, outer, 20);

    connect(ok, &QToolButton::clicked, this, &CCronvidDiskSetWidget::onBtnSave);
}

void CCronvidDiskSetWidget::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Reloading then would throw away what the user has typed or ticked but not yet
    // stored.
    if (event->spontaneous())
        return;
    getDiskInfo();
    showDiskInfo();
}

// The volumes that Record Settings offers, with their sizes.
void CCronvidDiskSetWidget::getDiskInfo()
{
    m_disks.clear();
    const QMap<QString, QString> volumes = Volumes::writable();
    for (auto volume = volumes.cbegin(); volume != volumes.cend(); ++volume) {
        const QStorageInfo storage(volume.key());
        DiskInfo disk;
        disk.name = volume.key();
        // A name with a comma would come back as two names from the split in IsDiskUsed. Such a
        // volume is still listed, but its box is disabled.
        disk.unusable = disk.name.contains(kDiskSeparator) || !storage.isValid();
        // An invalid volume reports -1, so negative sizes become 0 before the cast to unsigned.
        // The shift divides by 2^30 and rounds down: 500,000,000,000 bytes become 465.
        disk.totalGB = quint64(std::max<qint64>(storage.bytesTotal(), 0)) >> 30;
        disk.freeGB = quint64(std::max<qint64>(storage.bytesAvailable(), 0)) >> 30;
        // Used space is derived from bytesFree, while freeGB holds bytesAvailable, which can be
        // smaller where the system keeps space back. With 100 in total, 45 free and 40 available,
        // the row shows 55 used and 40 remaining. The std::min keeps the unsigned subtraction from
        // wrapping.
        disk.usedGB = disk.totalGB - std::min(disk.totalGB, quint64(std::max<qint64>(storage.bytesFree(), 0)) >> 30);
        m_disks.append(disk);
    }
}

void CCronvidDiskSetWidget::showDiskInfo()
{
    removeAllDiskInfo();
    m_reserve->setText(QString::number(CMainIni::GetCronvidDiskReserveSpace()));
    m_packetTime->setText(QString::number(CMainIni::GetCronvidFilePacketTime()));
    m_overwrite->setChecked(CMainIni::GetCronvidOverWrite());
    m_alarmTime->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[1-9][0-9]"), m_alarmTime)); // as the recorder's
    m_alarmTime->setText(QString::number(CMainIni::GetCronvidAlarmRecordDelayTime()));

    for (const DiskInfo& disk : qAsConst(m_disks)) {
        auto* check = centredCell({});
        check->setCheckable(true);
        check->setCheckState(Qt::Unchecked);
        if (disk.unusable)
            check->setEnabled(false);
        else if (IsDiskUsed(disk.name))
            check->setCheckState(Qt::Checked);
        // Whole percent, rounded down: 40 of 465 gives 8. A total of 0, from an invalid volume or
        // one below 1 GB, gives 0 and avoids a division by zero.
        const quint64 percent = disk.totalGB ? disk.freeGB * 100 / disk.totalGB : 0;
        QStandardItem* name = centredCell(disk.name);
        name->setToolTip(disk.name);
        m_model->appendRow({check, name, centredCell(QString::number(disk.totalGB)),
                            centredCell(QString::number(disk.usedGB)), centredCell(QString::number(disk.freeGB)),
                            centredCell(QString::number(percent))});
    }
    m_view->resizeColumnToContents(NameColumn);
}

void CCronvidDiskSetWidget::removeAllDiskInfo()
{
    // Removing rows keeps the header labels, which are set once in the constructor; clear() on the
    // model would drop them as well.
    m_model->removeRows(0, m_model->rowCount());
}

bool CCronvidDiskSetWidget::IsDiskUsed(const QString& name)
{
    // Whole entries are compared, so a stored "/data10" does not tick "/data1".
    return CMainIni::GetCronvidDiskNo().split(kDiskSeparator).contains(name);
}

QString CCronvidDiskSetWidget::getSelectDiskInfo() const
{
    QStringList chosen;
    // The second bound matters between getDiskInfo and showDiskInfo, when the new list may be
    // shorter than the table. As the result is built from listed volumes, a stored folder that is
    // not listed now drops out at the next OK.
    for (int row = 0; row < m_model->rowCount() && row < m_disks.size(); ++row) {
        if (m_model->item(row, CheckColumn)->checkState() == Qt::Checked && !m_disks[row].unusable)
            chosen << m_disks[row].name;
    }
    return chosen.join(kDiskSeparator);
}

void CCronvidDiskSetWidget::onBtnSave()
{
    // toInt gives 0 for empty or non-numeric text, so such input fails the lower bound as well. 10
    // and 60 themselves pass.
    const int packetTime = m_packetTime->text().toInt();
    if (packetTime < 10 || packetTime > 60) {
        FancyMessageBox::showMessage(tr("The packet time must be more than 10 and less than 60 minutes"));
        return;
    }
    const int alarmTime = m_alarmTime->text().toInt();
    if (alarmTime < 10 || alarmTime > 120) {
        FancyMessageBox::showMessage(tr("The alarm record delay time must be more than 10 and less than 120 seconds"));
        return;
    }
    const int reserve = m_reserve->text().toInt();
    // Looks at all listed volumes, ticked or not. With a reserve of 50, volumes with 40 and 50
    // free lead to the question, while one with 51 prevents it. An empty list counts as no room.
    // The test for a negative reserve comes first because the cast would turn it into a huge
    // number.
    const bool noDiskHasRoom = std::all_of(m_disks.cbegin(), m_disks.cend(), [reserve](const DiskInfo& disk) {
        return reserve >= 0 && disk.freeGB <= quint64(reserve);
    });
    if (noDiskHasRoom
        && CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                 tr("The space is more than every disk space!Sure to Save?"), tr("Yes"), tr("No"), {},
                                 0, -1)
               != 0)
        return;

    // Both range checks and the question come before the first write, so a refusal leaves all five
    // settings as they were.
    CMainIni::SetCronvidDiskReserveSpace(reserve);
    CMainIni::SetCronvidFilePacketTime(packetTime);
    CMainIni::SetCronvidOverWrite(m_overwrite->isChecked());
    CMainIni::SetCronvidAlarmRecordDelayTime(alarmTime);
    CMainIni::SetCronvidDiskNo(getSelectDiskInfo());
}
