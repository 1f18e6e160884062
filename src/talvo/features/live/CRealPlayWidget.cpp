#include "CRealPlayWidget.h"

#include "CAddViewProjectDlg.h"
#include "CDeviceTreeWidget.h"
#include "CDisplayWidget.h"
#include "CGlobalLogic.h"
#include "CPointTourDialog.h"
#include "CVToolBtnPanel.h"
#include "DeviceCommands.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "PanelToggle.h"
#include "UserSettings.h"
#include "WindowKey.h"

#include <algorithm>

namespace {

constexpr int kFirstSplit = 4;
constexpr int kTreeWidth = 200;
// With automatic streams: all panes are large up to the first count, none from the second, and one in between.
constexpr int kMostLargePanes = 4;
constexpr int kFewestSmallPanes = 9;

CGlobalLogic* logic()
{
    return CGlobalLogic::Instance();
}

} // namespace

CRealPlayWidget::CRealPlayWidget(QWidget* parent, int base)
    : CDropWidget(parent)
    , m_base(base)
    , m_activeWindow(base)
    , m_grid(new CDisplayWidget(this, WND_TYPE_MONITOR, base, kFirstSplit))
    , m_strip(new CVToolBtnPanel({1, 4, 6, 8, 9, 16, 25}, this, CVToolBtnPanel::WithFunctions))
    , m_tree(new CDeviceTreeWidget(this, DTT_LIVE))
{
    setObjectName("MainWidget_CRealPlayWidget");
    createLayout();
    connectTree();
    connectGrid();
    connect(m_strip, &CVToolBtnPanel::changeWindowMode, this, &CRealPlayWidget::SetRealPreviewWndCount);
    connect(m_strip, &CVToolBtnPanel::triggerFunction, this, &CRealPlayWidget::onTriggerFunction);
    connect(logic(), &CGlobalLogic::tourChangeWindowMode, this, [this](int paneCount) {
        if (logic()->tourPage() == this)
            SetRealPreviewWndCount(paneCount);
    });
    m_grid->setOnScreen(false);
}

CRealPlayWidget::~CRealPlayWidget()
{
    if (logic()->tourPage() == this)
        logic()->setTourPage(nullptr);
}

int CRealPlayWidget::GetRealPreviewWndCount() const
{
    return m_grid->getWindowMode();
}

void CRealPlayWidget::SetRealPreviewWndCount(int paneCount)
{
    m_grid->setWindowMode(paneCount);
}

void CRealPlayWidget::SetActiveWndNo(int window)
{
    m_activeWindow = window >= m_base && window < m_base + kWindowsPerPage ? window : m_base;
}

int CRealPlayWidget::GetStreamType(int stream, int source) const
{
    if (source == TRIGGERED_BY_MENU || !logic()->userSettings().value(UserSettings::kAutoStream))
        return stream;
    const int paneCount = GetRealPreviewWndCount();
    const bool large = paneCount <= kMostLargePanes || (paneCount < kFewestSmallPanes && m_activeWindow == m_base);
    return large ? StreamType::Main : StreamType::Sub;
}

void CRealPlayWidget::onToggleDeviceTree()
{
    m_tree->setVisible(m_tree->isHidden());
}

void CRealPlayWidget::onTriggerFunction(int function)
{
    if (function == CVToolBtnPanel::MaximizeWindow)
        m_grid->onShowFullScreen(true);
    else if (function == CVToolBtnPanel::SaveView)
        askForViewName();
    else if (function == CVToolBtnPanel::Tour)
        toggleTour();
}

void CRealPlayWidget::onRealPlay(long lDeviceID, int nChannel, int stream, int nSource)
{
    logic()->stopRealPlay(lDeviceID, nChannel);
    const int result = logic()->startRealPlay(lDeviceID, nChannel, m_activeWindow, GetStreamType(stream, nSource));
    if (nSource != TRIGGERED_BY_MENU && result > 0)
        m_grid->ActiveNext();
}

