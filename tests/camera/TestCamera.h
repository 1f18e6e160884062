#pragma once

#include "Helper.h"

#include <QStringList>

// A standard camera in a process of its own; `camera.py --help` lists its options, quirks and commands.
// Its user is "admin", with the password "secret". It ends with this object, or with the test's process.
class TestCamera {
public:
    // Returns when the camera listens; throws when it cannot be started.
    explicit TestCamera(const QStringList& options = {});
    ~TestCamera();

    int port() const { return m_port; } // of the ONVIF service, on 127.0.0.1 unless --host says otherwise
    int rtspPort() const { return m_rtspPort; }

    // Returns when it has been carried out, e.g. "quirk silent on" or "event motion 0 on".
    void command(const QString& line);

    // The lines that the camera has printed and that start so.
    QStringList said(const QString& start);
    [[nodiscard]] bool waitUntilSaid(const QString& start, int times = 1);

    void powerOff();

private:
    RunningHelper m_process;
    QByteArray m_unfinishedLine;
    QStringList m_lines;
    int m_port = 0;
    int m_rtspPort = 0;
};
