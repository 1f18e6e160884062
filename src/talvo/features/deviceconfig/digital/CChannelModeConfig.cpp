/*
 * Shows the channel modes as a table with one row for each mode, so a row number is the mode's
 * index throughout. fill() builds the table from the record, leaving out the resolutions in which
 * no mode has a channel, and ticks the current mode. A click moves the tick and updates the
 * playback figures without touching the record. store() then copies the ticked row into
 * CurrentMode.
 */
#include "CChannelModeConfig.h"

#include "Cells.h"
#include "Form.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// A heading and the place of its count. The same place is named differently in the two groups: 3
// is AHDH among the virtual channels and 1080P among the net channels.
struct ModeColumn {
    const char* header;
    int resolution; // the index into the mode's counts
};

constexpr ModeColumn kVirtualColumns[] = {
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDH"), 3},  {QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDNH"), 12},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDM"), 2},  {QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDL"), 1},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "D1"), 0},    {QT_TRANSLATE_NOOP("CChannelModeConfig", "HD1"), 5},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "CIF"), 4},   {QT_TRANSLATE_NOOP("CChannelModeConfig", "4M"), 13},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "720N"), 14}, {QT_TRANSLATE_NOOP("CChannelModeConfig", "3M"), 9},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "5M"), 10},   {QT_TRANSLATE_NOOP("CChannelModeConfig", "4K"), 16},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "3M_N"), 17}, {QT_TRANSLATE_NOOP("CChannelModeConfig", "4M_N"), 18},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "5M_N"), 19}, {QT_TRANSLATE_NOOP("CChannelModeConfig", "4K_N"), 20},
};

// These headings are shown as they stand, while the virtual ones go through tr().
constexpr ModeColumn kNetColumns[] = {
    {"1080P", 3}, {"960P", 8},  {"720P", 2}, {"960H", 1},  {"D1", 0},    {"3M", 9},    {"5M", 10},   {"1080N", 12},
    {"4M", 13},   {"720N", 14}, {"4K", 16},  {"3M_N", 17}, {"4M_N", 18}, {"5M_N", 19}, {"4K_N", 20},
};

constexpr int kNarrowestColumn = 50;

using Counts = std::uint8_t[32];

// The columns of a group that some mode has a channel in.
template <std::size_t N>
std::vector<ModeColumn> presentColumns(const ModeColumn (&columns)[N], const CHANNEL_MODE_LIST& list, int count,
                                       Counts CHANNEL_MODE_INFO::*group)
{
    // Keeps the order of the table above, not that of the indexes. The member pointer picks the
    // virtual or the net counts; the first mode with a channel settles a column, and the break
    // keeps it from being added twice.
    std::vector<ModeColumn> present;
    for (const ModeColumn& column : columns) {
        for (int mode = 0; mode < count; ++mode) {
            if ((list.Modes[mode].*group)[column.resolution] != 0) {
                present.push_back(column);
                break;
            }
        }
    }
    return present;
}

// A dot stands for no channels, so the counts that matter stand out in the row.
QStandardItem* countCell(int count)
{
    return digital::readOnlyCell(count == 0 ? QStringLiteral(".") : QString::number(count));
}

// A cell that is not checkable gets no box at all and so serves as a blank spacer.
QStandardItem* checkCell(bool checkable, bool checked)
{
    auto* item = new QStandardItem(QString());
    item->setEditable(false);
    if (checkable) {
        item->setCheckable(true);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    return item;
}

} // namespace

CChannelModeConfig::CChannelModeConfig(QWidget* parent)
    : ConfigPage("CChannelModeConfig", parent)
    , m_model(new QStandardItemModel(this))
    , m_table(form::make<QTableView>("tableViewChannelMode"))
    , m_virtualLabel(form::label(tr("VirtualChannel"), "labelVirtualChannel"))
    , m_netLabel(form::label(tr("NetChannel"), "labelNetChannel"))
    , m_headings(form::row({m_virtualLabel, m_netLabel}, 0))
    , m_playbackLabel(form::label(tr("PlayBackMaxSupport"), "labelPlayback"))
    , m_playbackNumber(form::label({}, "labelPlsybackNum"))
    , m_defaultLabel(form::label(tr("PlaybackDefault"), "labelPlaybackDefault"))
    , m_defaultNumber(form::label({}, "labelPlaybackDefaultNum"))
{
    for (QLabel* heading : {m_virtualLabel, m_netLabel})
        heading->setAlignment(Qt::AlignCenter);
    form::setUpTable(m_table);
    m_table->setModel(m_model);
    m_table->setMinimumHeight(300);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The whole row reacts to a click, not just its box.
    connect(m_table, &QTableView::clicked, this, &CChannelModeConfig::onClickedDevicesTable);
    setForm(form::column({
                m_headings,
                form::grow(m_table),
                form::row({m_playbackLabel, m_playbackNumber, form::space(40), m_defaultLabel, m_defaultNumber,
                           form::stretch}),
            }),
            Fit::Filling);
}

// Columns, rows and the playback figures all go by this count, so a mode without a row is not
// looked up either.
int CChannelModeConfig::modeCount()
{
    return records::usedCount(record().ChannelModes.ModeNum, record().ChannelModes.Modes);
}

