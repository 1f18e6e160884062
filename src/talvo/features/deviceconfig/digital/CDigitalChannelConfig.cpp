/*
 * Edits the digital channels of a recorder, each with up to 32 sources listed in a table. fill()
 * sets up the lists and picks a channel; onChangedChannel() then writes the controls of the
 * channel being left into the record before it shows the next one. Source edits and the choice of
 * a single source go into the record at once, while the other controls are compared with a
 * snapshot, m_shown, and written on a change of channel or a save. "All" shows and edits the first
 * channel, and store() copies that one to the rest.
 */
#include "CDigitalChannelConfig.h"

#include "CMessageBox.h"
#include "CRemoteChannelDlg.h"
#include "Cells.h"
#include "FancyMessageBox.h"
#include "Form.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// The order also indexes the column widths and, counted from SourceName, the texts in fillRow().
enum SourceColumn { SourceNumber, SourceName, SourceType, SourceAddress, SourceRemoteChannel };

constexpr int kEntryRole = Qt::UserRole + 1; // on the first cell: the entry of the channel that the row shows
// The position of "Zone Time" in the time box, which is also the highest mode the box can show.
constexpr int kZoneTime = 3;
constexpr int kFoundByRecorder = 3; // a source of this kind keeps the time of its own zone
// Both limits are in seconds. The longest is enforced while typing, the shortest only once the
// typing is done or the value is saved.
constexpr int kShortestTour = 10;
constexpr int kLongestTour = 600;

// Several types share one name, and a type not known here is shown by its number.
QString deviceTypeText(int type)
{
    switch (type) {
    case 0:
    case 3:
    case 5:
        return CDigitalChannelConfig::tr("IPC");
    case 1:
        return CDigitalChannelConfig::tr("DVR");
    case 2:
        return CDigitalChannelConfig::tr("HVR");
    case 4:
        return CDigitalChannelConfig::tr("NVR");
    default:
        return QString::number(type);
    }
}

// An entry without an address is free. The same test decides which entries get a row, where a new
// source goes and whether the dialog's result is taken.
bool isUsed(const tagHalden_NetDecorderConfigV3& entry)
{
    return entry.Address[0] != '\0';
}

} // namespace

