// The frame of the exported functions. Each of these finds what a call needs and runs the work on it; where that is
// missing the result is 0. Work without a result of its own counts as a success. No exception gets out.
#pragma once

#include "api/CPlayManager.h"

namespace vidro {

template <typename Work>
auto guarded(Work&& work) noexcept -> decltype(work())
{
    try {
        return work();
    } catch (const std::exception&) {
        return {};
    }
}

template <typename Pointer, typename Work>
auto runOn(const Pointer& object, Work&& work)
{
    using Result = decltype(work(*object));
    if constexpr (std::is_void_v<Result>) {
        if (object)
            work(*object);
        return object != nullptr;
    } else {
        return object ? work(*object) : Result();
    }
}

template <typename Work>
auto onPort(long number, Work&& work)
{
    return guarded([&] { return runOn(g_PlayManage.port(number), work); });
}

// These first create the port's objects.
template <typename Work>
auto onMadePort(long number, Work&& work)
{
    return onPort(number, [&](Port& port) { return runOn(port.CheckPort() ? &port : nullptr, work); });
}

template <typename Work>
auto onMadePlayer(long number, Work&& work)
{
    return onMadePort(number, [&](Port& port) { return runOn(port.needPlayer(), work); });
}

// These record an error when the object does not exist.
template <typename Work>
auto onPlayer(long number, Work&& work)
{
    return onPort(number, [&](Port& port) { return runOn(port.needPlayer(), work); });
}

template <typename Work>
auto onPlayerWithSource(long number, Work&& work)
{
    return onPort(number, [&](Port& port) { return runOn(port.needSource() ? port.needPlayer() : nullptr, work); });
}

template <typename Work>
auto onSource(long number, Work&& work)
{
    return onPort(number, [&](Port& port) { return runOn(port.needSource(), work); });
}

template <typename Work>
auto onSink(long number, Work&& work)
{
    return onPort(number, [&](Port& port) { return runOn(port.needSink(), work); });
}

// Fills in a caller's variable, unless the pointer is null.
template <typename T, typename Value>
bool put(T* to, Value value)
{
    if (to)
        *to = static_cast<T>(value);
    return to != nullptr;
}

} // namespace vidro
