#pragma once

#include "StoppableWorker.h"

#include <QWidget>

#include <optional>

class CCronvidDeviceSetWidget;
class CCronvidDiskSetWidget;
class CCronvidTimeSetWidget;
class QLabel;
class QTabWidget;
class QToolButton;

// The run states that the scheduled recorder reports under "Cronvid/RunStatus" of the global settings. The page
// writes only Stopped, which asks the recorder to stop.
namespace RecorderRunStatus {
enum : int { NotStarted = 0, Started, LoggingIn, LoginFailed, RunningWithoutPower, Running, Stopping, Stopped };
constexpr bool isRunning(int status)
{
    return status != NotStarted && status != Stopped;
}
} // namespace RecorderRunStatus

// The name and capacity of the scheduled recorder, from the version file.
class CCronvidVersionWidget : public QWidget {
    Q_OBJECT

public:
    explicit CCronvidVersionWidget(QWidget* parent = nullptr);
};

// Prepares what the scheduled recorder, a companion program beside the executable, records on this computer, starts
// and stops it, and follows the state that it reports. The recorder is given the client user's name as its only
// argument and the password in its environment, so that no other local user can read it from the process list.
class CCronvidWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr char kRecorderProgram[] = "Cronvid";
    static constexpr char kPasswordVariable[] = "CRONVID_PASSWORD";
    static constexpr char kRunStatusKey[] = "Cronvid/RunStatus";

    explicit CCronvidWidget(QWidget* parent = nullptr);
    ~CCronvidWidget() override;

    bool isRecorderRunning() const { return m_running; }
    static QString runText(int status);
    static QString recordText(int status);

signals:
    void setRecordText(const QString& text);
    void setRunText(const QString& text);
    void setRunStatusStyle(bool running);
    void setRecordStatus(int record, int run);

public slots:
    void onSetRunStatus();
    void onSetRunStatusStyle(bool running);
    void onSetWidgetEnableAndVisible(bool running);
    void onSetRecordStatus(int record, int run);

private:
    void runStatus(const QString& statusFile);
    void startRecorder();
    void applyButtonStyle();

    QTabWidget* m_tabs;
    CCronvidDeviceSetWidget* m_deviceSet;
    CCronvidDiskSetWidget* m_diskSet;
    CCronvidTimeSetWidget* m_timeSet;
    CCronvidVersionWidget* m_version;
    QToolButton* m_runButton;
    bool m_running = false;
    std::optional<bool> m_styledRunning;

    StoppableWorker m_statusPoll; // last, so that it ends before anything that it reaches
};