CDigitalChannelConfig::CDigitalChannelConfig(QWidget* parent)
    : ConfigPage("CDigitalChannelConfig", parent)
    , m_channelList(form::comboBox("comboBoxChannel"))
    , m_enable(form::checkBox("checkBoxEnable", tr("Enable")))
    , m_sync(form::checkBox("checkBoxSync"))
    , m_timeMode(form::comboBox("comboBoxTime", {tr("AuxOff"), tr("UTC Date"), tr("Local Time"), tr("Zone Time")}))
    , m_decodeLabel(form::label(tr("Decode"), "labelDecode"))
    , m_decode(form::comboBox("comboBoxDecode"))
    , m_mode(form::comboBox("comboBoxMode"))
    , m_tourLabel(form::label(tr("TourTime"), "labelTourTime"))
    , m_tourTime(form::lineEdit("lineEditTourTime"))
    , m_secLabel(form::label(tr("Sec"), "labelSec"))
    , m_table(form::make<QTableView>("tableViewNetConfigList"))
    , m_model(new QStandardItemModel(this))
    , m_add(form::button(tr("Add")))
    , m_delete(form::button(tr("Delete")))
    , m_dialog(new CRemoteChannelDlg(this))
{
    // A failed search is reported through the page's own result handler, under this page's
    // command.
    connect(m_dialog, &CRemoteChannelDlg::searchFailed, this,
            [this](int result) { onNotifyUpdateResult(commandId(), result); });
    m_model->setHorizontalHeaderLabels(
        {tr("No."), tr("Config Name"), tr("Device Type"), tr("IP Address"), tr("Remote Channel")});
    form::setUpTable(m_table);
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMinimumHeight(200);
    m_table->setMaximumHeight(350);
    m_table->verticalHeader()->hide();
    QHeaderView* header = m_table->horizontalHeader();
    header->setStretchLastSection(true);
    header->setSortIndicatorShown(true);
    header->setDefaultAlignment(Qt::AlignCenter); // over the centred cells
    // Wide enough for the longest IPv4 address in the current font, but not narrower than 100.
    const int address = fontMetrics().horizontalAdvance("255.255.255.255") + 2 * form::kMargin;
    const int widths[] = {70, 100, 100, std::max(100, address), 100};
    for (int column = SourceNumber; column <= SourceRemoteChannel; ++column)
        header->resizeSection(column, widths[column]);
    for (QWidget* control : std::initializer_list<QWidget*>{m_channelList, m_timeMode, m_decode, m_mode, m_tourTime})
        control->setMinimumWidth(120);
    m_timeMode->hide();

    QGridLayout* settings = form::grid({
        {form::label(tr("Channel"), "labelChannel"), m_channelList, m_enable},
        {form::label(tr("Sync"), "labelSync"), form::row({m_sync, m_timeMode}, 6), m_decodeLabel, m_decode},
        {form::label(tr("Mode"), "labelMode"), m_mode, m_tourLabel, form::row({m_tourTime, m_secLabel})},
    });
    // A wide window leaves its room to the right of the fields and below the list, not between them.
    settings->setColumnStretch(settings->columnCount(), 1);
    setForm(form::column({
                settings,
                form::align(form::label(tr("NetConfigList"), "labelNetConfigList"), Qt::AlignCenter),
                form::grow(m_table),
                form::row({form::stretch, m_add, m_delete, form::stretch}),
                form::stretch,
            }),
            Fit::Filling);

    connect(m_table, &QTableView::doubleClicked, this, &CDigitalChannelConfig::onDoubleClickedRow);
    connect(m_table, &QTableView::clicked, this, &CDigitalChannelConfig::onClickedRow);
    connect(m_channelList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDigitalChannelConfig::onChangedChannel);
    connect(m_mode, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDigitalChannelConfig::onChangedMode);
    connect(m_add, &QToolButton::clicked, this, &CDigitalChannelConfig::onBtnAdd);
    connect(m_delete, &QToolButton::clicked, this, &CDigitalChannelConfig::onBtnDelete);
    connect(m_enable, &QCheckBox::stateChanged, this, &CDigitalChannelConfig::onSetBtnEnable);
    connect(m_tourTime, &QLineEdit::textChanged, this, &CDigitalChannelConfig::onTourTimeChanged);
    connect(m_tourTime, &QLineEdit::editingFinished, this, &CDigitalChannelConfig::onTourTimeEditingFinished);
}

int CDigitalChannelConfig::digitalCount() const
{
    return records::usedCount(record().DigitalCount, record().RemoteChannels.channels);
}

// Turns the channel chosen into the one whose data is on show. With four channels "All" is 4 and
// gives 0, while 2 gives 2; with nothing shown it is -1. The editing slots go through here, so
// work done under "All" lands in the first channel.
int CDigitalChannelConfig::listedChannel() const
{
    if (m_currentChannel < 0)
        return -1;
    return m_currentChannel == digitalCount() ? 0 : m_currentChannel;
}

