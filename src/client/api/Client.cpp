#include "api/Client.h"

namespace halden {

Client::Client(std::unique_ptr<Store> openStore, Halden_MsgCallback callback, void* user)
    : store(std::move(openStore))
    , messages(callback, user)
{
}

void Client::interrupt()
{
    messages.close();
}

} // namespace halden
