// The door through which every exported function reaches the library's state.
#pragma once

#include "api/Client.h"

namespace halden {

// Keeps UnInit waiting for as long as it lives. Empty before Init, and once UnInit has begun.
class ClientUse {
public:
    ClientUse();
    ~ClientUse();
    ClientUse(const ClientUse&) = delete;
    ClientUse& operator=(const ClientUse&) = delete;

    Client* client() const { return m_client; }

private:
    Client* m_client;
};

void reportFailedCall(const std::exception& error);

// The result of function(Client&), or the failure when the library is not running. Nothing is thrown.
template <typename Function>
int withClient(Function&& function, int failure = ClientResult::InvalidParam)
{
    try {
        const ClientUse use;
        return use.client() ? static_cast<int>(function(*use.client())) : failure;
    } catch (const std::exception& error) {
        reportFailedCall(error);
        return failure;
    }
}

// For the functions whose callers take every result but 0 for a yes.
template <typename Function>
int askClient(Function&& function)
{
    return withClient(function, 0) > 0;
}

// The result of function(Client&, Kind&) for what the window shows, if it shows something of that kind.
template <typename Kind = Showing, typename Function>
int withShowing(int window, Function&& function)
{
    return withClient([&](Client& client) -> int {
        if (const std::shared_ptr<Kind> showing = client.windows.find<Kind>(window))
            return function(client, *showing);
        return ClientResult::NothingPlaying;
    });
}

// Hands what was found to the caller, whose record stays untouched when there is nothing.
template <typename Record>
int deliver(const std::optional<Record>& found, Record* record, int whenAbsent)
{
    if (!record)
        return ClientResult::InvalidParam;
    if (!found)
        return whenAbsent;
    *record = *found;
    return ClientResult::Success;
}

// Fills the caller's array with the vector that list(Client&) returns. The count is written whatever happens.
template <typename Record, typename Function>
int deliverList(Record* records, int* count, Function&& list)
{
    if (!count)
        return ClientResult::InvalidParam;
    const int capacity = std::exchange(*count, 0);
    if (!records || capacity < 0)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) {
        const std::vector<Record> found = list(client);
        *count = static_cast<int>(std::min<std::size_t>(found.size(), capacity));
        std::copy_n(found.begin(), *count, records);
        return ClientResult::Success;
    });
}

// The store has done it, or could not write.
inline int storeResult(bool stored)
{
    return stored ? ClientResult::Success : ClientResult::UnknownError;
}

// For the functions that must not fail with 0.
inline int neverZero(int result)
{
    return result == 0 ? ClientResult::ConnectFailed : result;
}

} // namespace halden
