/*
 * Reads the whole log of the requested span on a device's session for every request, and posts
 * just one page of it as messages, followed by the state of the page buttons. The page is chosen
 * from the one last answered and then fitted to the entries that came back. A request counter lets
 * records of an earlier request be recognised as outdated.
 */
#include "connection/DeviceLogPager.h"

#include "base/Dispatcher.h"
#include "base/Notices.h"
#include "base/Text.h"
#include "connection/Connections.h"
#include "records/media/DateTime.h"

namespace halden {

namespace {

tagHalden_LogInfo toRecord(long deviceId, const LogEntry& entry)
{
    tagHalden_LogInfo record;
    const media::CalendarTime time = media::toCalendar(entry.time);
    record.year = time.year;
    record.month = time.month;
    record.day = time.day;
    record.hour = time.hour;
    record.minute = time.minute;
    record.second = time.second;
    record.deviceId = deviceId;
    record.channel = -1;
    // The fields shift here: the entry's type goes into subType, its subType into status, and its
    // user into deviceName.
    record.subType = static_cast<int>(entry.type);
    record.status = entry.subType;
    setField(record.deviceName, entry.user.toStdString());
    setField(record.info, entry.detail.toStdString());
    return record;
}

} // namespace

DeviceLogPager::DeviceLogPager(Connections& connections, Dispatcher& messages)
    : m_connections(connections)
    , m_messages(messages)
{
}

Status DeviceLogPager::request(long deviceId, LogType type, TimeSpan span, int direction)
{
    // Any other direction starts again at page 0. The result may lie outside the log, as its
    // length is not known yet; answer clamps it.
    const int page = direction == LogPage::Next ? m_page + 1 : direction == LogPage::Previous ? m_page - 1 : 0;
    const unsigned request = ++m_lastRequest;
    const Status queued = m_connections.post(
        deviceId, [=](Session& session) { answer(deviceId, session.device().readLog(type, span), page, request); });
    // The queued work never runs in this case, so the answer is given here, on the caller's
    // thread.
    if (!queued)
        answer(deviceId, queued.error(), page, request);
    return queued;
}

void DeviceLogPager::answer(long deviceId, const Result<std::vector<LogEntry>>& entries, int page, unsigned request)
{
    const int count = entries ? static_cast<int>(entries->size()) : 0;
    // If a page held 20 entries, 40 of them would end on page 1 and 41 on page 2. An empty or
    // failed log has page 0 alone.
    const int lastPage = std::max(count - 1, 0) / kLogPageSize;
    page = std::clamp(page, 0, lastPage);
    m_page = page;

    const auto postRecord = [&](const tagHalden_LogInfo& record, int result) {
        // Evaluated later, this tells whether a newer request has been made since the record was
        // posted.
        m_messages.post(DEV_LOG_RECORD, {deviceId, 0, result, MessageData::copyOf(record), {}, 0, [this, request] {
                                             return request != m_lastRequest;
                                         }});
    };
    if (!entries)
        m_messages.postNotice(Notices::logQueryFailed(entries.error()));
    else if (count == 0)
        postRecord({}, 0);
    for (int i = page * kLogPageSize; i < std::min(count, (page + 1) * kLogPageSize); ++i)
        postRecord(toRecord(deviceId, (*entries)[i]), ClientResult::Success);
    // The two values tell whether there is a page before and a page after this one.
    m_messages.post(DEV_LOG_PAGE_STATE, {deviceId, page > 0, page < lastPage});
}

} // namespace halden
