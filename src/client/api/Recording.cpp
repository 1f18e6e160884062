// Recording on this computer.
#include "api/Entry.h"
#include "base/Text.h"
#include "recording/Disks.h"

using namespace halden;

int Halden_Client_GetRecordSettings(RecordSettings* settings)
{
    return withClient([&](Client& client) {
        return deliver(std::optional(client.store->preferences.recordSettings()), settings, 0);
    });
}

int Halden_Client_SetRecordSettings(const RecordSettings* settings)
{
    if (!settings)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) { return client.recorder.setSettings(*settings); });
}

int Halden_Client_GetRecordedBytes(const char* disk, long long wanted, long long* bytes)
{
    const std::string folder = argumentText(disk);
    if (folder.empty() || !bytes)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) {
        // As the recorder enters it in the index.
        *bytes = Disks::recordedOn(client.store->recordings, toQt(folder) + (folder.back() == '/' ? "" : "/"), wanted);
        return ClientResult::Success;
    });
}

int Halden_Client_GetCronvid(int window, CronvidUnit* plan)
{
    if (!plan || window < 0 || window >= kLiveWindowCount)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) {
        // The settings page reads window 0 into its record for "all windows", which must keep its own number.
        const bool standsForAll = static_cast<int>(plan->window) < 0;
        const unsigned number = standsForAll ? plan->window : window;
        *plan = client.recorder.plan(window);
        plan->window = number;
        return ClientResult::Success;
    });
}

int Halden_Client_SetCronvid(const CronvidUnit* plan)
{
    if (!plan)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) { return client.recorder.setPlan(*plan); });
}

int Halden_Client_isRecording(int window)
{
    return askClient([&](Client& client) { return client.recorder.isRecording(window); });
}

int Halden_Client_StopAllRecord()
{
    return withClient([](Client& client) { return client.recorder.disableAllPlans(); });
}
