#pragma once

#include <records/client/DeviceRecords.h>

#include <QThread>

#include <atomic>

// Runs one blocking search of the local network at a time; what it finds goes to MT_LAN_SEARCH.
// It calls the facade, so it must be waited for, or destroyed, before the facade is released.
class CSearchDeviceThread : public QThread {
    Q_OBJECT

public:
    explicit CSearchDeviceThread(QObject* parent = nullptr);
    // Cuts a running search short, and waits for it.
    ~CSearchDeviceThread() override;

    // These apply from the next search on.
    void setTimeOut(int milliseconds) { m_timeout = milliseconds; }
    void setSearchType(tagHalden_SearchDeviceType type) { m_type = type; }
    void enableSearchAddedDevice(bool show) { m_showsAdded = show; }

    // Does not restart a search that is running.
    void startSearch(int timeoutMilliseconds, tagHalden_SearchDeviceType type);

signals:
    void searchStateChanged(bool running);
    void searchStarted();
    void searchEnded();

protected:
    void run() override;

private:
    std::atomic<int> m_timeout = 5000;
    std::atomic<tagHalden_SearchDeviceType> m_type = SEARCH_DEVICE_LAN;
    std::atomic<bool> m_showsAdded = false;
};
