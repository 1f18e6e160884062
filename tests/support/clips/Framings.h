// Wraps a clip in the framings that the player reads.
#pragma once

#include "clips/Clip.h"

#include <array>

namespace clips {

// Only Fx and Ex can announce H.265.
enum class Framing { Fx, Ex, OldFd, Dhav, ProgramStream };

inline constexpr std::array<std::pair<const char*, Framing>, 5> kFramings{{{"fx", Framing::Fx},
                                                                           {"ex", Framing::Ex},
                                                                           {"fd", Framing::OldFd},
                                                                           {"dhav", Framing::Dhav},
                                                                           {"ps", Framing::ProgramStream}}};

// One video frame, and the sound that a muxer puts behind it if the clip has any (Clip::soundsAfter).
Bytes framed(const Clip& clip, std::size_t frame, Framing framing = Framing::Fx);
Bytes framed(const Clip& clip, Framing framing = Framing::Fx);
// The block soundOf(sound) alone, as a muxer puts it behind the frame numbered after.
Bytes framedSound(const Clip& clip, std::size_t after, std::size_t sound, Framing framing = Framing::Fx);

Bytes dhavFrame(std::uint8_t type, std::uint8_t subtype, std::uint32_t sequence, std::time_t time,
                const Bytes& extensions, const Bytes& payload);

Bytes little(std::uint64_t value, int width);
Bytes operator+(Bytes first, const Bytes& second);

} // namespace clips
