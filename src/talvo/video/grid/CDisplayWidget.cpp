/*
 * Translates between the area's terms (pane indexes and window handles) and the library's window
 * numbers, in both directions. Signals of the area arrive with a handle, become a window number in
 * windowOf() and go on to CGlobalLogic or to the owner as a signal; reports arrive with a window
 * number and find their pane through paneOfWindow(). Which windows get pictures is worked out anew
 * in updateRendering() when the pane count, the enlarged pane or the page's visibility changes. A
 * window is bound before any call here turns its rendering on.
 */
#include "CDisplayWidget.h"

#include "CGlobalLogic.h"
#include "CMessageBox.h"
#include "CVideoWidget.h"
#include "CVideoWindow.h"
#include "CVideoWnd.h"
#include "FancyMessageBox.h"
#include "FunctionWidget.h"
#include "WindowKey.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

namespace {

CGlobalLogic* logic()
{
    return CGlobalLogic::Instance();
}

void showColor(CVideoWnd* area, const tagHalden_ColorInfo& color)
{
    area->setCurrentColor(color.brightness, color.contrast, color.saturation, color.hue);
}

} // namespace

CDisplayWidget::CDisplayWidget(QWidget* parent, int kind, int base, int count)
    : QWidget(parent)
    , m_area(new CVideoWnd(this))
    , m_kind(static_cast<_WND_TYPE>(kind))
    , m_base(base)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_area);

    // The area is set up for a full page at once; count only chooses how many panes show at first.
    // setWindowMode() accepts up to the same limit.
    m_area->Init(m_kind, kWindowsPerPage, kTranslucentTitleStyle);
    m_area->setWndProportionEnable(true);
    m_area->SetShowWndNum(count);
    // Comes before connectArea(), so an activeWnd() emitted here would reach neither onActiveWnd()
    // nor the owner.
    m_area->SetActiveWnd(0);
    m_area->installEventFilter(this);
    bindWindows(count);
    connectArea();
    connect(this, &CDisplayWidget::changeWindowMode, this, &CDisplayWidget::setWindowMode);
}

int CDisplayWidget::getWindowMode() const
{
    return m_area->GetWndCount(0);
}

void CDisplayWidget::setRecordStatus(int index, bool recording)
{
    if (CVideoWidget* pane = m_area->paneAt(index))
        pane->SetBtnCheck(BTN_RECORD, recording);
}

long CDisplayWidget::GetVideoParam(int index) const
{
    const CVideoWidget* pane = m_area->paneAt(index);
    return pane ? pane->GetWndParam() : 0;
}

void CDisplayWidget::ActiveNext(bool)
{
    m_area->ActiveNext();
}

bool CDisplayWidget::IsCurrentWndPlaying() const
{
    return m_area->IsCurrentWndPlaying();
}

bool CDisplayWidget::IsChannelPlaying(long deviceId, int channel) const
{
    return m_area->IsChannelPlaying(deviceId, channel);
}

void CDisplayWidget::ShowFishEyeEnable(int window, bool enable, int mode)
{
    if (CVideoWidget* pane = paneOfWindow(window))
        pane->SetFishEyeEnable(enable, mode);
}

// Changes only which windows are rendered: they stay bound, and nothing is stopped here.
void CDisplayWidget::setOnScreen(bool onScreen)
{
    m_onScreen = onScreen;
    updateRendering();
}

void CDisplayWidget::setWindowMode(int paneCount)
{
    if (paneCount < 0 || paneCount > kWindowsPerPage)
        return;
    // The order matters: updateRendering() reads the new pane count back from the area, and newly
    // shown windows need their binding before they are told to render.
    m_area->SetShowWndNum(paneCount);
    bindWindows(paneCount);
    updateRendering();
}

void CDisplayWidget::onOpenVideo(int window, long key)
{
    CVideoWidget* pane = paneOfWindow(window);
    if (!pane)
        return;
    pane->SetWndStatus(1);
    pane->ResetWindow();
    pane->SetWndParam(key);
}

void CDisplayWidget::onCloseVideo(int window)
{
    CVideoWidget* pane = paneOfWindow(window);
    if (!pane)
        return;
    pane->SetWndStatus(0);
    pane->ResetWindow();
    pane->SetWndParam(0);
    pane->SetSoundState(false);
    showColor(m_area, {});
}

void CDisplayWidget::onResolutionChanged(int window, int width, int height)
{
    m_area->onRealResolutionChanged(window - m_base, width, height);
}

