/*
 * Builds the playback page and routes its traffic both ways. Buttons on the tool strip go to the
 * current record panel, the grid or the facade, and play requests that come back from the panels
 * end in startPlayback(). Reports from the facade update the panes, m_positions and the time line,
 * after which showActiveState() redraws the strip and the slider for the active window. Windows
 * are numbered from m_base, while panes and time line rows count from 0, so calls convert between
 * the two with m_base or activeIndex().
 */
#include "CPlaybackWidget.h"

#include "CDisplayWidget.h"
#include "CGlobalLogic.h"
#include "CPlaybackRecordList.h"
#include "CPlaybackRecordTime.h"
#include "CPlaybackSearchDevice.h"
#include "CPlaybackSearchLocal.h"
#include "CPlaybackToolBtnPanel.h"
#include "CTabWidget.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"
#include "PanelToggle.h"
#include "RecordLook.h"
#include "RecordPanelType.h"
#include "RecordResultQueue.h"

#include <QFileDialog>
#include <QMouseEvent>
#include <QSlider>

namespace {

// The split at the start, and the smaller of the two that onRowChosen() picks from.
constexpr int kFirstSplit = 4;
// Also the number of windows that a new search stops, whatever split is on show.
constexpr int kLargestSplit = 9;
// Positions run from 0 to this on the slider, in m_positions and in seek calls to the facade.
constexpr int kFullPosition = 1000;
constexpr int kSearchWidth = 220;
// The record panel has room for the time line's first four rows, and on a tall window for all nine.
constexpr int kLeastPanelHeight = 124;
constexpr int kMostPanelHeight = 224;
constexpr int kGridShare = 4;

CGlobalLogic* logic()
{
    return CGlobalLogic::Instance();
}

} // namespace

CPlaybackWidget::CPlaybackWidget(QWidget* parent, int baseWindow)
    : CDropWidget(parent)
    , m_base(baseWindow)
    , m_activeWindow(baseWindow)
    , m_grid(new CDisplayWidget(this, WND_TYPE_PLAYBACK, baseWindow, kFirstSplit))
    , m_slider(form::make<QSlider>("SeekSlider", Qt::Horizontal))
    , m_strip(new CPlaybackToolBtnPanel(this))
    , m_panelToggle(new PanelToggle(Qt::UpArrow))
    , m_list(new CPlaybackRecordList(baseWindow, this))
    , m_timeLine(new CPlaybackRecordTime(baseWindow, this))
    , m_currentPanel(m_list)
    , m_deviceSearch(new CPlaybackSearchDevice(this))
    , m_localSearch(new CPlaybackSearchLocal(this))
    , m_results(new RecordResultQueue(this))
{
    setObjectName("MainWidget_CPlaybackWidget");
    createLayout();
    connectSearches();
    connectRecordPanels();
    connectToolStrip();
    connectFacade();

    // The connections are made first, so that signals set off by these calls reach the page.
    // Checking the toggle shows m_currentPanel, which is still the list; a mode change then goes
    // through onToggleRecordPanelType(), which reads the toggle.
    m_grid->setWindowMode(kFirstSplit);
    m_panelToggle->setChecked(true);
    m_strip->setModeIndex(RECORD_PANEL_TIME);
}

void CPlaybackWidget::onOpenFile()
{
    // The file would play in the active window, so a busy one is refused before the operator has
    // to choose a file.
    if (m_grid->IsCurrentWndPlaying()) {
        FancyMessageBox::showMessage(tr("this window is playing, please close video first"));
        return;
    }
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open File"), {}, tr("Record File") + "(*.h264 *.h265 *.avi)");
    if (!path.isEmpty())
        onPlayLocalFile(path);
}

void CPlaybackWidget::onPlayLocalFile(const QString& path)
{
    Halden_RecordInfo record;
    record.fileSize = path.size();
    // The path has to fit the record's file name field; if it does not, nothing is started.
    if (FixedText::write(record.fileName, path))
        startPlayback(m_activeWindow, {record});
    else
        FancyMessageBox::showMessage(tr("Open file failed, the record file path was too long"));
}

void CPlaybackWidget::onNextFrame()
{
    // The step forward goes through the current panel, the step back straight to the facade. Both
    // take the window number, not the pane index.
    m_currentPanel->onNextFrame(m_activeWindow);
    showActiveState();
}

void CPlaybackWidget::onPreFrame()
{
    logic()->playbackPreFrame(m_activeWindow);
    showActiveState();
}

