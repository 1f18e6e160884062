#include "TestCamera.h"

#include <QDeadlineTimer>

#include <stdexcept>

TestCamera::TestCamera(const QStringList& options)
{
    // The system's Python, which has the GStreamer bindings; -B keeps it from writing into the sources.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("/usr/bin/python3", QStringList{"-B", TALVO_TEST_CAMERA} + options);
    if (!waitUntilSaid("ready"))
        throw std::runtime_error("The test camera did not start");
    m_port = m_lines.first().section(' ', 1, 1).toInt();
    m_rtspPort = m_lines.first().section(' ', 2, 2).toInt();
}

TestCamera::~TestCamera()
{
    powerOff();
}

void TestCamera::command(const QString& line)
{
    const int before = said("done").size();
    m_process.write(line.toUtf8() + '\n');
    if (!waitUntilSaid("done", before + 1))
        throw std::runtime_error("The test camera did not take: " + line.toStdString());
}

QStringList TestCamera::said(const QString& start)
{
    m_process.waitForReadyRead(0);
    while (m_process.canReadLine())
        m_lines.append(m_process.readLine().trimmed());
    QStringList found;
    std::copy_if(m_lines.begin(), m_lines.end(), std::back_inserter(found),
                 [&](const QString& line) { return line.startsWith(start); });
    return found;
}

bool TestCamera::waitUntilSaid(const QString& start, int times)
{
    const QDeadlineTimer deadline(60'000);
    while (said(start).size() < times) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(100);
    }
    return true;
}

void TestCamera::powerOff()
{
    m_process.kill();
    m_process.waitForFinished();
}
