// What is asked of a logged-in device, besides video and configuration.
#include "api/Entry.h"
#include "base/Text.h"
#include "records/config/Channels.h"

using namespace halden;

namespace {

constexpr int kOnlineUpgrade = 1;
constexpr char kChannelNotConnected[] = "NoConnect";

using FillBlock = void (*)(char* block, const std::vector<ChannelInfo>& channels, const DeviceIdentity& identity);

void fillNames(char* block, const std::vector<ChannelInfo>& channels, const DeviceIdentity&)
{
    constexpr std::size_t kNameSize = kChannelNameBlockSize / kConfigChannels;
    for (std::size_t i = 0; i < std::min<std::size_t>(channels.size(), kConfigChannels); ++i)
        setField(block + i * kNameSize, kNameSize, channels[i].name.toStdString());
}

void fillStates(char* block, const std::vector<ChannelInfo>& channels, const DeviceIdentity& identity)
{
    auto& states = reinterpret_cast<tagHalden_NetDecorderChnStatusAll*>(block)->channels;
    const std::size_t first = identity.analogChannels;
    for (std::size_t i = 0; first + i < channels.size() && i < std::size(states); ++i) {
        const ChannelInfo& channel = channels[first + i];
        setField(states[i].ChannelName, channel.name.toStdString());
        setField(states[i].Status, channel.hasSource ? kChannelConnected : kChannelNotConnected);
    }
}

// The block is the receiver's to free, so it goes back exactly once, filled or not.
int requestBlock(long deviceId, char* block, tagHalden_ConfigMsg answer, FillBlock fill)
{
    if (!block)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) {
        const auto handBack = [=, &messages = client.messages](int result) {
            messages.post(answer, {deviceId, 0, result, MessageData::borrowed(block)});
        };
        const Status queued = client.connections.post(deviceId, [=](Session& session) {
            const auto channels = session.device().channels();
            if (channels)
                fill(block, *channels, session.identity());
            handBack(channels.code());
        });
        if (!queued)
            handBack(queued.code());
        return ClientResult::Success;
    });
}

int withArmingRow(long deviceId, int number, int rowKind, const Halden_AlarmArmConfig* config,
                  const std::function<bool(AlarmArming&, AlarmArming::Row)>& access)
{
    const auto row = static_cast<AlarmArming::Row>(rowKind);
    if (!config || number < 0 || (row != AlarmArming::Row::Channel && row != AlarmArming::Row::Input))
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) -> int {
        if (!client.store->devices.find(deviceId))
            return ClientResult::DeviceNotExist;
        return storeResult(access(client.store->arming, row));
    });
}

} // namespace

int Halden_Client_GetChannelName(long deviceId, char* block)
{
    return requestBlock(deviceId, block, CFG_CHANNEL_NAMES, fillNames);
}

int Halden_Client_GetDecoderStatus(long deviceId, char* block)
{
    return requestBlock(deviceId, block, CFG_DECODER_STATUS, fillStates);
}

int Halden_Client_RebootDevice(long deviceId)
{
    return withClient([&](Client& client) {
        const auto report = [deviceId, &messages = client.messages](Status status) {
            messages.post(DEV_REBOOT_RESULT, {deviceId, 0, status.code()});
        };
        const Status queued =
            client.connections.post(deviceId, [report](Session& session) { report(session.device().reboot()); });
        if (!queued)
            report(queued);
        return queued.code();
    });
}

int Halden_Client_SycDeviceTime(long deviceId)
{
    return withClient([&](Client& client) {
        const auto setTime = [deviceId, &messages = client.messages](Session& session) {
            messages.post(DEV_TIME_RESULT, {deviceId, 0, session.device().setTime(std::time(nullptr)).code()});
        };
        return client.connections.post(deviceId, setTime).code();
    });
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface's signature
int Halden_Client_QueryDeviceLogInfo(QString deviceName, int, int logType, std::time_t begin, std::time_t end,
                                     int direction)
{
    return withClient([&, name = std::move(deviceName).toStdString()](Client& client) {
        const auto device =
            client.store->devices.findFirst([&](const Halden_DeviceInfo& stored) { return stored.deviceName == name; });
        const auto type = static_cast<halden::LogType>(logType);
        return client.deviceLog.request(device ? device->deviceId : 0, type, {begin, end + 1}, direction).code();
    });
}

// Asks for the right of the device configuration page, from which a single device is upgraded.
int Halden_Client_StartDeviceUpgrade(long deviceId, const char* firmware, int, int mode)
{
    return withClient([&](Client& client) -> int {
        if (!client.store->users.currentHasRight(USER_RIGHT_DEVICE_CONFIG))
            return ClientResult::NoPower;
        client.upgrades.start(deviceId,
                              mode == kOnlineUpgrade ? std::nullopt : std::optional(toQt(argumentText(firmware))));
        return ClientResult::Success;
    });
}

// The path's length counts characters, not bytes, so the terminator is relied on instead.
int Halden_Client_StartDeviceBatchUpgrade(const char* firmwarePath, int, const long* deviceIds, int count)
{
    return withClient([&](Client& client) -> int {
        if (!client.store->users.currentHasRight(USER_RIGHT_DEVICE_MANAGER))
            return ClientResult::NoPower;
        const std::vector<long> batch(deviceIds, deviceIds ? deviceIds + std::max(count, 0) : nullptr);
        client.upgrades.startBatch(batch, toQt(argumentText(firmwarePath)));
        return ClientResult::Success;
    });
}

int Halden_Client_GetAlarmArmConfig(long deviceId, int channel, int rowKind, Halden_AlarmArmConfig* config)
{
    return withArmingRow(deviceId, channel, rowKind, config, [&](AlarmArming& arming, AlarmArming::Row row) {
        *config = arming.config(deviceId, channel, row);
        return true;
    });
}

int Halden_Client_SetAlarmArmConfig(long deviceId, int channel, int rowKind, const Halden_AlarmArmConfig* config)
{
    return withArmingRow(deviceId, channel, rowKind, config, [&](AlarmArming& arming, AlarmArming::Row row) {
        return arming.setConfig(deviceId, channel, row, *config);
    });
}
