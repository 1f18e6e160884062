// The exported functions that read and save a device's configuration.
#include "api/Entry.h"
#include "config/BitRates.h"
#include "records/config/CommandIds.h"

using namespace halden;

namespace {

// Works in the caller's record, and answers both in the caller's list and by message.
template <typename Question>
int askBitRates(long deviceId, int channel, char* record, int pageChannel, int stream, int* list, Question question)
{
    return withClient([&](Client& client) {
        BitRates rates{{}, ClientResult::InvalidParam};
        if (record && list) {
            BitRateCalculator calculator(*reinterpret_cast<ENCODE_CONFIG_INFO*>(record), pageChannel);
            rates = question(calculator);
            std::copy(rates.byQuality.begin(), rates.byQuality.end(), list);
        }
        client.configurator.announce(deviceId, channel, stream, rates);
        return rates.current < 0 ? ClientResult::InvalidParam : ClientResult::Success;
    });
}

} // namespace

int Halden_Client_GetDeviceConfig(long deviceId, int channel, int command, char* record, int length, int flag)
{
    return withClient([&](Client& client) {
        return client.configurator.get({deviceId, channel, command, length, flag}, record);
    });
}

int Halden_Client_SetDeviceConfig(long deviceId, int channel, int command, const char* record, int length)
{
    return withClient([&](Client& client) {
        return client.configurator.save({deviceId, channel, command, length}, record);
    });
}

int Halden_Client_GetDeviceConfig_V2(long deviceId, int channel, int command, char* record, int length, int flag)
{
    return neverZero(withClient([&](Client& client) {
        return client.configurator.getNow({deviceId, channel, command, length, flag}, record);
    }));
}

int Halden_Client_SetDeviceConfig_V2(long deviceId, int channel, int command, const char* record, int length)
{
    return neverZero(withClient([&](Client& client) {
        return client.configurator.saveNow({deviceId, channel, command, length}, record);
    }));
}

int Halden_Client_SearchWifiDevices(long deviceId, int channel, char* record)
{
    return Halden_Client_GetDeviceConfig(deviceId, channel, DCC_NET_WIFI_SEARCH, record, sizeof(SDK_NetWifiDeviceAll),
                                         -1);
}

int Halden_Client_GetDeviceEncodeConfigBitRateValue(long deviceId, int channel, char* record, int pageChannel,
                                                    int streamType, int* rates)
{
    return askBitRates(deviceId, channel, record, pageChannel, streamType, rates, [&](BitRateCalculator& calculator) {
        return calculator.afterChange(streamType, rates[kBitRateListKeepCurrent] != 0);
    });
}

int Halden_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(long deviceId, int channel, char* record,
                                                                  int pageChannel, char* previousFormat, int streamType,
                                                                  int* rates)
{
    return askBitRates(deviceId, channel, previousFormat ? record : nullptr, pageChannel, streamType, rates,
                       [&](BitRateCalculator& calculator) {
                           return calculator.afterFrameRateChange(streamType,
                                                                  *reinterpret_cast<SDK_VIDEO_FORMAT*>(previousFormat));
                       });
}
