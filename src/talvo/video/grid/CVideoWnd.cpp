#include "CVideoWnd.h"

#include "CColorControlWidget.h"
#include "CGlobalLogic.h"
#include "CMonitorWidget.h"
#include "CPlayViewWidget.h"
#include "CPtzCtrlPanel.h"
#include "CTourViewWidget.h"
#include "CVideoFrame.h"
#include "CVideoWindow.h"
#include "QSubWidget.h"
#include "UserSettings.h"
#include "WindowKey.h"

#include <QVBoxLayout>

#include <algorithm>
#include <utility>

CVideoWnd::CVideoWnd(QWidget* parent)
    : QFrame(parent)
    , m_page(new CVideoWindow(this))
{
    setObjectName("CVideoWnd");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
}

void CVideoWnd::Init(_WND_TYPE kind, int maximum, int titleStyle)
{
    m_kind = kind;
    m_maximum = qMin(maximum, kWindowsPerPage);
    m_titleStyle = titleStyle;
    createPanels();
    SetShowWndNum(1);
}

int CVideoWnd::GetWndCount() const
{
    return m_page->wndCount();
}

int CVideoWnd::GetWndCount(int page) const
{
    return page == 0 ? m_page->showWndNum() : 0;
}

CVideoWidget* CVideoWnd::paneAt(int index) const
{
    return m_page->panes().value(index);
}

CVideoWidget* CVideoWnd::GetVideoWidget(void* hWnd) const
{
    return paneAt(IndexFromHandle(hWnd));
}

void* CVideoWnd::GetHWND(int index) const
{
    const CVideoWidget* pane = paneAt(index);
    return pane ? pane->GetFrameHWND() : nullptr;
}

int CVideoWnd::IndexFromHandle(void* hWnd) const
{
    for (const CVideoWidget* pane : m_page->panes()) {
        if (pane->GetFrameHWND() == hWnd)
            return pane->GetWinIndex();
    }
    return -1;
}

void* CVideoWnd::GetCurrentWnd() const
{
    return GetHWND(currentIndex());
}

int CVideoWnd::currentIndex() const
{
    return m_current ? m_current->GetWinIndex() : -1;
}

bool CVideoWnd::IsCurrentWndPlaying() const
{
    return m_current && m_current->IsPlaying();
}

bool CVideoWnd::IsChannelPlaying(long lDeviceID, int nChannel) const
{
    const auto first = m_page->panes().cbegin();
    return std::any_of(first, first + m_page->showWndNum(), [&](const CVideoWidget* pane) {
        return pane->IsPlaying() && pane->GetWndParam() == WindowKey::pack(lDeviceID, nChannel);
    });
}

void CVideoWnd::SetMessage(void* hWnd, const QString& text)
{
    if (CVideoWidget* pane = GetVideoWidget(hWnd))
        pane->SetWndMessage(WND_MSG_TEXT, 0, text);
}

void CVideoWnd::updateWnd(void* hWnd)
{
    if (CVideoWidget* pane = GetVideoWidget(hWnd))
        pane->surface()->update();
}

void CVideoWnd::setWndProportionEnable(bool keep)
{
    m_keepProportion = keep;
    for (CVideoWidget* pane : m_page->panes())
        pane->surface()->setWndProportionEnable(keep);
}

void CVideoWnd::setCurrentColor(int brightness, int contrast, int saturation, int hue)
{
    m_colorPanel->setCurrentColor(brightness, contrast, saturation, hue);
}

void CVideoWnd::SetShowWndNum(int nNum)
{
    if (nNum < 0 || nNum > m_maximum)
        return;
    while (GetWndCount() < nNum)
        adopt(CreateWidget(GetWndCount()));
    m_page->SetShowWndNum(nNum);
    if (currentIndex() >= nNum)
        SetActiveWnd(GetHWND(0), true);
}

void CVideoWnd::SetActiveWnd(void* hWnd, bool bSend)
{
    CVideoWidget* pane = GetVideoWidget(hWnd);
    if (!pane || pane == m_current)
        return;

    void* previous = GetCurrentWnd();
    if (m_current)
        m_current->OnActive(false, false);
    m_current = pane;
    pane->OnActive(true, false);
    if (bSend) {
        emit sig_activeWnd(hWnd);
        emit activeWnd(pane->GetWinIndex());
    }
    emit soundWndChanged(previous, hWnd);
}

void CVideoWnd::SetActiveWnd(int index)
{
    SetActiveWnd(GetHWND(index), false);
}

void CVideoWnd::ActiveNext(bool)
{
    if (m_page->showMode() == CVideoWindow::Enlarged)
        return;
    const int next = qMax(currentIndex(), 0) + 1;
    SetActiveWnd(GetHWND(next < m_page->showWndNum() ? next : 0), true);
}

void CVideoWnd::onRealResolutionChanged(int index, int width, int height)
{
    CVideoWidget* pane = paneAt(index);
    if (pane && height != 0)
        pane->surface()->setWndRealProportion(static_cast<double>(width) / height);
}