// Only the place where the slider is let go counts.
bool CPlaybackWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_slider && event->type() == QEvent::MouseButtonRelease) {
        // Multiplying before dividing keeps the fraction in whole numbers: a release at x 100 on a
        // slider 400 wide gives 250. A drag may end outside the slider, which would give less than
        // 0 or more than 1000, hence the clamp.
        const int position = kFullPosition * static_cast<QMouseEvent*>(event)->x() / m_slider->width();
        onSeek(std::clamp(position, 0, kFullPosition));
    }
    // The event is passed on, so that the slider can end its own drag.
    return CDropWidget::eventFilter(watched, event);
}

void CPlaybackWidget::createLayout()
{
    m_slider->setRange(0, kFullPosition);
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_slider->installEventFilter(this);
    for (QWidget* panel : std::initializer_list<QWidget*>{m_list, m_timeLine}) {
        // Both panels start hidden; later only the current one is shown. With the same limits and
        // an ignored height hint, either takes the same place in the column.
        panel->hide();
        panel->setMinimumHeight(kLeastPanelHeight);
        panel->setMaximumHeight(kMostPanelHeight);
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    }

    auto* searches = form::make<CTabWidget>("TabSearchRecord");
    searches->setFixedWidth(kSearchWidth);
    searches->setUsesScrollButtons(false);
    searches->addTab(m_deviceSearch, tr("Device"));
    searches->addTab(m_localSearch, tr("Local"));
    auto* searchToggle = new PanelToggle(Qt::RightArrow);
    // Checked means hidden here, whereas a checked m_panelToggle means that the record panel is
    // shown.
    connect(searchToggle, &QToolButton::toggled, searches, &QWidget::setHidden);

    QLayout* player = form::column(
        {form::grow(m_grid, kGridShare), m_slider, m_strip, m_panelToggle, form::grow(m_list), form::grow(m_timeLine)},
        0);
    form::fill(this, form::row({form::grow(player), searchToggle, searches}, 0), 3);
}

void CPlaybackWidget::connectSearches()
{
    for (RecordSearchPanel* panel : std::initializer_list<RecordSearchPanel*>{m_deviceSearch, m_localSearch}) {
        // Runs ahead of a search: old playback and results go, and the time line takes its date
        // from the tab that is searching, which is why the panel is captured.
        connect(panel, &RecordSearchPanel::preSearchRecord, this, [this, panel] {
            onSearchRecord_CloseAllPlayBack();
            m_timeLine->setDate(panel->beginTime().date());
        });
        connect(panel, &RecordSearchPanel::noticeHasSelectedChannels, m_panelToggle, &QToolButton::setChecked);
        connect(m_strip, &CPlaybackToolBtnPanel::emitChangeRecordPanelType, panel,
                &RecordSearchPanel::onChangeRecordPannelType);
    }
    // The answer comes back through a bool reference, so the slot must run before the emit
    // returns. It does, as both objects live in the same thread and the connection is direct.
    connect(m_deviceSearch, &CPlaybackSearchDevice::isDownloading, m_list, &CPlaybackRecordList::onIsDownloading);
    // Device queries pass through the page, which announces their number to the result queue;
    // local ones go straight to the facade.
    connect(m_deviceSearch, &CPlaybackSearchDevice::queryRecord, this, &CPlaybackWidget::onQueryDeviceRecord);
    connect(m_localSearch, &CPlaybackSearchLocal::queryRecord, logic(), &CGlobalLogic::queryLocalRecordByChannel);
    // Both panels get the results, whichever is current, so that a change of mode needs no new
    // search.
    connect(m_results, &RecordResultQueue::recordSearched, m_list, &CPlaybackRecordList::onRecordSearched);
    connect(m_results, &RecordResultQueue::recordSearched, m_timeLine, &CPlaybackRecordTime::onRecordSearched);
}

void CPlaybackWidget::connectRecordPanels()
{
    connect(m_panelToggle, &QToolButton::toggled, this, &CPlaybackWidget::onToggleRecordPannel);
    connect(m_list, &CPlaybackRecordList::playRecords, this, &CPlaybackWidget::onPlaybackRecordsByFile);
    connect(m_list, &CPlaybackRecordList::playAlarmRecord, this, &CPlaybackWidget::onPlaybackAlarmRecord);
    connect(m_timeLine, &CPlaybackRecordTime::playRecords, this, &CPlaybackWidget::onPlaybackRecordsByTime);
    connect(m_timeLine, &CPlaybackRecordTime::currentItemChanged, this, &CPlaybackWidget::onRowChosen);
    // Slots run in the order of connection: the page knows its new active window before the time
    // line moves its current row.
    connect(m_grid, &CDisplayWidget::activeWnd, this, &CPlaybackWidget::onActiveWnd);
    connect(m_grid, &CDisplayWidget::activeWnd, m_timeLine, &CPlaybackRecordTime::onChangeCurrentItem);
}

