#pragma once

#include "StoppableWorker.h"

#include <QDateTime>
#include <QObject>

#include <array>
#include <atomic>
#include <mutex>

// One program's entry in the version file.
struct sVersionInfo {
    QString appName;
    QString version;
    std::array<quint32, 5> versionNumbers = {}; // all 0 unless the version has five parts
    QDateTime releaseDate;
    QString email;
    QString homepage;
    QString whatsNew;
    bool updatable = false;
};

// The versions of the client and of the scheduled recorder, and the thread that asks every ten minutes whether a
// newer client exists. Releasing the facade releases this object too.
class CAppVersionInfo : public QObject {
    Q_OBJECT

public:
    // The first call reads the version file and starts the checks.
    static CAppVersionInfo* Instance();
    static void Uninstance();

    const sVersionInfo& versionInfo() const { return m_client; }
    const sVersionInfo& cronvidVersionInfo() const { return m_recorder; }
    bool hasVersionInfo() const { return m_fileFound; }

    void start();
    void stop();
    // One check; true when an update is on offer.
    bool checkUpgrader();
    // Hands the offered update to the updater, and ends the checks. False when nothing was started.
    bool startUpdateApp();

signals:
    // Whether to show the update button.
    void upgraderd(bool available);

private:
    CAppVersionInfo();
    ~CAppVersionInfo() override;

    bool m_fileFound = false;
    sVersionInfo m_client;
    sVersionInfo m_recorder;
    std::atomic<bool> m_offered = false;

    std::mutex m_mutex;
    QString m_updateSource;

    StoppableWorker m_checker;
};
