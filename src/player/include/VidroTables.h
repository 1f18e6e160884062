// The conversion tables of the player library, and the G.711 routines built on them.
#pragma once

#include "VidroTypes.h"

#include <array>

// BT.601 limited range to RGB, scaled by 8192.
VIDRO_API extern const std::array<std::int32_t, 256> RGB_Y_tab;
VIDRO_API extern const std::array<std::int32_t, 256> B_U_tab;
VIDRO_API extern const std::array<std::int32_t, 256> G_U_tab;
VIDRO_API extern const std::array<std::int32_t, 256> G_V_tab;
VIDRO_API extern const std::array<std::int32_t, 256> R_V_tab;

// G.711 expansion: A-law, followed by mu-law; and mu-law alone. The two zeros of mu-law expand to -2 and +2.
VIDRO_API extern const std::array<std::int16_t, 512> A2l;
VIDRO_API extern const std::array<std::int16_t, 256> _u2l; // NOLINT(bugprone-reserved-identifier)

// Both write 2 * length bytes of little-endian PCM.
VIDRO_API void g711a_Decode(const unsigned char* in, unsigned char* out, int length, int* outLength);
VIDRO_API void g711u_Decode(const unsigned char* in, unsigned char* out, int length, int* outLength);
VIDRO_API int ulaw2linear2(unsigned char code);
