// The pane grid of a page: a pane area tied to the client library. It gives the panes their window numbers (base +
// pane index), binds them, follows the library's reports, and carries out what the panes' buttons ask for.
#pragma once

#include "PaneTypes.h"

#include <QWidget>

class CVideoWidget;
class CVideoWnd;

class CDisplayWidget : public QWidget {
    Q_OBJECT

public:
    // kind is a _WND_TYPE; the first count windows from base on are bound at once.
    CDisplayWidget(QWidget* parent, int kind, int base, int count);

    int getWindowMode() const;
    void setRecordStatus(int index, bool recording);
    // The WindowKey of the pane; 0 when it shows nothing.
    long GetVideoParam(int index) const;
    void ActiveNext(bool = false);
    bool IsCurrentWndPlaying() const;
    bool IsChannelPlaying(long deviceId, int channel) const;
    void ShowFishEyeEnable(int window, bool enable, int mode);
    // While off the screen, no pane gets pictures.
    void setOnScreen(bool onScreen);

public slots:
    // Shows that many panes; only those get pictures.
    void setWindowMode(int paneCount);
    // Windows of other pages are ignored.
    void onOpenVideo(int window, long key);
    void onCloseVideo(int window);
    void onResolutionChanged(int window, int width, int height);
    // Makes the pane active without emitting activeWnd().
    void onActiveWnd(int index);
    void onShowFullScreen(bool bMaximumed);

signals:
    // For the owner to relay into; the same as calling setWindowMode().
    void changeWindowMode(int paneCount);
    void activeWnd(int index);
    void stopVideo(int window);
    void ptzControl(int code, int value);
    void cruiseControl(int op, int cruise, int preset, int stayTime);
    void gotoFunctionWidget(int id);
    // The operator left the full screen.
    void setWndModeNum();
    void changeFishMode(int window, int mode);
    // An enlarged or restored pane wants its other stream.
    void changeStream(long lDeviceID, int nChannel, int nStreamType);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectArea();
    void updateRendering();
    void bindWindows(int count);
    void catchUpWith(int window);
    CVideoWidget* paneOfWindow(int window) const;
    int windowOf(void* hWnd) const;
    void toggleRecording(int window);

    void onVideoOpration(void* hWnd, Btn_Type_EX operation);
    void OnChangeFishMode(void* hWnd, int mode);
    void onColorChanged(int nBrightness, int nContrast, int nSaturation, int nHue);
    void onSoundWndChanged(void* previous, void* next);
    void onMouseRightClicked();
    void slot_PtzClicked();
    void onDoubleClickChangedStreamType(void* hWnd, int nMode);

    CVideoWnd* m_area;
    const _WND_TYPE m_kind;
    const int m_base;
    int m_registered = 0;
    bool m_onScreen = true;
};