void CDigitalChannelConfig::fill()
{
    m_loaded = false;
    // The controls still hold what belonged to the previous record. With no current channel, the
    // first onChangedChannel() has nowhere to save them.
    m_currentChannel = -1;
    m_timeSyncShielded = record().ShieldTimeSync & 1;
    m_timeZoneSupported = record().SupportDecodeTimeZone & 1;
    const int count = digitalCount();
    {
        // Clearing the list and adding its first item both change the index, which would show a
        // channel too early.
        const QSignalBlocker quiet(m_channelList);
        m_channelList->clear();
        // Digital channels are numbered after the analog ones: with four analog channels the first
        // digital one reads 5. The item data keeps the plain index.
        for (int index = 0; index < count; ++index)
            m_channelList->addItem(QString::number(qint64(record().AnalogCount) + index + 1), index);
        // "All" carries the count itself, one past the last index, and is left out when there is
        // just one channel to choose.
        if (count > 1)
            m_channelList->addItem(tr("All"), count);
    }
    {
        const QSignalBlocker quiet(m_mode);
        m_mode->clear();
        m_mode->addItems({tr("SingleLink"), tr("MulLink")});
    }
    m_decode->clear();
    const bool priorities = record().PriorityRead & 1;
    m_decodeLabel->setVisible(priorities);
    m_decode->setVisible(priorities);
    // Seven items, one for each limit that selectDecodeLevel() looks through. Without priorities
    // the box stays empty and is passed over there.
    if (priorities) {
        m_decode->addItems({tr("RealPriority") + "1", tr("RealPriority") + "2", tr("Middle"), tr("FlowPriority") + "1",
                            tr("FlowPriority") + "2", tr("FlowPriority") + "3", tr("FlowPriority") + "4"});
    }
    // The time box and the plain sync switch exclude each other, depending on whether the time
    // mode could be read.
    m_timeMode->setVisible(record().TimeSyncRead & 1);
    m_sync->setVisible(!(record().TimeSyncRead & 1));
    m_model->removeRows(0, m_model->rowCount());
    m_loaded = true;

    const int selected = selection().channel;
    // With no channel selected the page opens on "All", or on the only channel. Otherwise the
    // analog channels are taken off: with four of them, channel 6 is digital index 2, and channel
    // 2 gives -2, which the test below turns away.
    const int shown = selected == -1 ? (count == 1 ? 0 : count) : selected - record().AnalogCount;
    m_channelList->setEnabled(selected == -1);
    if (count == 0 || shown < 0 || shown > (count == 1 ? 0 : count) || (selected != -1 && shown >= count)) {
        // An analog channel of the recorder: there is no digital channel to show or to save.
        m_channelList->setCurrentIndex(-1);
        for (QWidget* control : std::initializer_list<QWidget*>{m_enable, m_sync, m_timeMode, m_decode, m_mode,
                                                                m_tourTime, m_table, m_add, m_delete})
            control->setEnabled(false);
        return;
    }
    // The switch alone is released here; showNetConfigInfo() sets the remaining controls by its
    // state.
    m_enable->setEnabled(true);
    // Adding the items has already left the index at 0 in silence. Without going through -1,
    // choosing item 0 would be no change and would not show the channel.
    m_channelList->setCurrentIndex(-1);
    m_channelList->setCurrentIndex(shown);
}

// The edits of the channel shown are kept in the record first, also those made under "All", which shows the first
// channel.
void CDigitalChannelConfig::onChangedChannel(int index)
{
    if (index < 0 || !m_loaded)
        return;
    const int wanted = m_channelList->itemData(index).toInt();
    const int shown = wanted == digitalCount() ? 0 : wanted;
    // The order matters: the controls and m_currentChannel still belong to the channel being left,
    // and the next call overwrites the controls. After fill() the index is -1 and nothing is
    // written.
    saveNetConfigInfo(listedChannel());
    showNetConfigInfo(shown);
    m_currentChannel = wanted;
    // Needs the rows of the new channel, and records which of them is active so that a later click
    // can be told from it.
    rememberTicks(shown);
}

void CDigitalChannelConfig::rememberTicks(int index)
{
    // CurrentConfig counts from 1, with 0 for no active source; 3 means entry 2.
    const int active = channel(index).CurrentConfig - 1;
    m_ticks[index].fill(false);
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_ticks[index][row] = entryOfRow(row) == active;
}

int CDigitalChannelConfig::entryOfRow(int row) const
{
    const QStandardItem* first = m_model->item(row, SourceNumber);
    return first ? first->data(kEntryRole).toInt() : -1;
}

