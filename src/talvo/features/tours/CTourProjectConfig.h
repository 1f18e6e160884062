// The editor of one tour project: a name, a stay time, a split, and the channel of each pane. It plays no video.
#pragma once

#include "CBoxDialog.h"
#include "PaneTypes.h"
#include "records/client/LiveRecords.h"

class CVideoWnd;
class QLineEdit;

class CTourProjectConfig : public CBoxDialog {
    Q_OBJECT

public:
    static constexpr int kNewProject = -1;

    explicit CTourProjectConfig(QWidget* parent);

    // Loads that project or prepares a new one. False, with a toast and nothing changed, when it cannot be read.
    bool initProject(int id);
    bool bindWindowChannel(int pane, long deviceId, int channel, int stream);

signals:
    // After the library has stored it.
    void projectEdited(const Halden_ProjectInfo& project);

public slots:
    void onSave();
    void onContinue();
    void onBindChannel(long deviceId, int channel, int stream);
    void onUnBindWindow(int pane);
    void onBindView(int viewId);
    // Shows that many panes and proposes their shortest stay time.
    void onSetShowWndNum(int paneCount);

private:
    void onVideoOpration(void* hWnd, Btn_Type_EX button);
    void showBinding(int pane);
    void showBindings();
    QString enteredName() const;
    // Why the project cannot be stored as it stands; empty when it can.
    QString objection() const;
    bool store();

    QLineEdit* m_nameEdit;
    QLineEdit* m_stayTimeEdit;
    CVideoWnd* m_panes;
    int m_projectId = kNewProject;
    tagHalden_ProjectInfo m_project;
};
