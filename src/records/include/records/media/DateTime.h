// The packed local date and time of frame headers and file indexes, and its conversions.
#pragma once

#include <cstdint>
#include <ctime>

// From the lowest bit: second (6 bits), minute (6), hour (5), day (5), month (4), years since 2000 (6).
struct _DATETIME { // NOLINT(bugprone-reserved-identifier)
    std::uint32_t packed = 0;
};
static_assert(sizeof(_DATETIME) == 4);

namespace media {

// A reading of a wall clock. Months and days count from 1.
struct CalendarTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

constexpr CalendarTime unpack(_DATETIME time)
{
    const auto field = [time](int shift, int bits) {
        return static_cast<int>(time.packed >> shift & ((1U << bits) - 1));
    };
    return {2000 + field(26, 6), field(22, 4), field(17, 5), field(12, 5), field(6, 6), field(0, 6)};
}

// Years outside 2000..2063 wrap around.
constexpr _DATETIME pack(const CalendarTime& time)
{
    const auto field = [](int value, int shift, int bits) {
        return (static_cast<std::uint32_t>(value) & ((1U << bits) - 1)) << shift;
    };
    return {field(time.year - 2000, 26, 6) | field(time.month, 22, 4) | field(time.day, 17, 5) | field(time.hour, 12, 5)
            | field(time.minute, 6, 6) | field(time.second, 0, 6)};
}

inline CalendarTime toCalendar(std::time_t seconds)
{
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Seconds since 1970, with the daylight-saving state of that date. A field past its range carries into the next.
inline std::time_t toSeconds(const CalendarTime& time)
{
    std::tm local{};
    local.tm_year = time.year - 1900;
    local.tm_mon = time.month - 1;
    local.tm_mday = time.day;
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    local.tm_sec = time.second;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

inline std::time_t toSeconds(_DATETIME time)
{
    return toSeconds(unpack(time));
}

inline _DATETIME toDateTime(std::time_t seconds)
{
    return pack(toCalendar(seconds));
}

} // namespace media