void CRealPlayWidget::onPlayDevice(long lDeviceID, int stream)
{
    logic()->stopDevice(lDeviceID);
    logic()->playDevice(lDeviceID, m_activeWindow, GetRealPreviewWndCount(), stream, m_base);
}

void CRealPlayWidget::onStopVideo(int window)
{
    SetActiveWndNo(window);
    logic()->stopRealPlayByWnd(m_activeWindow);
}

void CRealPlayWidget::onViewSaved(const QString& name)
{
    const int result = logic()->createViewProject(name.toUtf8().constData(), m_base, GetRealPreviewWndCount());
    if (result > 0)
        FancyMessageBox::showMessage(tr("View is added success"));
    else if (result == ClientResult::NothingPlaying)
        FancyMessageBox::showMessage(tr("Edd view error,no video"));
    else if (result == ClientResult::ViewNameExists)
        FancyMessageBox::showMessage(tr("Edd view error,name is exist"));
}

void CRealPlayWidget::onPlayView(int viewId)
{
    tagHalden_ViewProjectInfo view;
    if (logic()->getViewProjectInfo(viewId, &view) <= 0) {
        FancyMessageBox::showMessage(tr("Read view info error"));
        return;
    }

    for (int index = 0; index < kWindowsPerPage; ++index)
        logic()->stopRealPlayByWnd(m_base + index);
    SetRealPreviewWndCount(view.windowMode);
    for (int index = 0; index < kWindowsPerPage; ++index) {
        const Halden_WindowBinding& binding = view.windows[index];
        if (!binding.used)
            continue;
        logic()->stopRealPlay(binding.deviceId, binding.channel);
        logic()->startRealPlay(binding.deviceId, binding.channel, m_base + index, binding.streamType);
    }
}

int CRealPlayWidget::onPTZControl(int code, int value)
{
    if (const auto request = PtzCode::request(code, value))
        return logic()->ptzControl(m_activeWindow, request->command, m_ptzSpeed, request->argument);
    if (code == PtzCode::Speed)
        SetPtzSpeed(value);
    return 0;
}

void CRealPlayWidget::onCruiseControl(int op, int cruise, int preset, int stayTime)
{
    const int window = m_activeWindow;
    const int argument = cruise | preset << 8 | stayTime << 16;
    const int result = onPTZControl(op, argument);
    if (result > 0)
        m_unansweredCruiseEdits.push_back({window, PtzCode::request(op, argument)->command, op});
    else
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
}

// A window's commands are answered in the order they were sent.
void CRealPlayWidget::onPtzControlAnswered(int window, int command, int result)
{
    const auto edit =
        std::find_if(m_unansweredCruiseEdits.begin(), m_unansweredCruiseEdits.end(),
                     [&](const CruiseEdit& sent) { return sent.window == window && sent.command == command; });
    if (edit == m_unansweredCruiseEdits.end())
        return;
    const int op = edit->op;
    m_unansweredCruiseEdits.erase(edit);
    FancyMessageBox::showMessage(result > 0 ? CPointTourDialog::successText(op) : CGlobalLogic::parseError(result));
}

void CRealPlayWidget::showEvent(QShowEvent*)
{
    m_grid->setOnScreen(true);
    // Another page may have started or stopped the tour.
    m_strip->onUpdateTourStatus(logic()->isTouring());
}

// Also comes when the window is minimised.
void CRealPlayWidget::hideEvent(QHideEvent*)
{
    m_grid->setOnScreen(false);
}

void CRealPlayWidget::createLayout()
{
    auto* toggle = new PanelToggle(Qt::RightArrow);
    connect(toggle, &QToolButton::clicked, this, &CRealPlayWidget::onToggleDeviceTree);

    m_strip->setFixedHeight(75);
    m_strip->setContentsMargins(form::kSpacing, 0, 0, 0);
    m_tree->setFixedWidth(kTreeWidth);
    m_tree->setMinimumHeight(200);
    form::fill(this, form::row({form::column({m_grid, m_strip}, 0), toggle, m_tree}, 0), 3);
}

