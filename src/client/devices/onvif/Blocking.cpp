/*
 * Joins the thread it starts, so work may use the caller's locals, and ends a stuck event loop
 * from a timer inside that loop, which looks every 50 ms.
 */
#include "Blocking.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <thread>

namespace halden::onvif {

void onOwnThread(const std::function<void()>& work)
{
    std::thread(work).join();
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
        // A default Status is success, so that is what a loop quit by somebody else returns.
        if (!status)
            loop.quit();
    });
    check.start(50);
    loop.exec();
    return status;
}

} // namespace halden::onvif
