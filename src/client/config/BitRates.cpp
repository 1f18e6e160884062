#include "config/BitRates.h"

#include "Ostrel.h"

namespace halden {

namespace {

BitRates ratesOf(const int* list, int current)
{
    BitRates rates;
    std::copy_n(list, rates.byQuality.size(), rates.byQuality.begin());
    rates.current = current;
    return rates;
}

} // namespace

BitRateCalculator::BitRateCalculator(ENCODE_CONFIG_INFO& record, int channel)
    : m_record(record)
    , m_channel(std::max(channel, 0))
    , m_login(*this)
{
}

BitRates BitRateCalculator::asRead(int stream)
{
    const records::EncodeSlot slot = records::encodeSlot(m_record, m_channel);
    if (!slot)
        return {};
    // The calculation puts the table's rate in place of a variable one.
    SDK_VIDEO_FORMAT& video = records::formatOf(slot.settings(), static_cast<EncodeStream>(stream)).Video;
    const int stored = video.BitRate;
    BitRates rates = afterChange(stream, true);
    video.BitRate = stored;
    if (video.BitRateControl == BITRATE_VBR)
        rates.current = stored;
    if (rates.current > 0) {
        // A rate of 0 ends the list.
        const auto isPlace = [&](int rate) { return rate >= rates.current || rate == 0; };
        *std::find_if(rates.byQuality.begin(), rates.byQuality.end() - 1, isPlace) = rates.current;
    }
    return rates;
}

BitRates BitRateCalculator::afterChange(int stream, bool keepCurrent)
{
    int list[kBitRateListSize] = {};
    list[kBitRateListKeepCurrent] = keepCurrent;
    const int current = Ostrel_GetCodeStreamValue(&m_record, m_channel, stream, list, m_login.id());
    return ratesOf(list, current);
}

BitRates BitRateCalculator::afterFrameRateChange(int stream, const SDK_VIDEO_FORMAT& previous)
{
    int list[kBitRateListSize] = {};
    const int current = Ostrel_FrameChange(&m_record, m_channel, previous, stream, list, m_login.id());
    return ratesOf(list, current);
}

int BitRateCalculator::read(int id, int, char* buffer, std::size_t, unsigned long&)
{
    if (id == DeviceBlock::SystemInfo) {
        auto* info = reinterpret_cast<SDK_DeviceSystemInfo*>(buffer);
        info->analogChannelCount = m_record.analogCount;
        info->digitalChannelCount = m_record.digitalCount;
    } else if (id == DeviceBlock::SystemFunction) {
        auto* functions = reinterpret_cast<SDK_SystemFunction*>(buffer);
        functions->DoubleStream = m_record.supportDoubleStream;
        functions->LowBitrate = m_record.supportLowBitrate;
        functions->FisheyeBitrate = m_record.supportFisheyeBitrate;
    } else {
        return ConfigResult::Invalid;
    }
    return ConfigResult::Ok;
}

int BitRateCalculator::write(int, int, const char*, std::size_t)
{
    return ConfigResult::Invalid;
}

} // namespace halden