// Runs for the area's own activeWnd() as well as for a call from the owner. The area holds one set
// of colour values for all its panes, so those of the pane that becomes active are fetched each
// time: with base 16, index 2 asks for window 18.
void CDisplayWidget::onActiveWnd(int index)
{
    tagHalden_ColorInfo color;
    logic()->getVideoColorByWnd(m_base + index, &color);
    showColor(m_area, color);
    setRecordStatus(index, logic()->isRecording(m_base + index));
    m_area->SetActiveWnd(index);
}

void CDisplayWidget::onShowFullScreen(bool bMaximumed)
{
    // isWindow() is the full-screen state itself, so asking for the present state changes nothing
    // and shows no second message.
    if (bMaximumed == m_area->isWindow())
        return;
    if (bMaximumed) {
        // As a top-level window the area can cover the screen while this widget stays its parent.
        // Changing the flags hides it, hence the show call in both branches.
        m_area->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
        m_area->setGeometry(screen()->geometry());
        m_area->showFullScreen();
        // Without the focus, Escape would not reach the area, where eventFilter() waits for it.
        m_area->setFocus();
        FancyMessageBox::showMessage(tr("Press the key 'ESC' to exit the full screen"));
    } else {
        m_area->setWindowFlags(Qt::Widget);
        m_area->showNormal();
        // The area still has its full-screen size; the layout has to fit it into this widget
        // again.
        layout()->invalidate();
    }
}

bool CDisplayWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Escape is swallowed only in full screen; in the embedded area it passes on as usual. The
    // owner did not ask for this change, so setWndModeNum() tells it, after the area is back in
    // place.
    const bool escape = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (!escape || !m_area->isWindow())
        return QWidget::eventFilter(watched, event);
    onShowFullScreen(false);
    emit setWndModeNum();
    return true;
}

void CDisplayWidget::connectArea()
{
    // Direct connections run in the order they are made, so the owner hears of the new pane before
    // onActiveWnd() updates it.
    connect(m_area, &CVideoWnd::activeWnd, this, &CDisplayWidget::activeWnd);
    connect(m_area, &CVideoWnd::activeWnd, this, &CDisplayWidget::onActiveWnd);
    connect(m_area, &CVideoWnd::wndBtnClicked, this, &CDisplayWidget::onVideoOpration);
    connect(m_area, &CVideoWnd::ptzContral, this, &CDisplayWidget::ptzControl);
    connect(m_area, &CVideoWnd::cruiseControl, this, &CDisplayWidget::cruiseControl);
    connect(m_area, &CVideoWnd::colorChanged, this, &CDisplayWidget::onColorChanged);
    connect(m_area, &CVideoWnd::soundWndChanged, this, &CDisplayWidget::onSoundWndChanged);
    connect(m_area, &CVideoWnd::sig_OnRightMouseClick, this, &CDisplayWidget::onMouseRightClicked);
    connect(m_area, &CVideoWnd::sig_onPtzClicked, this, &CDisplayWidget::slot_PtzClicked);
    connect(m_area, &CVideoWnd::sig_DoubleClickChangedStreamType, this,
            &CDisplayWidget::onDoubleClickChangedStreamType);
    connect(m_area, &CVideoWnd::sig_ChangeFishMode, this, &CDisplayWidget::OnChangeFishMode);
    connect(m_area, &CVideoWnd::showModeChanged, this, &CDisplayWidget::updateRendering);
}

// The library delivers pictures only for the panes that can be seen.
void CDisplayWidget::updateRendering()
{
    // Three ranges that meet at first and end cover the whole page. With base 16 and four panes,
    // first is 16 and end 20, so windows 16 to 19 render. With pane 2 enlarged they are 18 and 19,
    // and only window 18 renders. Off the screen, end equals first and nothing does.
    const CVideoWidget* enlarged = m_area->GetVideoWindow(0)->enlargedPane();
    const int first = m_base + (enlarged ? enlarged->GetWinIndex() : 0);
    const int seenCount = enlarged ? 1 : getWindowMode();
    const int end = first + (m_onScreen ? seenCount : 0);
    logic()->setPlaySDKRender(m_base, first, 0);
    logic()->setPlaySDKRender(first, end, 1);
    logic()->setPlaySDKRender(end, m_base + kWindowsPerPage, 0);
}

// A window stays bound once it is.
void CDisplayWidget::bindWindows(int count)
{
    // m_registered never falls. Going from 4 panes to 9 binds indexes 4 to 8; going back to 4 and
    // up to 9 again binds nothing.
    for (; m_registered < count; ++m_registered) {
        const int window = m_base + m_registered;
        logic()->createPlayWindow(window, m_area->GetHWND(m_registered), m_kind == WND_TYPE_PLAYBACK ? 1 : 0);
        catchUpWith(window);
    }
}