void CPlaybackWidget::connectToolStrip()
{
    using Strip = CPlaybackToolBtnPanel;
    connect(m_strip, &Strip::playOrPause, this, &CPlaybackWidget::onPlayOrPause);
    connect(m_strip, &Strip::stop, this, &CPlaybackWidget::onStopBtnClicked);
    connect(m_strip, &Strip::slow, this, &CPlaybackWidget::onSlowBtnClicked);
    connect(m_strip, &Strip::fast, this, &CPlaybackWidget::onFastBtnClicked);
    connect(m_strip, &Strip::openFile, this, &CPlaybackWidget::onOpenFile);
    connect(m_strip, &Strip::emitChangeRecordPanelType, this, &CPlaybackWidget::onToggleRecordPanelType);
    connect(m_strip, &Strip::changeSynPlayState, m_timeLine, &CPlaybackRecordTime::onSynPlayStateChanged);
    connect(m_strip, &Strip::changeWindowMode, m_grid, &CDisplayWidget::setWindowMode);
    connect(m_strip, &Strip::emitMaximizeWindow, m_grid, &CDisplayWidget::onShowFullScreen);
}

void CPlaybackWidget::connectFacade()
{
    connect(logic(), &CGlobalLogic::recordSearched, m_results, &RecordResultQueue::add);
    connect(logic(), &CGlobalLogic::openPlaybackRsp, m_grid, &CDisplayWidget::onOpenVideo);
    // A closed window goes through the page rather than straight to the grid, because its stored
    // position must go too.
    connect(logic(), &CGlobalLogic::closePlayBackRsp, this, &CPlaybackWidget::onClosed);
    connect(logic(), &CGlobalLogic::playbackTimePos, this, &CPlaybackWidget::onPlayTimeChanged);

    // These may be about any window, so the active one is asked anew.
    connect(logic(), &CGlobalLogic::playbackStoped, this, &CPlaybackWidget::showActiveState);
    connect(logic(), &CGlobalLogic::emitChangedPausedStyle, this, &CPlaybackWidget::showActiveState);
    connect(logic(), &CGlobalLogic::playbackFastedSpeed, this, &CPlaybackWidget::showActiveState);
}

void CPlaybackWidget::onSearchRecord_CloseAllPlayBack()
{
    // All nine windows are stopped, as a pane hidden by a smaller split may still be playing. The
    // queue and both panels are then emptied together, so that no view keeps results of the last
    // search.
    for (int index = 0; index < kLargestSplit; ++index)
        m_currentPanel->StopPlayback(m_base + index);
    m_results->clear();
    m_list->onClearRecordList();
    m_timeLine->onClearRecordList();
}

void CPlaybackWidget::onQueryDeviceRecord(long deviceId, int channel, const QDateTime& begin, const QDateTime& end,
                                          int recordType, int searchNumber)
{
    // The number is announced before the query goes out, so that the queue knows it when the first
    // answer arrives.
    m_results->expect(searchNumber);
    logic()->queryDeviceRecordByChannel(deviceId, channel, begin, end, recordType, searchNumber);
}

void CPlaybackWidget::onToggleRecordPanelType(int type)
{
    const bool isList = type == RECORD_PANEL_LIST;
    // The old panel must be hidden before the pointer moves on, or both would be on show. The
    // toggle then decides whether the new one appears.
    m_currentPanel->hide();
    m_currentPanel = isList ? static_cast<CPlaybackRecordBase*>(m_list) : m_timeLine;
    m_slider->setVisible(isList);
    onToggleRecordPannel(m_panelToggle->isChecked());
}

void CPlaybackWidget::onToggleRecordPannel(bool shown)
{
    m_currentPanel->setVisible(shown);
}

void CPlaybackWidget::onPlayOrPause()
{
    // A window that is playing or paused is switched between the two; in any other state the
    // button starts a recording from the current panel.
    const int status = logic()->getPlaybackStaus(m_activeWindow);
    if (status == PlaybackStatus::Playing || status == PlaybackStatus::Paused)
        m_currentPanel->onPlayOrPause(activeIndex());
    else
        m_currentPanel->onPlayRecord(activeIndex());
}

void CPlaybackWidget::onStopBtnClicked()
{
    // StopPlayback() takes the window number, while the play, pause and speed calls take the pane
    // index.
    m_currentPanel->StopPlayback(m_activeWindow);
}

void CPlaybackWidget::onSlowBtnClicked()
{
    m_currentPanel->onPlaybackSlowed(activeIndex());
}