CVideoWidget* CVideoWnd::CreateWidget(int index)
{
    if (m_kind == WND_TYPE_TOUR)
        return new CTourViewWidget(m_page, index, kOpaqueTitleStyle, m_kind);

    if (m_kind == WND_TYPE_PLAYBACK || m_kind == WND_TYPE_DECODER) {
        auto* pane = new CPlayViewWidget(m_page, index, m_titleStyle, m_kind);
        connect(pane, &CPlayViewWidget::sig_sliderMoved, this, &CVideoWnd::slot_SliderMoved);
        return pane;
    }

    auto* pane = new CMonitorWidget(m_page, index, m_titleStyle);
    connect(pane, &CMonitorWidget::sig_onPtzClicked, this, &CVideoWnd::sig_onPtzClicked);
    connect(this, &CVideoWnd::showPtzWidget, pane, &CMonitorWidget::onShowPtzWidget);
    return pane;
}

void CVideoWnd::adopt(CVideoWidget* pane)
{
    QSubWidget* surface = pane->surface();
    connect(pane, &CVideoWidget::sig_activWnd, this, &CVideoWnd::slot_setActiveWnd);
    connect(pane, &CVideoWidget::sig_OnBtnClick, this, &CVideoWnd::slot_OnWndBtnClicked);
    connect(pane, &CVideoWidget::sig_dbWndclick, this, &CVideoWnd::slot_dbWndClick);
    connect(pane, &CVideoWidget::sig_ChangeProtortion, this, &CVideoWnd::slot_OnChangeProtortion);
    connect(pane, &CVideoWidget::sig_ChangeFishMode, this, &CVideoWnd::sig_ChangeFishMode);
    connect(pane, &CVideoWidget::sig_OnMouseRightBtnClick, this, &CVideoWnd::sig_OnRightMouseClick);
    connect(pane, &CVideoWidget::sig_sendPtzCommand, this, &CVideoWnd::sig_SendPtzCommand);
    connect(pane, &CVideoWidget::sig_colorBtnClicked, m_colorPanel, &QWidget::show);
    connect(pane, &CVideoWidget::sig_ptzBtnClicked, m_ptzPanel, &QWidget::show);
    connect(surface, &QSubWidget::sig_RectanglePoint, this, &CVideoWnd::sig_RectanglePoint);
    connect(surface, &QSubWidget::sig_selectRegion, this, &CVideoWnd::sig_SelectRegion);

    surface->setWndProportionEnable(m_keepProportion);
    if (m_eventFilter) {
        surface->videoFrame()->setAcceptDrops(true);
        surface->videoFrame()->installEventFilter(m_eventFilter);
    }
    m_page->appendWidget(pane);
}

void CVideoWnd::createPanels()
{
    m_ptzPanel = new CPtzCtrlPanel(this);
    connect(m_ptzPanel, &CPtzCtrlPanel::ptzContral, this, &CVideoWnd::ptzContral);
    connect(m_ptzPanel, &CPtzCtrlPanel::cruiseControl, this, &CVideoWnd::cruiseControl);

    m_colorPanel = new CColorControlWidget(this);
    connect(m_colorPanel, &CColorControlWidget::colorChanged, this, &CVideoWnd::colorChanged);
    connect(m_colorPanel, &CColorControlWidget::colorDefault, this, &CVideoWnd::colorDefault);
    connect(m_colorPanel, &CColorControlWidget::defaultColor, this, &CVideoWnd::defaultColor);
}

void CVideoWnd::hideEvent(QHideEvent* event)
{
    // Added to, not replaced: a second hide before the next show must not forget what the first one closed.
    for (QWidget* panel : {static_cast<QWidget*>(m_ptzPanel), static_cast<QWidget*>(m_colorPanel)}) {
        if (panel && panel->isVisible()) {
            m_panelsToReopen.append(panel);
            panel->hide();
        }
    }
    QFrame::hideEvent(event);
}

void CVideoWnd::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    for (QWidget* panel : std::exchange(m_panelsToReopen, {}))
        panel->show();
}

void CVideoWnd::slot_OnWndBtnClicked(void* hWnd, Btn_Type_EX btnType)
{
    CVideoWidget* pane = GetVideoWidget(hWnd);
    if (pane && btnType == BTN_AUDIO)
        pane->SetSoundState(!pane->SoundState());
    emit wndBtnClicked(hWnd, btnType);
}

void CVideoWnd::slot_dbWndClick(void* hWnd)
{
    m_page->changeShowMode(hWnd);
    emit showModeChanged();
    if (CGlobalLogic::Instance()->userSettings().value(UserSettings::kAutoStream))
        emit sig_DoubleClickChangedStreamType(hWnd, m_page->showMode());
}

void CVideoWnd::slot_OnChangeProtortion(void* hWnd, int index)
{
    CVideoWidget* pane = GetVideoWidget(hWnd);
    if (!pane)
        return;

    const auto fix = [surface = pane->surface()](double proportion) {
        surface->setWndRealProportionEnable(false);
        surface->setWndProportion(proportion);
    };
    switch (static_cast<PaneProportion>(index)) {
    case PaneProportion::Fill:
        return fix(0);
    case PaneProportion::Original:
        return pane->surface()->setWndRealProportionEnable(true);
    case PaneProportion::FourToThree:
        return fix(4.0 / 3.0);
    case PaneProportion::SixteenToNine:
        return fix(16.0 / 9.0);
    }
}
