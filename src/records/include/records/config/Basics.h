// What all configuration records are made of. They are binary formats: little-endian, without hidden padding, and
// the bytes named `reserved` belong to the device and travel unchanged.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#define CONFIG_RECORD_SIZE(Record, bytes)                                                                              \
    static_assert(sizeof(Record) == (bytes) && std::has_unique_object_representations_v<Record>)
#define CONFIG_FIELD_AT(Record, field, offset) static_assert(offsetof(Record, field) == (offset))

// A one-byte switch. Not a bool, because a device may send any value.
using ConfigFlag = std::uint8_t;

// The first octet lies in the lowest byte.
using NetworkIPv4 = std::uint32_t;

// Entries of every per-channel table.
constexpr int kConfigChannels = 64;

struct DEVICE_TIME {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
    std::int32_t reserved1;
    std::int32_t hour;
    std::int32_t minute;
    std::int32_t second;
    std::int32_t reserved2;
};
CONFIG_RECORD_SIZE(DEVICE_TIME, 32);

// Names that a device offers for a setting. The count is the device's: limit it with usedCount().
template <std::size_t Capacity, std::size_t Width>
struct ConfigNameList {
    std::int32_t count;
    char names[Capacity][Width];
};

namespace records {

// The text of a field, which has no terminating zero when it is full.
template <std::size_t N>
std::string_view textOf(const char (&field)[N])
{
    return {field, strnlen(field, N)};
}

// Cuts the text so that its terminating zero fits, and clears the rest of the field.
template <std::size_t N>
void setText(char (&field)[N], std::string_view text)
{
    const std::size_t length = text.copy(field, N - 1);
    std::fill(field + length, field + N, '\0');
}

// A device's count of used entries, limited to the array that it counts.
template <class Entry, std::size_t N>
constexpr int usedCount(int count, const Entry (&)[N])
{
    return std::clamp(count, 0, static_cast<int>(N));
}

template <class Entry, std::size_t N>
constexpr bool isIndexOf(int index, const Entry (&)[N])
{
    return index >= 0 && index < static_cast<int>(N);
}

// Zeroes in place; assigning {} would build a temporary of up to several megabytes on the stack.
template <class Record>
void clear(Record& record)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    std::memset(&record, 0, sizeof record);
}

} // namespace records
