// The plans of the scheduled recorder, which the library only keeps.
#include "api/Entry.h"
#include "base/Text.h"

using namespace halden;

int Halden_Client_AddCronvidDevice(tagHalden_CronvidDevice device)
{
    if (device.index < 1 || device.index > kCronvidSlots)
        return ClientResult::InvalidParam;
    setField(device.password, "");
    return withClient([&](Client& client) {
        auto& table = client.store->recorderSlots;
        const int slot = static_cast<int>(device.index);
        return storeResult(device.deviceId < 0 ? table.remove(slot) : table.put(slot, device));
    });
}

int Halden_Client_GetAllCronvidDevices(tagHalden_CronvidDevice* devices, int capacity)
{
    int count = capacity == 0 ? kCronvidSlots : capacity;
    deliverList(devices, &count, [](Client& client) { return client.store->recorderSlots.all(); });
    return count;
}

int Halden_Client_AddCronvidTime(const tagHalden_CronvidTime* schedule)
{
    return askClient([&](Client& client) {
        return schedule && client.store->recorderWeeks.put(schedule->channel, *schedule, schedule->deviceId);
    });
}

int Halden_Client_GetCronvidTimeByIDandChannel(tagHalden_CronvidTime* schedule, long deviceId, int channel)
{
    return askClient(
        [&](Client& client) { return deliver(client.store->recorderWeeks.find(channel, deviceId), schedule, 0); });
}

int Halden_Client_RemoveCronvidTime(long deviceId, int channel)
{
    return withClient(
        [&](Client& client) { return storeResult(client.store->recorderWeeks.remove(channel, deviceId)); });
}
