#include "playback/Downloads.h"

#include "base/Dispatcher.h"
#include "base/FileNames.h"
#include "base/Notices.h"
#include "connection/Connections.h"
#include "store/Store.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

namespace halden {

namespace {

constexpr int kChannelBusy = -1;
constexpr int kOver = -2; // complete if the progress has reached the end, else failed or cancelled
constexpr long kComplete = 1000;

// Never 0, at which the program offers no way to cancel.
long progressAt(std::time_t time, TimeSpan span)
{
    return std::clamp<long>((time - span.begin) * kComplete / (span.end - span.begin), 1, kComplete - 1);
}

} // namespace

Downloads::Downloads(Store& store, Connections& connections, Dispatcher& messages)
    : m_store(store)
    , m_connections(connections)
    , m_messages(messages)
{
}

int Downloads::start(const Request& request)
{
    const auto session =
        request.span.begin < request.span.end ? m_connections.session(request.deviceId) : Error::InvalidParam;
    if (!session) {
        m_messages.postNotice(Notices::downloadFailed(session.error()));
        reportState(request, kOver);
        return session.code();
    }

    const std::lock_guard lock(m_mutex);
    for (const auto& [handle, job] : m_jobs) {
        if (job.request.deviceId == request.deviceId && job.request.channel == request.channel) {
            reportState(request, kChannelBusy);
            return ClientResult::InvalidParam;
        }
    }
    const int handle = ++m_lastHandle;
    Job& job = m_jobs[handle];
    job.request = request;
    m_queue.post([this, handle, &job, session = *session] { run(handle, job, session->device()); });
    return handle;
}

bool Downloads::cancel(int handle)
{
    const std::lock_guard lock(m_mutex);
    const auto job = m_jobs.find(handle);
    if (job != m_jobs.end())
        job->second.isCancelled = true;
    return job != m_jobs.end();
}

void Downloads::run(int handle, Job& job, Device& device)
{
    const Request request = job.request;
    const auto reader = device.openRecords(request.channel, request.span, request.type);
    const Status status = reader ? copy(handle, job, **reader) : reader.status();
    if (!status && !job.isCancelled)
        m_messages.postNotice(Notices::downloadFailed(status.error()));

    const std::lock_guard lock(m_mutex);
    m_jobs.erase(handle);
    reportState(request, kOver);
}

Status Downloads::copy(int handle, const Job& job, RecordReader& reader)
{
    QSaveFile file;
    long reported = 0;
    while (!job.isCancelled) {
        const Result<std::optional<Frame>> next = reader.read();
        if (!next)
            return next.status();
        const std::optional<Frame>& frame = *next;
        if (!frame) {
            if (!file.isOpen() || !file.flush() || !file.commit()) // commit() alone overlooks a full disk
                return reported == 0 ? Error::OpenFileFailed : kCannotWrite;
            reportProgress(handle, job.request, file.fileName(), kComplete);
            return {};
        }

        if (!file.isOpen()) {
            file.setFileName(pathFor(job.request, *frame));
            if (!QFileInfo(file.fileName()).dir().mkpath(".") || !file.open(QFile::WriteOnly))
                return kCannotWrite;
        }
        const auto size = static_cast<qint64>(frame->size);
        if (file.write(reinterpret_cast<const char*>(frame->data), size) != size)
            return kCannotWrite;
        if (const long progress = progressAt(frame->time, job.request.span); progress > reported)
            reportProgress(handle, job.request, file.fileName(), reported = progress);
    }
    return Error::Cancelled;
}

QString Downloads::pathFor(const Request& request, const Frame& keyFrame) const
{
    const QString stem = m_store.preferences.folder(Preferences::Folder::Downloads) + '/'
                         + channelFileName(m_store.devices.find(request.deviceId), request.channel)
                         + QDateTime::fromSecsSinceEpoch(request.span.begin).toString("_yyyyMMdd_hhmmss")
                         + QDateTime::fromSecsSinceEpoch(request.span.end).toString("-hhmmss");
    return unusedPath(stem, videoSuffix(keyFrame));
}

void Downloads::reportProgress(int handle, const Request& request, const QString& path, long thousandths)
{
    m_messages.post(request.progressMessage,
                    {request.deviceId, request.channel, handle, MessageData::text(request.name),
                     MessageData::text(path.toStdString()), thousandths});
}

void Downloads::reportState(const Request& request, int state)
{
    m_messages.post(request.stateMessage, {request.deviceId, request.channel, state, MessageData::text(request.name)});
}

} // namespace halden
