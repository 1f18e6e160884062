#pragma once

#include "base/TaskQueue.h"
#include "devices/Device.h"
#include "records/client/Messages.h"

#include <atomic>

namespace halden {

class Connections;
class Dispatcher;
struct Store;

// Copies recordings from devices into the download folder. A file appears there only when it is complete, and every
// request ends with its state message.
class Downloads {
public:
    struct Request {
        long deviceId = 0;
        int channel = 0;
        TimeSpan span;
        RecordType type = RecordType::All;
        std::string name; // of the recording, by which the program knows the reports
        tagHalden_PlayMsg progressMessage = PLAY_DOWNLOAD_POS;
        tagHalden_PlayMsg stateMessage = PLAY_DOWNLOAD_STATE;
    };

    Downloads(Store& store, Connections& connections, Dispatcher& messages);

    // The download's handle, or a ClientResult.
    int start(const Request& request);
    bool cancel(int handle);

private:
    struct Job {
        Request request;
        std::atomic<bool> isCancelled{false};
    };

    void run(int handle, Job& job, Device& device);
    Status copy(int handle, const Job& job, RecordReader& reader);
    QString pathFor(const Request& request, const Frame& keyFrame) const;
    void reportProgress(int handle, const Request& request, const QString& path, long thousandths);
    void reportState(const Request& request, int state);

    Store& m_store;
    Connections& m_connections;
    Dispatcher& m_messages;

    std::mutex m_mutex;
    std::map<int, Job> m_jobs;
    int m_lastHandle = 0;

    TaskQueue m_queue{"halden-download", 4};
};

} // namespace halden
