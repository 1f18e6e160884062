/*
 * Works out a channel's recordings afresh for each search instead of keeping a list. The search is
 * first cut to the period still kept, then each day it touches gets its timetable from the seed
 * and the date, and the files that match are cut to the kept period in turn. Since equal seeds and
 * dates give equal timetables, repeated searches agree on where files begin and end.
 */
#include "Archive.h"

#include <QDateTime>

#include <random>

namespace halden::sim {

namespace {

constexpr int kMinute = 60;
constexpr int kAroundMidnight = 10 * kMinute;

struct Stretch {
    std::optional<RecordType> type; // none for a gap
    int shortest;
    int longest;
};

// A day goes round this list, with lengths that differ by channel and day.
const Stretch kRound[] = {
    {RecordType::Motion, 20, 60},
    {RecordType::Alarm, 2 * kMinute, 8 * kMinute},
    {RecordType::Manual, 8 * kMinute, 25 * kMinute},
    {RecordType::Regular, 30 * kMinute, 60 * kMinute},
    {RecordType::Regular, 30 * kMinute, 60 * kMinute},
    {RecordType::Motion, 5 * kMinute, 20 * kMinute},
    {RecordType::Regular, 20 * kMinute, 60 * kMinute},
    {std::nullopt, 5 * kMinute, 70 * kMinute},
    {RecordType::Regular, 30 * kMinute, 60 * kMinute},
    {RecordType::Motion, 3 * kMinute, 15 * kMinute},
    {RecordType::Regular, 15 * kMinute, 45 * kMinute},
};

// From the file across the midnight that starts the day, up to the one across the next.
std::vector<std::pair<RecordType, TimeSpan>> timetable(QDate day, unsigned seed)
{
    // A day's own stretches run from 00:10 to 23:50 local time. The file from 23:50 to 00:10
    // belongs to the later day's timetable, so neighbouring days join without a gap or a file
    // listed twice.
    const std::time_t midnight = day.startOfDay().toSecsSinceEpoch();
    const std::time_t end = day.addDays(1).startOfDay().toSecsSinceEpoch() - kAroundMidnight;
    std::mt19937 random(seed + static_cast<unsigned>(day.toJulianDay()) * 7919);

    std::time_t time = midnight + kAroundMidnight;
    std::vector<std::pair<RecordType, TimeSpan>> files{{RecordType::Regular, {midnight - kAroundMidnight, time}}};
    for (std::size_t i = 0; time < end; ++i) {
        const Stretch& stretch = kRound[i % std::size(kRound)];
        // The longest is itself excluded: 20 and 60 give 20 to 59 seconds. It must exceed the
        // shortest, or the remainder would divide by zero.
        const auto length =
            static_cast<std::time_t>(stretch.shortest + random() % (stretch.longest - stretch.shortest));
        const TimeSpan span{time, std::min(end, time + length)};
        if (stretch.type)
            files.emplace_back(*stretch.type, span);
        // Gaps move the time on as well; they just leave no file.
        time = span.end;
    }
    return files;
}

QString fileName(int channel, RecordType type, TimeSpan span)
{
    // Channels count from 0 but are named from 1, so channel 0 gives "01". The letter is picked by
    // the numeric value of the type, so the string must keep the order of RecordType.
    return QStringLiteral("/records/%1/%2-%3.h264")
        .arg(channel + 1, 2, 10, QChar('0'))
        .arg(QDateTime::fromSecsSinceEpoch(span.begin).toString("yyyyMMdd-HHmmss"))
        .arg("-AMRH"[static_cast<int>(type)]);
}

} // namespace

std::vector<RecordFile> Archive::find(TimeSpan span, RecordType type) const
{
    std::vector<RecordFile> found;
    span = {std::max(span.begin, kept.begin), std::min(span.end, kept.end)};
    if (span.begin >= span.end)
        return found;
    // The extra ten minutes bring in the next day when the span ends after 23:50. A search up to
    // 23:55 needs the file that began at 23:50, and only the next day's timetable has it.
    const QDate lastDay = QDateTime::fromSecsSinceEpoch(span.end + kAroundMidnight).date();
    for (QDate day = QDateTime::fromSecsSinceEpoch(span.begin).date(); day <= lastDay; day = day.addDays(1)) {
        for (const auto& [fileType, planned] : timetable(day, seed)) {
            if ((type != RecordType::All && type != fileType) || planned.end <= span.begin || planned.begin >= span.end)
                continue;
            // Cut to what is kept, not to the search, so a file that the span merely touches is
            // still given in full. Size and name follow from the cut times.
            const TimeSpan file{std::max(planned.begin, kept.begin), std::min(planned.end, kept.end)};
            const int size = static_cast<int>(file.end - file.begin) * kilobytesPerSecond;
            found.push_back({channel, fileType, file, size, fileName(channel, fileType, file)});
        }
    }
    return found;
}

} // namespace halden::sim
