// What every target uses to state what it expects of the code under test.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// So that the sanitizers check that the bytes are there.
inline void touch(const void* bytes, std::int64_t count)
{
    static volatile unsigned sum = 0;
    require(count >= 0);
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    sum = sum + std::accumulate(first, first + count, 0U);
}

} // namespace fuzz
