// The encode settings of a simulated channel, and the streams that follow from them. Digital channels keep theirs in
// the same table as analog ones, under their channel numbers.
#pragma once

#include "devices/Stream.h"
#include "devices/simulated/media/Encoding.h"
#include "records/config/Encode.h"

namespace halden::sim {

class Settings;

namespace encoder {

void ability(const Settings& settings, CONFIG_EncodeAbility& ability);
void profiles(const Settings&, std::int32_t& mask);
void staticParameters(const Settings& settings, STATIC_ENCODER_PARAM (&parameters)[kConfigChannels]);
// The nearest that the records can say to what the site file asks for.
void factorySettings(const Settings& settings, int channel, SDK_CONFIG_ENCODE& entry);

bool canEncode(const SIMPLE_ENCODE& formats);
Encoding encoding(const Settings& settings, int channel, StreamKind kind);

} // namespace encoder
} // namespace halden::sim
