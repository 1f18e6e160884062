#pragma once

// A device and one of its channels in one number, as the signals of opened windows carry them.
namespace WindowKey {

constexpr int kDeviceBits = 24;

constexpr long pack(long deviceId, int channel)
{
    return deviceId | static_cast<int>(static_cast<unsigned>(channel) << kDeviceBits);
}

constexpr long device(long key)
{
    return key & ((1L << kDeviceBits) - 1);
}

constexpr int channel(long key)
{
    return static_cast<int>((key >> kDeviceBits) & 0xFF);
}

} // namespace WindowKey
