#pragma once

#include "config/ModuleLogin.h"
#include "records/config/Encode.h"

#include <array>

namespace halden {

struct BitRates {
    std::array<int, kQualityCount> byQuality{};
    int current = 0; // negative when the question was refused
};

// The module's encode arithmetic, in a record that has been read. It has a login of its own that is answered from the
// record, so an editor's question waits for no device and is worked out on the thread that owns the record.
class BitRateCalculator final : private ModuleLogin::Blocks {
public:
    BitRateCalculator(ENCODE_CONFIG_INFO& record, int channel);

    // The rates to offer for the settings as read. The stream's own is among them, so that saving keeps it.
    BitRates asRead(int stream);
    BitRates afterChange(int stream, bool keepCurrent);
    BitRates afterFrameRateChange(int stream, const SDK_VIDEO_FORMAT& previous);

private:
    int read(int id, int channel, char* buffer, std::size_t size, unsigned long& length) override;
    int write(int id, int channel, const char* data, std::size_t size) override;

    ENCODE_CONFIG_INFO& m_record;
    const int m_channel;
    const ModuleLogin m_login;
};

} // namespace halden
