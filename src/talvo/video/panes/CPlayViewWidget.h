// The pane of the playback page and of the decoder wall: no title bar, so the picture fills it.
// It can carry playback controls of its own, which appear only when its owner sets them up.
#pragma once

#include "CVideoWidget.h"

class QSlider;

class CPlayViewWidget : public CVideoWidget {
    Q_OBJECT

public:
    CPlayViewWidget(QWidget* parent, int nIndex, int titleStyle, _WND_TYPE kind);

    // Open, snapshot and save in a bar that starts hidden, and the configuration button in the title bar.
    void setupTopToolBar();
    // Play, stop, progress and speed in a bar under the picture.
    void setupPlayToolBar();
    void SetSpeed(int code);
    void resetBtnStatus();

signals:
    void sig_sliderMoved(int nValue);

protected:
    void slot_wndMesInfo(WndMessage_type type, int nParam1, const QString& strParam2) override;

private:
    QWidget* createBar(const char* name);
    QToolButton* addBarButton(QWidget* bar, Btn_Type_EX btnType, const char* normal, const char* pressed);

    QToolButton* m_saveButton = nullptr;
    QToolButton* m_playButton = nullptr;
    QSlider* m_progress = nullptr;
    QLabel* m_speedLabel = nullptr;
};