void CPlaybackWidget::onFastBtnClicked()
{
    m_currentPanel->onPlaybackFasted(activeIndex());
}

void CPlaybackWidget::onPlaybackRecordsByFile(const QList<Halden_RecordInfo>& records)
{
    for (const Halden_RecordInfo& record : records) {
        // Only recordings from a device occupy a channel; the check ends at the first local one.
        // One channel that is already playing rejects the whole request.
        if (!record.fromDevice)
            break;
        if (m_grid->IsChannelPlaying(record.deviceId, record.channel)) {
            FancyMessageBox::showMessage(
                tr("Device %1 channel %2 is playing, close this channel first please")
                    .arg(RecordLook::deviceName(record.deviceId), QString::number(record.channel + 1)));
            return;
        }
    }
    if (startPlayback(m_activeWindow, records)) {
        // The time line must be told before ActiveNext(), which can change the active window and
        // with it activeIndex().
        m_timeLine->onPlayRecordsDirect(activeIndex(), records);
        m_grid->ActiveNext(true);
    }
}

void CPlaybackWidget::onPlaybackAlarmRecord(const Halden_RecordInfo& record)
{
    // Playback starts at the record's own start time, and the active pane stays the same
    // afterwards.
    if (startPlayback(m_activeWindow, {record}, QDateTime::fromSecsSinceEpoch(record.startTime)))
        m_timeLine->onPlayRecordsDirect(activeIndex(), {record});
}

void CPlaybackWidget::onPlaybackRecordsByTime(int index, const QList<Halden_RecordInfo>& records,
                                              const QDateTime& start)
{
    // The row names the window, which need not be the active one: with a base of 16, row 2 plays
    // in window 18.
    startPlayback(m_base + index, records, start);
}

bool CPlaybackWidget::startPlayback(int window, const QList<Halden_RecordInfo>& records, const QDateTime& start)
{
    // The facade reports success with a number above 0. The strip is refreshed after a failure as
    // well.
    const bool started = logic()->startPlayback(window, records, start) > 0;
    showActiveState();
    return started;
}

void CPlaybackWidget::onSeek(int position)
{
    // Only a changed position is sent, and it is stored only if the facade accepts it. Otherwise
    // setValue() puts the handle back to the last known place, or to 0 for a window without one.
    if (position != m_positions.value(m_activeWindow) && logic()->seekPlaybackByWnd(m_activeWindow, position) > 0)
        m_positions[m_activeWindow] = position;
    m_slider->setValue(m_positions.value(m_activeWindow));
}

void CPlaybackWidget::onActiveWnd(int index)
{
    // The active window is set first, since showActiveState() reads it.
    SetActiveWndNo(m_base + index);
    m_grid->onActiveWnd(index);
    showActiveState();
}

// A row whose pane is not on show would play unseen.
void CPlaybackWidget::onRowChosen(int row)
{
    // Row 3 in a split of 1 opens four panes, row 4 in a split of 4 opens nine. A row that is
    // already on show leaves the split alone.
    if (row >= m_grid->getWindowMode())
        m_grid->setWindowMode(row < kFirstSplit ? kFirstSplit : kLargestSplit);
    onActiveWnd(row);
}

void CPlaybackWidget::onPlayTimeChanged(long window, long position, long time)
{
    const int number = static_cast<int>(window);
    // The end of a recording arrives as a special position, which must not be stored as a place on
    // the slider.
    if (position == kPlaybackEnded)
        return onClosed(number);
    m_positions[number] = static_cast<int>(position);
    m_timeLine->setItemCurrentTime(number - m_base, QDateTime::fromSecsSinceEpoch(time));
    if (number == m_activeWindow)
        showActiveState();
}

void CPlaybackWidget::onClosed(int window)
{
    m_grid->onCloseVideo(window);
    // The position is dropped before the refresh, so that the slider of a closed active window
    // falls back to 0.
    m_positions.remove(window);
    showActiveState();
}

void CPlaybackWidget::showActiveState()
{
    const int speed = logic()->getPlaySpeed(m_activeWindow);
    // Both buttons get the same speed code, and each picks out its own, so that a change from slow
    // to fast also resets the slow button.
    m_strip->onSlowedSpeed(speed);
    m_strip->onFastedSpeed(speed);
    m_strip->onPlayOrPauseState(logic()->getPlaybackStaus(m_activeWindow) == PlaybackStatus::Playing);
    // While the operator drags the handle, time reports must not pull it away.
    if (!m_slider->isSliderDown())
        m_slider->setValue(m_positions.value(m_activeWindow));
}
