#include "playback/DeviceSearch.h"

#include "base/Dispatcher.h"
#include "base/Text.h"
#include "connection/Connections.h"

namespace halden {

namespace {

constexpr int kNothingFound = -1;

tagHalden_RecordInfo toRecord(long deviceId, const RecordFile& file)
{
    tagHalden_RecordInfo record;
    record.deviceId = deviceId;
    record.channel = file.channel;
    record.fromDevice = 1;
    record.recordType = static_cast<int>(file.type);
    record.fileSize = file.sizeKb;
    setField(record.fileName, file.name.toStdString());
    record.startTime = file.span.begin;
    record.endTime = file.span.end;
    return record;
}

} // namespace

DeviceSearch::DeviceSearch(Connections& connections, Dispatcher& messages)
    : m_connections(connections)
    , m_messages(messages)
{
}

Status DeviceSearch::request(long deviceId, int channel, TimeSpan span, RecordType type, int searchNumber)
{
    if (m_searchNumber.exchange(searchNumber) != searchNumber)
        supersede();
    const auto isObsolete = [this, search = m_search.load()] { return search != m_search; };
    const auto answer = [=](int result, MessageData record) {
        m_messages.post(DEV_RECORD_FOUND, {deviceId, channel, result, std::move(record), {}, 0, isObsolete});
    };

    const Status queued = m_connections.post(deviceId, [=](Session& session) {
        if (isObsolete())
            return;
        const Result<std::vector<RecordFile>> files = session.device().findRecords(channel, span, type);
        if (!files || files->empty())
            return answer(files ? kNothingFound : failureCode(files.error()), {});
        for (const RecordFile& file : *files)
            answer(std::max(searchNumber, 0), MessageData::copyOf(toRecord(deviceId, file)));
    });
    if (!queued)
        answer(queued.code(), {});
    return queued;
}

} // namespace halden
