#pragma once

#include <memory>

class CTalvoMainWidget;

// The windows, threads and automatic functions of a logged-in operator, from the splash to the saved live layout.
class LoggedInRun {
public:
    LoggedInRun();
    ~LoggedInRun();
    LoggedInRun(const LoggedInRun&) = delete;
    LoggedInRun& operator=(const LoggedInRun&) = delete;

    CTalvoMainWidget& mainWindow() const { return *m_window; }

private:
    void createMainWindow();
    void showMainWindow();
    void showAlarmCounter();
    void startAutomaticFunctions();

    std::unique_ptr<CTalvoMainWidget> m_window;
};
