#include "api/Entry.h"
#include "base/Text.h"

using namespace halden;

int Halden_Client_SearchDevice(Halden_LanDeviceInfo* devices, int* count, bool includeStored, int timeoutMs,
                               tagHalden_SearchDeviceType type)
{
    return deliverList(devices, count, [&](Client& client) {
        const AddressFamily family = type == SEARCH_DEVICE_IPV6 ? AddressFamily::IPv6 : AddressFamily::IPv4;
        return client.lan.search(family, std::chrono::milliseconds(std::max(timeoutMs, 0)), includeStored);
    });
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface's signature
int Halden_Client_GetLanDeviceInfo(QString lanKey, Halden_LanDeviceInfo* device)
{
    return askClient([&, key = std::move(lanKey).toStdString()](Client& client) {
        return deliver(client.lan.found(key), device, 0);
    });
}

int Halden_Client_EnableAutoModDeviceIP(bool enable)
{
    return withClient([&](Client& client) {
        if (client.store->users.current())
            client.connections.connectAll();
        return Halden_Client_SetAutoModifyIP(enable);
    });
}

int Halden_Client_ModifyIPWithoutLogin(const char* lanKey, const char* address, int port, const char* mask,
                                       const char* gateway, const char* user, const char* password)
{
    return withClient([&](Client& client) {
        return client.lan.changeAddress(argumentText(lanKey), {user, password}, {address, mask, gateway, port}).code();
    });
}

int Halden_Client_GetAutoGetAddress(long deviceId, char* lanDeviceInfo)
{
    if (!lanDeviceInfo)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) {
        client.lan.requestFreeAddress(deviceId, lanDeviceInfo);
        return ClientResult::Success;
    });
}

int Halden_Client_ModifyDeviceIP(long deviceId, const char* modifyIpRequest)
{
    if (!modifyIpRequest)
        return ClientResult::InvalidParam;
    Halden_ModifyIpRequest request;
    std::memcpy(&request, modifyIpRequest, sizeof request);
    return withClient([&](Client& client) {
        client.lan.requestAddressChange(deviceId, request);
        return ClientResult::Success;
    });
}
