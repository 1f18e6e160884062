// The live page: the pane grid with its tool strip, and the device tree beside it. It owns the 64 windows from its
// base on; every action goes to the facade, and the grid shows what the facade reports back.
#pragma once

#include "CDropWidget.h"
#include "PtzCode.h"

#include <vector>

class CDeviceTreeWidget;
class CDisplayWidget;
class CVToolBtnPanel;

class CRealPlayWidget : public CDropWidget {
    Q_OBJECT

public:
    CRealPlayWidget(QWidget* parent, int base);
    ~CRealPlayWidget() override;

    // The number of panes shown.
    int GetRealPreviewWndCount() const;
    void SetRealPreviewWndCount(int paneCount);

    // The window that new previews go to; one that is not this page's means its first.
    void SetActiveWndNo(int window);
    int GetActiveWndNo() const { return m_activeWindow; }
    int GetBaseWndID() const { return m_base; }
    void SetPtzSpeed(int speed) { m_ptzSpeed = speed; }
    int GetPtzSpeed() const { return m_ptzSpeed; }
    // The stream to start when that one is asked for from that Triggered_Source.
    int GetStreamType(int stream, int source) const;

signals:
    void emitGotoFunctionWidget(int id);

public slots:
    void onToggleDeviceTree();
    // A CVToolBtnPanel::Function.
    void onTriggerFunction(int function);
    void onRealPlay(long lDeviceID, int nChannel, int stream, int nSource);
    void onPlayDevice(long lDeviceID, int stream);
    void onStopVideo(int window);
    void onViewSaved(const QString& name);
    void onPlayView(int viewId);
    // A PtzCode with its value, for the active window. Returns the library's result; 0 when nothing was to be sent.
    int onPTZControl(int code, int value);
    // The outcome is shown when the device has answered.
    void onCruiseControl(int op, int cruise, int preset, int stayTime);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createLayout();
    void connectTree();
    void connectGrid();
    void onActiveWnd(int index);
    void onUpdateRecordStatus(long deviceId, int channel, int window, bool recording);
    void askForViewName();
    void toggleTour();
    void onPtzControlAnswered(int window, int command, int result);

    // A cruise edit sent and not yet answered.
    struct CruiseEdit {
        int window;
        int command;
        int op;
    };

    const int m_base;
    int m_activeWindow;
    int m_ptzSpeed = kDefaultPtzSpeed;
    CDisplayWidget* m_grid;
    CVToolBtnPanel* m_strip;
    CDeviceTreeWidget* m_tree;
    std::vector<CruiseEdit> m_unansweredCruiseEdits;
};