void CChannelModeConfig::fill()
{
    // setTableViewInfo() only hides headings; without this, one hidden for an earlier record would
    // stay hidden.
    m_virtualLabel->show();
    m_netLabel->show();
    setTableViewInfo();
    showPlaybackInfo(record().ChannelModes.CurrentMode);
}

void CChannelModeConfig::setTableViewInfo()
{
    const CHANNEL_MODE_LIST& list = record().ChannelModes;
    const int count = modeCount();
    const std::vector<ModeColumn> virtualColumns =
        presentColumns(kVirtualColumns, list, count, &CHANNEL_MODE_INFO::VirtualChannels);
    const std::vector<ModeColumn> netColumns =
        presentColumns(kNetColumns, list, count, &CHANNEL_MODE_INFO::NetChannels);

    QStringList headers;
    if (!virtualColumns.empty()) {
        // The blank heading stands over the check column with which each group begins.
        headers << " ";
        for (const ModeColumn& column : virtualColumns)
            headers << tr(column.header);
    }
    if (!netColumns.empty()) {
        headers << " ";
        for (const ModeColumn& column : netColumns)
            headers << QString::fromLatin1(column.header);
    }
    // Clearing the model drops its headings as well as its rows, so the labels have to be set
    // afterwards.
    m_model->clear();
    m_model->setHorizontalHeaderLabels(headers);
    // The columns share the table's width, and it scrolls once each would be narrower than the narrowest.
    QHeaderView* header = m_table->horizontalHeader();
    header->setMinimumSectionSize(kNarrowestColumn);
    header->setSectionResizeMode(QHeaderView::Stretch);
    // The columns are equally wide, so each heading takes the share of its columns, its check column included.
    m_headings->setStretch(0, virtualColumns.empty() ? 0 : static_cast<int>(virtualColumns.size()) + 1);
    // With three virtual and five net columns the stretches are 4 and 6, and the headings share
    // the width in that proportion.
    m_headings->setStretch(1, netColumns.empty() ? 0 : static_cast<int>(netColumns.size()) + 1);
    if (netColumns.empty() && !virtualColumns.empty())
        m_netLabel->hide();
    else if (virtualColumns.empty() && !netColumns.empty())
        m_virtualLabel->hide();
    header->setSectionsClickable(false);
    header->setSortIndicatorShown(true);

    // Without columns there are no rows either; checkedMode() then gives -1 and store() leaves the
    // mode alone.
    if (headers.isEmpty())
        return;
    for (int mode = 0; mode < count; ++mode) {
        // A current mode beyond the listed ones matches no row, and the table starts without a
        // tick.
        const bool current = mode == list.CurrentMode;
        QList<QStandardItem*> row;
        if (!virtualColumns.empty()) {
            row << checkCell(true, current);
            for (const ModeColumn& column : virtualColumns)
                row << countCell(list.Modes[mode].VirtualChannels[column.resolution]);
        }
        if (!netColumns.empty()) {
            // Only the first column of the table takes ticks. The net group's check column is that
            // column when there is no virtual group; otherwise it stays blank.
            row << checkCell(virtualColumns.empty(), current);
            for (const ModeColumn& column : netColumns)
                row << countCell(list.Modes[mode].NetChannels[column.resolution]);
        }
        m_model->appendRow(row);
    }
}

// The playback figures sit in the count arrays at kChannelModePlayback: the maximum among the net
// counts, the default among the virtual ones. With 16 and 8 both are shown, with 16 and 16 only
// the maximum, and with a maximum of 0 neither.
void CChannelModeConfig::showPlaybackInfo(int mode)
{
    const bool known = mode >= 0 && mode < modeCount();
    const int maximum = known ? record().ChannelModes.Modes[mode].NetChannels[kChannelModePlayback] : 0;
    const int standard = known ? record().ChannelModes.Modes[mode].VirtualChannels[kChannelModePlayback] : 0;
    const bool shown = record().ShowPlaybackMaxNum && maximum != 0;
    m_playbackLabel->setVisible(shown);
    m_playbackNumber->setVisible(shown);
    m_playbackNumber->setText(QString::number(maximum));
    m_defaultLabel->setVisible(shown && standard != maximum);
    m_defaultNumber->setVisible(shown && standard != maximum);
    m_defaultNumber->setText(QString::number(standard));
}

void CChannelModeConfig::onClickedDevicesTable(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Sets every box anew, so exactly one row is ticked afterwards. A click on the ticked box,
    // which has just cleared it, ticks it again.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (QStandardItem* check = m_model->item(row, 0); check && check->isCheckable())
            check->setCheckState(row == index.row() ? Qt::Checked : Qt::Unchecked);
    }
    m_table->setCurrentIndex(index);
    showPlaybackInfo(index.row());
}

int CChannelModeConfig::checkedMode() const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (const QStandardItem* check = m_model->item(row, 0); check && check->checkState() == Qt::Checked)
            return row;
    }
    return -1;
}

// Compares with the record, which keeps its mode until store(); going back to the first row ticked
// counts as no edit.
bool CChannelModeConfig::hasOwnEdits() const
{
    const int mode = checkedMode();
    return mode >= 0 && mode != record().ChannelModes.CurrentMode;
}

// A mode that the list cannot show goes back as it came, unless another row was checked.
bool CChannelModeConfig::store()
{
    if (const int mode = checkedMode(); mode >= 0)
        record().ChannelModes.CurrentMode = mode;
    return true;
}
