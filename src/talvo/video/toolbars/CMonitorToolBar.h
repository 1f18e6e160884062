// A slim bar for a pane area: stop, capture, record, audio and volume at the left, the splits at the right.
#pragma once

#include "PaneTypes.h"

#include <QFrame>
#include <QMenu>

class QActionGroup;
class QToolButton;

// The pop-up of the volume button.
class CVoiceControl : public QMenu {
public:
    explicit CVoiceControl(QWidget* parent)
        : QMenu(parent)
    {
        setFixedSize(30, 70);
    }
};

class CMonitorToolBar : public QFrame {
    Q_OBJECT

public:
    explicit CMonitorToolBar(QWidget* parent);

    void setWndToolBtnEnable(bool enable);

signals:
    void changePageNum(int paneCount);
    void wndBtnClicked(Btn_Type_EX btnType);

public slots:
    void SetShowWndNo(int paneCount);
    void setWndBtnState(Btn_Type_EX btnType, int state);

private:
    QToolButton* addButton(int width);
    QToolButton* addCommandButton(const QString& text, const char* picture, int width, Btn_Type_EX btnType);
    QAction* addSplit(int paneCount);

    QActionGroup* m_splits;
    QList<QToolButton*> m_paneButtons;
    QToolButton* m_recordButton;
    QToolButton* m_audioButton;
};