void CRealPlayWidget::connectTree()
{
    connect(m_tree, &CDeviceTreeWidget::realPlay, this, &CRealPlayWidget::onRealPlay);
    connect(m_tree, &CDeviceTreeWidget::playDevice, this, &CRealPlayWidget::onPlayDevice);
    connect(m_tree, &CDeviceTreeWidget::doubleClickedView, this, &CRealPlayWidget::onPlayView);
    connect(m_tree, &CDeviceTreeWidget::stopRealPlay, logic(), &CGlobalLogic::stopRealPlay);
    connect(m_tree, &CDeviceTreeWidget::stopDevice, logic(), &CGlobalLogic::stopDevice);

    auto* commands = new DeviceCommands(this);
    connect(m_tree, &CDeviceTreeWidget::rebootDevice, commands, &DeviceCommands::onRebootDevice);
    connect(m_tree, &CDeviceTreeWidget::synDeviceTime, commands, &DeviceCommands::onSynDeviceTime);
    connect(m_tree, &CDeviceTreeWidget::syncDeviceTimeByGroup, commands, &DeviceCommands::onSyncDeviceTimeByGroup);
    connect(m_tree, &CDeviceTreeWidget::talk, commands, &DeviceCommands::onTalk);
    connect(m_tree, &CDeviceTreeWidget::removeGroup, commands, &DeviceCommands::onRemoveGroup);
}

void CRealPlayWidget::connectGrid()
{
    connect(m_grid, &CDisplayWidget::activeWnd, this, &CRealPlayWidget::onActiveWnd);
    connect(m_grid, &CDisplayWidget::stopVideo, this, &CRealPlayWidget::onStopVideo);
    connect(m_grid, &CDisplayWidget::ptzControl, this, &CRealPlayWidget::onPTZControl);
    connect(m_grid, &CDisplayWidget::cruiseControl, this, &CRealPlayWidget::onCruiseControl);
    connect(logic(), &CGlobalLogic::ptzControlAnswered, this, &CRealPlayWidget::onPtzControlAnswered);
    connect(m_grid, &CDisplayWidget::gotoFunctionWidget, this, &CRealPlayWidget::emitGotoFunctionWidget);
    connect(m_grid, &CDisplayWidget::changeFishMode, logic(), &CGlobalLogic::setFishEyeMode);
    connect(m_grid, &CDisplayWidget::changeStream, this, [this](long deviceId, int channel, int stream) {
        onRealPlay(deviceId, channel, stream, TRIGGERED_BY_MENU);
    });

    connect(logic(), &CGlobalLogic::showVideoRsp, m_grid, &CDisplayWidget::onOpenVideo);
    connect(logic(), &CGlobalLogic::closeVideoRsp, m_grid, &CDisplayWidget::onCloseVideo);
    connect(logic(), &CGlobalLogic::resolutionChanged, m_grid, &CDisplayWidget::onResolutionChanged);
    connect(logic(), &CGlobalLogic::updateRecordStatus, this, &CRealPlayWidget::onUpdateRecordStatus);
}

void CRealPlayWidget::onUpdateRecordStatus(long, int, int window, bool recording)
{
    m_grid->setRecordStatus(window - m_base, recording);
}

void CRealPlayWidget::onActiveWnd(int index)
{
    SetActiveWndNo(m_base + index);
    if (const long key = m_grid->GetVideoParam(index); key > 0)
        m_tree->onSelectDeviceChannel(WindowKey::device(key), WindowKey::channel(key));
}

void CRealPlayWidget::askForViewName()
{
    auto* dialog = new CAddViewProjectDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CAddViewProjectDlg::viewSaved, this, &CRealPlayWidget::onViewSaved);
    dialog->open();
}

void CRealPlayWidget::toggleTour()
{
    if (logic()->isTouring()) {
        logic()->stopTour();
        logic()->setTourPage(nullptr);
    } else if (logic()->getTourProjectCount() == 0) {
        FancyMessageBox::showMessage(tr("No tour projects"));
    } else {
        // Before the start, since the first step may be reported at once.
        logic()->setTourPage(this);
        logic()->startTour(m_base);
    }
    m_strip->onUpdateTourStatus(logic()->isTouring());
}
