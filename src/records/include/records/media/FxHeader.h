// The "00 00 01 Fx" frame header, which precedes every frame of a live stream and of a recording.
// A video payload is one access unit with Annex B start codes; a key frame carries its parameter sets.
#pragma once

#include "records/media/DateTime.h"
#include "records/media/LittleEndian.h"

#include <array>
#include <optional>

namespace media {

// The fourth byte of the start code. A Picture is a still that no video decoder takes.
enum class FxKind : std::uint8_t { Information = 0xF9, Audio = 0xFA, Key = 0xFC, Predicted = 0xFD, Picture = 0xFE };

// Every code but H265 is read as H.264.
namespace FxVideoCodec {
enum : std::uint8_t { H264 = 2, H265 = 3 };
}

namespace AudioCodec {
enum : std::uint8_t {
    Pcm8Unsigned = 7,
    MuLaw = 10,
    Pcm16 = 12,
    ALaw = 14,
    PcmPlain = 15,
    MuLawAlternative = 22,
    Pcm8Plain = 30
};
}

constexpr std::size_t kFxShortHeaderSize = 8;
constexpr std::size_t kFxLongHeaderSize = 16;
constexpr int kFxMaxFrameRate = 31;
constexpr std::uint32_t kFxMaxVideoPayload = 0xFFFFFF;
constexpr std::uint32_t kFxMaxOtherPayload = 0xFFFF;

struct FxHeader {
    FxKind kind = FxKind::Predicted;
    std::uint32_t payloadLength = 0;
    std::uint8_t sequence = 0; // video; a recording can be indexed only if this stays 0

    // Key frames and pictures
    std::uint8_t videoCodec = FxVideoCodec::H264;
    int frameRate = 25; // 1..kFxMaxFrameRate
    int imageMode = 0;  // 0..7; the index takes it for part of the frame rate, so recordings leave it 0
    int width = 0;      // stored in units of 8 pixels, rounded down; pictures are cropped to it
    int height = 0;
    _DATETIME time;

    // Audio
    std::uint8_t audioCodec = AudioCodec::ALaw;
    int sampleRate = 8000;

    // Information
    std::uint8_t subtype = 0;

    constexpr bool isLong() const { return kind == FxKind::Key || kind == FxKind::Picture; }
    constexpr std::size_t size() const { return isLong() ? kFxLongHeaderSize : kFxShortHeaderSize; }
    constexpr std::size_t frameSize() const { return size() + payloadLength; }
};

// Indexed by the sample-rate code of an audio header. Codes that stand for nothing mean 8000 Hz.
inline constexpr std::array<int, 10> kSampleRates{8000, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000};

constexpr int sampleRateOfCode(std::uint8_t code)
{
    return kSampleRates[code < kSampleRates.size() ? code : 0];
}

// 0 for a rate that has no code.
constexpr std::uint8_t codeOfSampleRate(int rate)
{
    auto code = static_cast<std::uint8_t>(kSampleRates.size() - 1);
    while (code > 0 && kSampleRates[code] != rate)
        --code;
    return code;
}

constexpr bool isFxKind(std::uint8_t code)
{
    return code >= 0xF9 && code <= 0xFE && code != 0xFB;
}

// Nothing when the bytes are no header, or too few for theirs. The payload need not be there.
constexpr std::optional<FxHeader> readFxHeader(const std::uint8_t* bytes, std::size_t count)
{
    if (count < kFxShortHeaderSize || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 1 || !isFxKind(bytes[3]))
        return std::nullopt;
    FxHeader header;
    header.kind = static_cast<FxKind>(bytes[3]);
    if (count < header.size())
        return std::nullopt;

    switch (header.kind) {
    case FxKind::Key:
    case FxKind::Picture:
        header.videoCodec = bytes[4] & 0x0F;
        header.frameRate = bytes[5] & 0x1F;
        header.imageMode = bytes[5] >> 5;
        header.width = ((bytes[4] >> 4 & 3) << 8 | bytes[6]) * 8;
        header.height = ((bytes[4] >> 6) << 8 | bytes[7]) * 8;
        header.time.packed = loadLittle<4>(bytes + 8);
        [[fallthrough]];
    case FxKind::Predicted:
        header.payloadLength = loadLittle<3>(bytes + header.size() - 4);
        header.sequence = bytes[header.size() - 1];
        break;
    case FxKind::Audio:
        header.audioCodec = bytes[4];
        header.sampleRate = sampleRateOfCode(bytes[5]);
        header.payloadLength = loadLittle<2>(bytes + 6);
        break;
    case FxKind::Information:
        header.subtype = bytes[4];
        header.payloadLength = loadLittle<2>(bytes + 6);
        break;
    }
    return header;
}

// Writes header.size() bytes, and returns that count.
constexpr std::size_t writeFxHeader(const FxHeader& header, std::uint8_t* bytes)
{
    storeLittle<3>(bytes, 0x010000);
    bytes[3] = static_cast<std::uint8_t>(header.kind);
    const int columns = header.width / 8;
    const int rows = header.height / 8;

    switch (header.kind) {
    case FxKind::Key:
    case FxKind::Picture:
        storeLittle<1>(bytes + 4, (header.videoCodec & 0x0F) | (columns >> 8 & 3) << 4 | (rows >> 8 & 3) << 6);
        storeLittle<1>(bytes + 5, (header.frameRate < kFxMaxFrameRate ? header.frameRate : kFxMaxFrameRate)
                                      | header.imageMode << 5);
        storeLittle<1>(bytes + 6, columns);
        storeLittle<1>(bytes + 7, rows);
        storeLittle<4>(bytes + 8, header.time.packed);
        [[fallthrough]];
    case FxKind::Predicted:
        storeLittle<3>(bytes + header.size() - 4, header.payloadLength);
        bytes[header.size() - 1] = header.sequence;
        break;
    case FxKind::Audio:
        bytes[4] = header.audioCodec;
        bytes[5] = codeOfSampleRate(header.sampleRate);
        storeLittle<2>(bytes + 6, header.payloadLength);
        break;
    case FxKind::Information:
        storeLittle<2>(bytes + 4, header.subtype);
        storeLittle<2>(bytes + 6, header.payloadLength);
        break;
    }
    return header.size();
}

// Appends a whole frame to a container of bytes (std::vector, std::string). The length is taken from the payload.
template <typename Bytes>
void appendFxFrame(Bytes& to, FxHeader header, const void* payload, std::size_t length)
{
    header.payloadLength = static_cast<std::uint32_t>(length);
    std::array<std::uint8_t, kFxLongHeaderSize> head{};
    const std::size_t headSize = writeFxHeader(header, head.data());
    const auto* body = static_cast<const std::uint8_t*>(payload);
    to.insert(to.end(), head.data(), head.data() + headSize);
    to.insert(to.end(), body, body + length);
}

} // namespace media