// A row numbered after those before it, unticked.
void CDigitalChannelConfig::appendRow(int entryIndex, const tagHalden_NetDecorderConfigV3& entry)
{
    // Rows are numbered without gaps, entries are not: with entries 0 and 3 in use, rows 1 and 2
    // carry 0 and 3. Hence the entry is stored on the cell and read back by entryOfRow().
    const int row = m_model->rowCount();
    auto* number = new QStandardItem(QString::number(row + 1));
    number->setTextAlignment(Qt::AlignCenter);
    number->setCheckable(true);
    number->setCheckState(Qt::Unchecked);
    number->setData(entryIndex, kEntryRole);
    m_model->setItem(row, SourceNumber, number);
    fillRow(row, entry);
}

void CDigitalChannelConfig::fillRow(int row, const tagHalden_NetDecorderConfigV3& entry)
{
    // The remote channel counts from 0 in the record and from 1 on the page; the wider type keeps
    // the addition from overflowing.
    const QStringList texts{digital::localText(records::textOf(entry.ConfigName)), deviceTypeText(entry.DevType),
                            digital::localText(records::textOf(entry.Address)),
                            QString::number(qint64(entry.RemoteChannel) + 1)};
    for (int column = SourceName; column <= SourceRemoteChannel; ++column)
        m_model->setItem(row, column, digital::readOnlyCell(texts[column - SourceName]));
}

void CDigitalChannelConfig::showNetConfigInfo(int index)
{
    if (index < 0 || !m_loaded)
        return;
    m_timeLocked = false;
    const tagHalden_NetDecorderChannelV3& shown = channel(index);
    m_enable->setChecked(shown.Enable & 1);
    m_sync->setChecked(shown.TimeSyncEnable & 1);
    // Where time zones are supported the time mode decides instead of the flag, and a mode above 0
    // counts as synchronised.
    if (m_timeZoneSupported)
        m_sync->setChecked(record().TimeSyncModes[index] > 0);
    {
        // Kept quiet, or onChangedMode() would take this for a change by the operator while the
        // table still holds the previous rows.
        const QSignalBlocker quiet(m_mode);
        m_mode->setCurrentIndex(shown.ConnectMode == 0 || shown.ConnectMode == 1 ? shown.ConnectMode : -1);
    }
    // Holds the record's own value even when the box can show none, and tells saveNetConfig()
    // which meaning the ticks in the table have.
    m_shownMode = shown.ConnectMode;

    m_model->removeRows(0, m_model->rowCount());
    for (int entry = 0; entry < 32; ++entry) {
        if (!isUsed(shown.Configs[entry]))
            continue;
        appendRow(entry, shown.Configs[entry]);
    }
    m_timeMode->setEnabled(true);
    isShowTimeBox();

    const bool touring = m_shownMode != CONNECT_SINGLE_LINK;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_tourLabel, m_tourTime, m_secLabel})
        widget->setVisible(touring);
    if (touring)
        m_tourTime->setText(QString::number(shown.TourTime));
    // Has to follow the filling of the table, as it ticks the rows that are there.
    tickFromRecord(touring ? CONNECT_MULTI_LINK : CONNECT_SINGLE_LINK, index);
    if (m_timeLocked)
        lockTimeMode();

    // Until a channel has been shown, the decode box says nothing about the record, and edited()
    // leaves it out.
    m_channelShown = true;
    selectDecodeLevel(record().ChannelPriority[index]);
    // Called directly, since the box sends no signal when the new channel has the same state as
    // the last one.
    onSetBtnEnable(m_enable->checkState());
    if (m_timeZoneSupported) {
        const int mode = record().TimeSyncModes[index];
        // A mode the box cannot show leaves it empty, and edited() does not count an empty box as
        // a change.
        m_timeMode->setCurrentIndex(mode >= 0 && mode <= kZoneTime ? mode : -1);
    }
    // Taken last, after the controls have their values; taken earlier, the filling itself would
    // look like the operator's edits.
    m_shown = {m_enable->isChecked(),    m_sync->isChecked(),        m_mode->currentIndex(),
               m_decode->currentIndex(), m_timeMode->currentIndex(), m_tourTime->text()};
}

