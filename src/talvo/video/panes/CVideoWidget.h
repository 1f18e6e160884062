// A pane: a bordered surface with a title bar, to which each kind of pane adds its buttons. Every signal carries the
// pane's render handle.
#pragma once

#include "PaneTypes.h"

#include <QFrame>

class QHBoxLayout;
class QIcon;
class QLabel;
class QSubWidget;
class QToolButton;

class CVideoWidget : public QFrame {
    Q_OBJECT

public:
    CVideoWidget(QWidget* parent, int nIndex, int titleStyle, _WND_TYPE kind);

    // The render handle: the address of the pane's CVideoFrame.
    void* GetFrameHWND() const;
    int GetWinIndex() const;
    QSubWidget* surface() const { return m_surface; }

    // These three may be called on any thread.
    void ResetWindow() { emit sig_resetWnd(); }
    void SetBtnCheck(Btn_Type_EX btnType, bool bCheck) { emit sig_setBtnCheck(btnType, bCheck); }
    void SetWndMessage(WndMessage_type type, int value, const QString& text) { emit sig_wndMesInfo(type, value, text); }

    virtual void OnActive(bool bActive, bool bShow);
    virtual void SetFishEyeEnable(bool bEnable, int nMode);
    void SetWndTitle(const QString& title);
    void SetWndStatus(int status);
    bool IsPlaying() const;

    // Whether the operator wants to hear this pane while it is the active one.
    void SetSoundState(bool wanted) { m_soundWanted = wanted; }
    bool SoundState() const { return m_soundWanted; }
    // The WindowKey of the channel shown, or 0.
    void SetWndParam(long key) { m_key = key; }
    long GetWndParam() const { return m_key; }

signals:
    void sig_colorBtnClicked();
    void sig_ptzBtnClicked();
    void sig_activWnd(void* hWnd);
    void sig_OnMouseRightBtnClick(void* hWnd);
    void sig_OnBtnClick(void* hWnd, Btn_Type_EX btnType);
    void sig_dbWndclick(void* hWnd);
    void sig_setBtnCheck(Btn_Type_EX btnType, bool bCheck);
    void sig_resetWnd();
    void sig_wndMesInfo(WndMessage_type type, int nParam1, const QString& strParam2);
    void sig_sendPtzCommand(void* hWnd, int nCommand, int nType);
    void sig_ChangeProtortion(void* hWnd, int index);
    void floatingChanged(void* hWnd, bool floating);
    void sig_ChangeFishMode(void* hWnd, int index);

protected:
    virtual void slot_setBtnCheck(Btn_Type_EX btnType, bool bCheck);
    virtual void slot_resetWnd();
    virtual void slot_wndMesInfo(WndMessage_type type, int nParam1, const QString& strParam2);

    QWidget* titleBar() const;
    void addToTitleBar(QWidget* widget);
    // A small button at the end of the title bar whose click first makes the pane active.
    QToolButton* addTitleButton(const QIcon& icon, const QString& toolTip);
    // The same, whose click is then reported as that pane button.
    QToolButton* addTitleButton(const QIcon& icon, const QString& toolTip, Btn_Type_EX btnType);
    void reportClicksAs(QToolButton* button, Btn_Type_EX btnType);
    void requestActivation();
    // The path of one of the program's built-in pictures.
    static QString imagePath(const QString& name);

    void paintEvent(QPaintEvent* event) override;

private:
    QSubWidget* m_surface;
    QHBoxLayout* m_titleLayout;
    QLabel* m_titleLabel;
    bool m_active = false;
    bool m_soundWanted = false;
    long m_key = 0;
};
