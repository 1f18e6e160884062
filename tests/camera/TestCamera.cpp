#include "TestCamera.h"

#include <QDeadlineTimer>

#include <stdexcept>

// The system's Python, which has the GStreamer bindings; -B keeps it from writing into the sources.
TestCamera::TestCamera(const QStringList& options)
    : m_process(QStringList{"/usr/bin/python3", "-B", TALVO_TEST_CAMERA} + options)
{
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
    if (!m_process.write(line.toUtf8() + '\n') || !waitUntilSaid("done", before + 1))
        throw std::runtime_error("The test camera did not take: " + line.toStdString());
}

QStringList TestCamera::said(const QString& start)
{
    m_unfinishedLine += m_process.read(std::chrono::milliseconds(0));
    for (int end = 0; (end = m_unfinishedLine.indexOf('\n')) >= 0; m_unfinishedLine.remove(0, end + 1))
        m_lines.append(m_unfinishedLine.left(end).trimmed());
    QStringList found;
    std::copy_if(m_lines.begin(), m_lines.end(), std::back_inserter(found),
                 [&](const QString& line) { return line.startsWith(start); });
    return found;
}

bool TestCamera::waitUntilSaid(const QString& start, int times)
{
    const QDeadlineTimer deadline(60'000);
    while (said(start).size() < times) {
        if (deadline.hasExpired() || !m_process.isRunning())
            return false;
        m_unfinishedLine += m_process.read(std::chrono::milliseconds(100));
    }
    return true;
}

void TestCamera::powerOff()
{
    m_process.end();
}