// Ticks the rows as the record has them for the mode; m_timeLocked tells whether a ticked one keeps its own time.
void CDigitalChannelConfig::tickFromRecord(int mode, int index)
{
    const tagHalden_NetDecorderChannelV3& shown = channel(index);
    m_timeLocked = false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int entry = entryOfRow(row);
        // When touring, each entry has its own enable bit and several rows may be ticked. With a
        // single link the one active entry is ticked, so a CurrentConfig of 3 ticks entry 2.
        const bool ticked =
            mode == CONNECT_MULTI_LINK ? (shown.Configs[entry].Enable & 1) != 0 : shown.CurrentConfig == entry + 1;
        m_model->item(row, SourceNumber)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        if (ticked && shown.Configs[entry].DevType == kFoundByRecorder)
            m_timeLocked = true;
    }
}

// Fixes the box on the source's own zone. While m_timeLocked is set, onSetBtnEnable() keeps the
// box disabled even when the channel is switched on.
void CDigitalChannelConfig::lockTimeMode()
{
    m_timeMode->setEnabled(false);
    isShowTimeBox();
    m_timeMode->setCurrentIndex(kZoneTime);
    m_timeLocked = true;
}

void CDigitalChannelConfig::isShowTimeBox()
{
    // Asks whether the time box was hidden on purpose; isVisible() would also be false while the
    // page itself is not on screen.
    m_sync->setVisible(m_timeMode->isHidden());
}

// Finds the level whose range holds the priority: above the limit before it and up to its own.
// With limits starting at 10, 20 and 30, priorities 11 to 20 give level 1 and 21 gives level 2.
void CDigitalChannelConfig::selectDecodeLevel(std::uint32_t priority)
{
    if (m_decode->count() == 0)
        return;
    const std::uint32_t* levels = record().DecodePriority;
    if (priority <= levels[0]) {
        m_decode->setCurrentIndex(0);
        return;
    }
    for (int level = 1; level < 7; ++level) {
        if (levels[level - 1] < priority && priority <= levels[level]) {
            m_decode->setCurrentIndex(level);
            return;
        }
    }
}

// The switch itself is not in the list, so a channel that is off can be switched on again.
void CDigitalChannelConfig::onSetBtnEnable(int state)
{
    const bool on = state != Qt::Unchecked;
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_sync, m_decode, m_mode, m_table, m_add, m_delete, m_tourTime})
        control->setEnabled(on);
    m_timeMode->setEnabled(on && !m_timeLocked);
    // Comes after the loop, as a shielded time sync stays closed even on a channel that is on.
    if (on && m_timeSyncShielded)
        m_sync->setEnabled(false);
}

void CDigitalChannelConfig::onChangedMode(int index)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{m_tourLabel, m_tourTime, m_secLabel})
        widget->setVisible(index != CONNECT_SINGLE_LINK);
    const int listed = listedChannel();
    // The ticks still mean what they did in the old mode, so they are written under that mode
    // before tickFromRecord() sets them for the new one.
    if (m_mode->currentIndex() != m_shownMode) {
        saveNetConfig(m_shownMode);
        m_shownMode = m_mode->currentIndex();
    }
    if (listed < 0)
        return;
    const bool touring = m_mode->currentIndex() != CONNECT_SINGLE_LINK;
    tickFromRecord(touring ? CONNECT_MULTI_LINK : CONNECT_SINGLE_LINK, listed);
    if (m_timeLocked) {
        m_timeMode->setEnabled(false);
        m_timeMode->setCurrentIndex(kZoneTime);
    } else {
        m_timeMode->setEnabled(true);
    }
    m_timeLocked = false;
    if (touring) {
        m_tourTime->setText(QString::number(channel(listed).TourTime));
        // The text was set by the page, so the snapshot follows it and the change of mode does not
        // count as an edited time.
        m_shown.tourTime = m_tourTime->text();
    }
}