// The library may have played the window before it had a pane, for a resumed layout or a tour.
void CDisplayWidget::catchUpWith(int window)
{
    long deviceId = 0;
    int channel = 0;
    if (logic()->getWindowChannelInfo(window, &deviceId, &channel) <= 0)
        return;
    onOpenVideo(window, WindowKey::pack(deviceId, channel));
    // Comes after onOpenVideo(), which resets the pane.
    setRecordStatus(window - m_base, logic()->isRecording(window));

    int width = 0;
    int height = 0;
    if (logic()->getVideoSize(window, &width, &height) > 0)
        onResolutionChanged(window, width, height);
}

CVideoWidget* CDisplayWidget::paneOfWindow(int window) const
{
    return m_area->paneAt(window - m_base);
}

int CDisplayWidget::windowOf(void* hWnd) const
{
    return m_base + m_area->IndexFromHandle(hWnd);
}

void CDisplayWidget::toggleRecording(int window)
{
    RecordSettings settings;
    logic()->getRecordSetting(&settings);
    // The question appears only when no disk is set. Whatever the answer, the toggle below still
    // goes to the library.
    if (settings.disks.empty() && CMessageBox::confirm(this, tr("No disk has been set yet, go to set?")))
        emit gotoFunctionWidget(FW_RECORD_SETTINGS);

    logic()->toggleRecord(window);
    // The click has checked the button, which must not claim a recording that did not start.
    setRecordStatus(window - m_base, logic()->isRecording(window));
}

void CDisplayWidget::onVideoOpration(void* hWnd, Btn_Type_EX operation)
{
    // Stopping is left to the owner through a signal, while the other three go straight to the
    // library. Any other button does nothing here.
    const int window = windowOf(hWnd);
    if (operation == BTN_STOP)
        emit stopVideo(window);
    else if (operation == BTN_RECORD)
        toggleRecording(window);
    else if (operation == BTN_CAPTURE)
        logic()->captureByWnd(window, 0, nullptr);
    else if (operation == BTN_AUDIO)
        logic()->toggleSound(window);
}

void CDisplayWidget::OnChangeFishMode(void* hWnd, int mode)
{
    emit changeFishMode(windowOf(hWnd), mode);
}

void CDisplayWidget::onColorChanged(int nBrightness, int nContrast, int nSaturation, int nHue)
{
    const tagHalden_ColorInfo color{nBrightness, nContrast, nSaturation, nHue};
    // The signal names no pane, so the colours go to the active one.
    logic()->setVideoColorByWnd(m_base + m_area->currentIndex(), &color);
}

// Only the active pane is heard; the others remember whether they want to be.
void CDisplayWidget::onSoundWndChanged(void* previous, void* next)
{
    // A handle without a pane counts as silent, so its half of the change is skipped. The old
    // sound is closed before the new one opens.
    const auto wantsSound = [this](void* hWnd) {
        const CVideoWidget* pane = m_area->GetVideoWidget(hWnd);
        return pane && pane->SoundState();
    };
    if (wantsSound(previous))
        logic()->closeSoundByWnd(windowOf(previous));
    if (wantsSound(next))
        logic()->openSoundByWnd(windowOf(next));
}

void CDisplayWidget::onMouseRightClicked()
{
    if (m_kind != WND_TYPE_MONITOR)
        return;
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu must delete itself; otherwise each right click would
    // leave one more child behind.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Close All Video"), this, [this] {
        for (int index = 0; index < m_area->GetWndCount(); ++index)
            logic()->stopRealPlayByWnd(m_base + index);
    });
    menu->popup(QCursor::pos());
}

void CDisplayWidget::slot_PtzClicked()
{
    if (logic()->getUserPower(USER_RIGHT_PTZ))
        emit m_area->showPtzWidget(true);
    else
        FancyMessageBox::showMessage(tr("No Power!"));
}

void CDisplayWidget::onDoubleClickChangedStreamType(void* hWnd, int nMode)
{
    long deviceId = 0;
    int channel = 0;
    // An empty pane has no stream to change. Enlarged asks for the main stream, any other mode for
    // the sub stream.
    if (logic()->getWindowChannelInfo(windowOf(hWnd), &deviceId, &channel) > 0)
        emit changeStream(deviceId, channel, nMode == CVideoWindow::Enlarged ? StreamType::Main : StreamType::Sub);
}
