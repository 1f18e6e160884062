// What every target uses to state what it expects of the code under test.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace fuzz {

// Names the promise's place, since it is gone from the stack once inlined.
inline void require(bool promise, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (promise)
        return;
    std::fprintf(stderr, "Promise broken at %s:%d\n", file, line);
    std::abort();
}

// So that the sanitizers check that the bytes are there. They are read a word at a time, since a sanitizer's check of
// each read costs far more than the read, and megabytes are touched.
inline void touch(const void* bytes, std::int64_t count)
{
    static volatile std::uint64_t sum = 0;
    require(count >= 0);
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    const auto* const last = first + count;
    std::uint64_t total = 0;
    for (std::uint64_t word = 0; last - first >= std::int64_t{sizeof word}; first += sizeof word) {
        std::memcpy(&word, first, sizeof word);
        total += word;
    }
    sum = sum + std::accumulate(first, last, total);
}

} // namespace fuzz