void CDigitalChannelConfig::onClickedRow(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Remembered for onBtnDelete(), whichever mode the channel is in.
    m_selectedRow = index.row();
    const int listed = listedChannel();
    // When touring the ticks are independent of each other and are read from the table when the
    // channel is saved.
    if (m_mode->currentIndex() > CONNECT_SINGLE_LINK || listed < 0)
        return;
    auto& remembered = m_ticks[listed];
    for (int row = 0; row < m_model->rowCount() && row < 32; ++row) {
        const bool ticked = m_model->item(row, SourceNumber)->checkState() != Qt::Unchecked;
        // A box whose tick differs from the remembered one has just been toggled. A click beside
        // the boxes finds no difference and changes nothing.
        if (ticked == remembered[row])
            continue;
        // Leaves at most one tick. With row 0 active, ticking row 2 writes that row's entry plus 1
        // to CurrentConfig and clears row 0; clearing the active box writes 0.
        for (int other = 0; other < m_model->rowCount() && other < 32; ++other) {
            if (other == m_selectedRow) {
                remembered[other] = ticked;
                channel(listed).CurrentConfig = ticked ? entryOfRow(other) + 1 : 0;
            } else {
                m_model->item(other, SourceNumber)->setCheckState(Qt::Unchecked);
                remembered[other] = false;
            }
        }
        return;
    }
}

void CDigitalChannelConfig::onBtnAdd()
{
    const int listed = listedChannel();
    if (listed < 0)
        return;
    tagHalden_NetDecorderConfigV3* entries = channel(listed).Configs;
    // Takes the first free entry, which may lie between used ones.
    const auto free = std::find_if(entries, entries + 32, [](const auto& entry) { return !isUsed(entry); });
    if (free == entries + 32) {
        FancyMessageBox::showMessage(tr("A digital channel takes at most 32 sources"));
        return;
    }
    const int rows = m_model->rowCount();
    m_dialog->setDigitalInfo(nullptr, rows, link(), selection().deviceId, listed);
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    const tagHalden_NetDecorderConfigV3 added = m_dialog->getNetDecorderConfig();
    // A source without an address would read as a free entry, so it is not stored.
    if (!isUsed(added))
        return;
    *free = added;
    // The new row goes to the end of the table even when its entry fills a gap: with entries 0 and
    // 2 in use, entry 1 becomes the third row until the channel is shown again.
    appendRow(int(free - entries), added);
}

void CDigitalChannelConfig::onDoubleClickedRow(const QModelIndex& index)
{
    const int listed = listedChannel();
    // The entry comes from the row's own mark, because row and entry numbers can differ.
    const int entry = index.isValid() ? entryOfRow(index.row()) : -1;
    if (listed < 0 || entry < 0 || entry >= 32)
        return;
    m_dialog->setDigitalInfo(&channel(listed).Configs[entry], 0, link(), selection().deviceId, listed);
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    const tagHalden_NetDecorderConfigV3 edited = m_dialog->getNetDecorderConfig();
    if (!isUsed(edited))
        return;
    // Replaces the cells after the first, so the row keeps its tick and its entry.
    fillRow(index.row(), edited);
    channel(listed).Configs[entry] = edited;
}

// The entries after the deleted one move up, and the active entry follows its source.
void CDigitalChannelConfig::onBtnDelete()
{
    const int listed = listedChannel();
    if (listed < 0 || m_selectedRow < 0 || m_selectedRow >= m_model->rowCount())
        return;
    const int entry = entryOfRow(m_selectedRow);
    tagHalden_NetDecorderChannelV3& shown = channel(listed);
    // Copying forwards is right here, because the target lies before the source. The last entry is
    // then emptied, or it would stand there twice when all 32 are used.
    std::copy(shown.Configs + entry + 1, shown.Configs + 32, shown.Configs + entry);
    shown.Configs[31] = {};
    // Deleting the active source leaves none active. With CurrentConfig 4, deleting entry 1 makes
    // it 3, which is the same source in its new place.
    if (shown.CurrentConfig == entry + 1)
        shown.CurrentConfig = 0;
    else if (shown.CurrentConfig > entry + 1 && shown.CurrentConfig <= 32)
        --shown.CurrentConfig;
    m_model->removeRow(m_selectedRow);
    // The rows left over still name the old places; those behind the gap go down by one, in step
    // with the record.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (const int at = entryOfRow(row); at > entry)
            m_model->item(row, SourceNumber)->setData(at - 1, kEntryRole);
    }
    // The remembered ticks go by row, and the rows below the deleted one have moved up.
    rememberTicks(listed);
    // Another deletion needs a new click, so pressing the button twice does not remove the next
    // source too.
    m_selectedRow = -1;
}

