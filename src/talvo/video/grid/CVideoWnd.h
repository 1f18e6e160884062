// The pane area: creates panes of one kind on demand, knows which is active, and owns the PTZ and colour panels.
// Panes are addressed by index or by render handle; one that names no pane is ignored. It knows nothing of devices.
#pragma once

#include "PaneTypes.h"

#include <QFrame>
#include <QVector>

class CColorControlWidget;
class CPtzCtrlPanel;
class CVideoWidget;
class CVideoWindow;

class CVideoWnd : public QFrame {
    Q_OBJECT

public:
    explicit CVideoWnd(QWidget* parent);

    // To be called once, before anything else but setEventFilter(). Leaves one pane shown and none active.
    void Init(_WND_TYPE kind, int maximum, int titleStyle);
    // The frames of panes created from now on accept drops and are watched by the filter.
    void setEventFilter(QObject* filter) { m_eventFilter = filter; }

    // The panes created so far, and those of them that the page (there is only page 0) shows.
    int GetWndCount() const;
    int GetWndCount(int page) const;
    CVideoWindow* GetVideoWindow(int page) const { return page == 0 ? m_page : nullptr; }
    CVideoWidget* paneAt(int index) const;
    CVideoWidget* GetVideoWidget(void* hWnd) const;
    void* GetHWND(int index) const;
    void* HandleFromeIndex(int index) const { return GetHWND(index); }
    int IndexFromHandle(void* hWnd) const;

    void* GetCurrentWnd() const;
    int currentIndex() const;
    bool IsCurrentWndPlaying() const;
    bool IsChannelPlaying(long lDeviceID, int nChannel) const;

    void SetMessage(void* hWnd, const QString& text);
    void updateWnd(void* hWnd);
    void setWndProportionEnable(bool keep);
    void setCurrentColor(int brightness, int contrast, int saturation, int hue);

public slots:
    void SetShowWndNum(int nNum);
    // Only with bSend is the change announced by activeWnd().
    void SetActiveWnd(void* hWnd, bool bSend);
    void SetActiveWnd(int index);
    void ActiveNext(bool = false);
    void onRealResolutionChanged(int index, int width, int height);

signals:
    void sig_activeWnd(void* hWnd);
    void activeWnd(int index);
    void soundWndChanged(void* previous, void* next);
    void sig_OnRightMouseClick(void* hWnd);
    void wndBtnClicked(void* hWnd, Btn_Type_EX btnType);
    void sig_SliderMoved(void* hWnd, int nValue);
    void sig_SendPtzCommand(void* hWnd, int nCommand, int nType);
    void sig_RectanglePoint(void* hWnd, QPoint start, QPoint cur);
    void sig_SelectRegion(void* hWnd, QPoint start, QPoint end, int nWidth, int nHeight);
    void sig_ChangeFishMode(void* hWnd, int mode);
    // A double click has enlarged a pane or brought the split back.
    void showModeChanged();
    // After a double click while the user's settings choose streams automatically; nMode is the page's show mode.
    void sig_DoubleClickChangedStreamType(void* hwnd, int nMode);

    void colorChanged(int brightness, int contrast, int saturation, int hue);
    void defaultColor();
    void colorDefault(int brightness, int contrast, int saturation, int hue);
    void ptzContral(int command, int param);
    void cruiseControl(int op, int cruise, int preset, int stayTime);
    // A pane asks for the PTZ panel; the owner grants it by emitting showPtzWidget(true).
    void sig_onPtzClicked();
    void showPtzWidget(bool show);

protected:
    void keyPressEvent(QKeyEvent*) override {}
    void keyReleaseEvent(QKeyEvent*) override {}
    // The panels are windows of their own: they leave with the area and those that were open come back with it.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CVideoWidget* CreateWidget(int index);
    void adopt(CVideoWidget* pane);
    void createPanels();
    void slot_setActiveWnd(void* hWnd) { SetActiveWnd(hWnd, true); }
    void slot_SliderMoved(int value) { emit sig_SliderMoved(GetCurrentWnd(), value); }
    void slot_OnWndBtnClicked(void* hWnd, Btn_Type_EX btnType);
    void slot_dbWndClick(void* hWnd);
    void slot_OnChangeProtortion(void* hWnd, int index);

    CVideoWindow* m_page;
    CPtzCtrlPanel* m_ptzPanel = nullptr;
    CColorControlWidget* m_colorPanel = nullptr;
    QVector<QWidget*> m_panelsToReopen;
    CVideoWidget* m_current = nullptr;
    QObject* m_eventFilter = nullptr;
    _WND_TYPE m_kind = WND_TYPE_MONITOR;
    int m_maximum = 0;
    int m_titleStyle = kTranslucentTitleStyle;
    bool m_keepProportion = false;
};
