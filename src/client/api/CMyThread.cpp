#include "CMyThread.h"

CMyThread::CMyThread(QObject* parent)
    : QThread(parent)
{
}

void CMyThread::SetThreadProcess(Process process, void* argument)
{
    m_process = process;
    m_argument = argument;
}

void CMyThread::mySleep(int milliseconds)
{
    msleep(std::max(milliseconds, 0));
}

void CMyThread::run()
{
    if (m_process)
        m_process(m_argument);
}