void CDigitalChannelConfig::onTourTimeChanged(const QString& text)
{
    // Setting the text calls this slot again, which stops at 600. A time that is too short is let
    // through here, since "1" may be the start of "15".
    if (text.toInt() > kLongestTour)
        m_tourTime->setText(QString::number(kLongestTour));
}

void CDigitalChannelConfig::onTourTimeEditingFinished()
{
    // An empty edit reads as 0 and so becomes the shortest time.
    const int seconds = m_tourTime->text().toInt();
    if (seconds > kLongestTour)
        m_tourTime->setText(QString::number(kLongestTour));
    else if (seconds < kShortestTour)
        m_tourTime->setText(QString::number(kShortestTour));
}

// What the operator changed in the controls of the channel shown, which a save or another channel writes.
CDigitalChannelConfig::Edited CDigitalChannelConfig::edited() const
{
    Edited edited;
    edited.enable = m_enable->isChecked() != m_shown.enable;
    // Only one of the two time controls counts, the one the recorder's time zone support calls
    // for.
    edited.time = m_timeZoneSupported
                      ? m_timeMode->currentIndex() >= 0 && m_timeMode->currentIndex() != m_shown.timeMode
                      : m_sync->isChecked() != m_shown.sync;
    edited.mode = m_mode->currentIndex() >= 0 && m_mode->currentIndex() != m_shown.mode;
    edited.decode = m_channelShown && m_decode->currentIndex() >= 0 && m_decode->currentIndex() != m_shown.decode;
    // Without sources there is nothing to tour, and the time does not count as edited.
    edited.tourTime = m_model->rowCount() > 0 && m_tourTime->text() != m_shown.tourTime;
    return edited;
}

// The rows ticked for the touring mode, unless the record has them so.
bool CDigitalChannelConfig::ticksEdited(int mode, int index) const
{
    // With a single link the choice goes into the record as soon as a row is clicked, so there is
    // nothing left to compare.
    if (mode != CONNECT_MULTI_LINK || index < 0)
        return false;
    const tagHalden_NetDecorderChannelV3& shown = record().RemoteChannels.channels[index];
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const bool ticked = m_model->item(row, SourceNumber)->checkState() == Qt::Checked;
        if (ticked != ((shown.Configs[entryOfRow(row)].Enable & 1) != 0))
            return true;
    }
    return false;
}

bool CDigitalChannelConfig::hasOwnEdits() const
{
    if (!m_loaded || m_currentChannel < 0 || m_channelList->currentIndex() < 0)
        return false;
    const Edited now = edited();
    // The tour time counts only while the channel is touring, as it is hidden otherwise.
    return now.enable || now.time || now.mode || now.decode || (m_shownMode != CONNECT_SINGLE_LINK && now.tourTime)
           || ticksEdited(m_shownMode, listedChannel());
}

QStringList CDigitalChannelConfig::editedEntries() const
{
    if (selection().channel != -1 || m_channelList->currentIndex() < 0)
        return {}; // what the selection names
    if (m_channelList->currentData().toInt() == digitalCount())
        return {m_channelList->currentText()}; // a save takes the first channel to every other
    QStringList names;
    for (int item = 0; item < m_channelList->count(); ++item) {
        const int index = m_channelList->itemData(item).toInt();
        if (index >= digitalCount())
            continue;
        // The channel shown may have its edits in the controls only; channels left earlier have
        // theirs in the record, where isWritten() finds them.
        if ((index == listedChannel() && hasOwnEdits()) || isWritten(channel(index))
            || isWritten(record().TimeSyncModes[index]) || isWritten(record().ChannelPriority[index]))
            names << tr("channel %1", "a digital channel of the recorder, by its number")
                         .arg(m_channelList->itemText(item));
    }
    return names;
}

