#pragma once

#include <QThread>

// A thread whose body is a plain function with one argument. Start and join it as any QThread.
class __attribute__((visibility("default"))) CMyThread : public QThread {
public:
    using Process = unsigned long (*)(void*);

    explicit CMyThread(QObject* parent = nullptr);

    // To be called before the thread starts.
    void SetThreadProcess(Process process, void* argument);
    static void mySleep(int milliseconds);

protected:
    void run() override;

private:
    Process m_process = nullptr;
    void* m_argument = nullptr;
};
