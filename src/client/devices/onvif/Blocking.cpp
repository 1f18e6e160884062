#include "Blocking.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <memory>

namespace halden::onvif {

void onOwnThread(const std::function<void()>& work)
{
    const std::unique_ptr<QThread> thread(QThread::create(work));
    thread->start();
    thread->wait();
}

Status waitFor(QEventLoop& loop, const Patience& patience)
{
    const QDeadlineTimer deadline(patience.limit);
    Status status;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (patience.cancelled())
            status = Error::Cancelled;
        else if (deadline.hasExpired())
            status = Error::Timeout;
        if (!status)
            loop.quit();
    });
    check.start(50);
    loop.exec();
    return status;
}

} // namespace halden::onvif