// Writes what the operator changed in the controls of the channel.
void CDigitalChannelConfig::saveNetConfigInfo(int index)
{
    // Also turns away "All", whose number equals the count; store() passes 0 for it.
    if (index < 0 || index >= digitalCount())
        return;
    tagHalden_NetDecorderChannelV3& shown = channel(index);
    // Worked out once, before anything is written, so each step below goes by the same comparison.
    const Edited changed = edited();
    if (changed.enable)
        shown.Enable = m_enable->isChecked();
    if (changed.time && m_timeZoneSupported) {
        // The flag is kept in step with the mode: position 0 switches it off, any later one
        // switches it on.
        shown.TimeSyncEnable = m_timeMode->currentIndex() > 0;
        record().TimeSyncModes[index] = m_timeMode->currentIndex();
    } else if (changed.time) {
        shown.TimeSyncEnable = m_sync->isChecked();
    }
    if (changed.mode)
        shown.ConnectMode = m_mode->currentIndex();
    // Writes the limit of the chosen level. A priority of 15 in a level that ends at 20 stays 15
    // unless another level is picked.
    if (changed.decode)
        record().ChannelPriority[index] = record().DecodePriority[m_decode->currentIndex()];
    saveNetConfig(m_shownMode);
    // What was just written is the new starting point, so the same edits are not reported a second
    // time.
    m_shown = {m_enable->isChecked(),    m_sync->isChecked(),        m_mode->currentIndex(),
               m_decode->currentIndex(), m_timeMode->currentIndex(), m_tourTime->text()};
}

void CDigitalChannelConfig::saveNetConfig(int mode)
{
    const int listed = listedChannel();
    if (mode < 0 || listed < 0)
        return;
    // The active source of a single link was written by onClickedRow() already, and there is no
    // tour time to keep.
    if (mode == CONNECT_SINGLE_LINK)
        return;
    tagHalden_NetDecorderChannelV3& shown = channel(listed);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const bool ticked = m_model->item(row, SourceNumber)->checkState() == Qt::Checked;
        // Writes only where the tick differs, so an entry the operator left alone keeps its value
        // as it came.
        if (ticked != ((shown.Configs[entryOfRow(row)].Enable & 1) != 0))
            shown.Configs[entryOfRow(row)].Enable = ticked;
    }
    if (edited().tourTime) {
        // A save can come before the edit has lost the focus and corrected itself: a typed 5 is
        // stored and shown as 10.
        if (m_tourTime->text().toInt() < kShortestTour)
            m_tourTime->setText(QString::number(kShortestTour));
        shown.TourTime = m_tourTime->text().toInt();
        m_shown.tourTime = m_tourTime->text();
    }
}

bool CDigitalChannelConfig::store()
{
    if (!m_loaded || m_currentChannel < 0 || m_channelList->currentIndex() < 0)
        return false; // no digital channel is shown
    const int count = digitalCount();
    // A single channel is written by itself and needs no question; only "All" goes on to the rest.
    if (m_channelList->currentData().toInt() != count) {
        saveNetConfigInfo(m_channelList->currentData().toInt());
        return true;
    }
    // Asked before anything is written, because the copy replaces the sources of the other
    // channels. A refusal ends the save.
    if (!CMessageBox::confirm(this, tr("Every digital channel will take the settings and sources of channel %1. "
                                       "Continue?")
                                        .arg(qint64(record().AnalogCount) + 1)))
        return false;
    // The first channel takes the edits from the controls before it is copied; the other way
    // round, the rest would get its old settings.
    saveNetConfigInfo(0);
    for (int index = 1; index < count; ++index) {
        channel(index) = channel(0);
        // Priority and time mode lie in arrays of their own, outside the channel's structure, and
        // have to be copied one by one.
        record().ChannelPriority[index] = record().ChannelPriority[0];
        record().TimeSyncModes[index] = record().TimeSyncModes[0];
    }
    return true;
}
