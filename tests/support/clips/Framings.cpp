/*
 * Turns the encoded frames of a clip into the bytes of a recording, in one of five framings.
 * framed() and framedSound() pick a pair of writers from kWriters by the value of the Framing; a
 * video writer wraps one frame, a sound writer one block of soundOf(). The framed() for a whole
 * clip joins the results in decoding order. Writers only read the clip and keep no state, so any
 * frame can be framed alone and in any order.
 */
#include "clips/Framings.h"

#include "records/media/FxHeader.h"

#include <numeric>

namespace clips {

namespace {

constexpr std::uint8_t kRate8000 = 2;

Bytes startCode(std::uint8_t code)
{
    return {0, 0, 1, code};
}

// Keeps the lowest 8 bits only, which callers use to cut a larger number into bytes: byte(328 >>
// 8) and byte(328) give 0x01 and 0x48.
Bytes byte(std::uint64_t value)
{
    return little(value, 1);
}

Bytes dateOf(std::time_t time)
{
    return little(media::toDateTime(time).packed, 4);
}

// Sound passes its own number here too: block n lasts as long as picture n, so timeOf() suits
// both. Times are whole seconds, so at 25 frames a second numbers 0 to 24 share one.
media::FxHeader fxHeader(const Clip& clip, std::size_t number, media::FxKind kind)
{
    media::FxHeader header;
    header.kind = kind;
    header.videoCodec = clip.options.h265 ? media::FxVideoCodec::H265 : media::FxVideoCodec::H264;
    header.frameRate = clip.options.frameRate;
    header.width = clip.options.width;
    header.height = clip.options.height;
    header.time = media::toDateTime(clip.timeOf(number));
    return header;
}

Bytes fxVideo(const Clip& clip, std::size_t number)
{
    const Clip::Frame& frame = clip.frames[number];
    Bytes bytes;
    const media::FxHeader header = fxHeader(clip, number, frame.key ? media::FxKind::Key : media::FxKind::Predicted);
    media::appendFxFrame(bytes, header, frame.data.data(), frame.data.size());
    return bytes;
}

Bytes fxSound(const Clip& clip, std::size_t, std::size_t sound)
{
    media::FxHeader header = fxHeader(clip, sound, media::FxKind::Audio);
    header.audioCodec = clip.soundCodec;
    const Bytes block = soundOf(sound);
    Bytes bytes;
    media::appendFxFrame(bytes, header, block.data(), block.size());
    return bytes;
}

// Milliseconds, as the framing counts them.
Bytes exStamp(const Clip& clip, std::size_t number)
{
    // Picture 30 at 25 frames a second gives 1200. The count starts again at 60000, with picture
    // 1500, and so fits its two bytes.
    return Bytes{0, 0} + little(number * 1000 / clip.options.frameRate % 60000, 2);
}

Bytes exVideo(const Clip& clip, std::size_t number)
{
    const Clip::Frame& frame = clip.frames[number];
    const Options& options = clip.options;
    Bytes bytes = startCode(frame.key ? 0xEC : 0xED) + exStamp(clip, number);
    if (frame.key) {
        // Overwrites the first of the two zeros that exStamp() put right behind the start code;
        // predicted frames keep it at 0.
        bytes[4] = options.h265 ? 3 : 2;
        // Packs three fields into 32 bits: width / 8 from bit 0, height / 8 from bit 10, the rate
        // from bit 20. For 176 x 144 at 25 that is 22 | 18 << 10 | 25 << 20 = 0x01904816. Sizes
        // that are not multiples of 8 are rounded down.
        bytes = bytes + little(options.width / 8 | options.height / 8 << 10 | options.frameRate << 20, 4)
                + dateOf(clip.timeOf(number));
    }
    return bytes + little(frame.data.size(), 4) + frame.data;
}

Bytes exSound(const Clip& clip, std::size_t, std::size_t sound)
{
    const Bytes block = soundOf(sound);
    return startCode(0xEA) + exStamp(clip, sound) + Bytes{clip.soundCodec, kRate8000} + little(block.size(), 2) + block;
}

Bytes oldFdVideo(const Clip& clip, std::size_t number)
{
    const Clip::Frame& frame = clip.frames[number];
    const Options& options = clip.options;
    Bytes bytes = startCode(frame.key ? 0xFD : 0xFC);
    if (frame.key) {
        // Each size has one byte, in units of 8 pixels, so 2040 is the largest that it can hold.
        bytes = bytes + byte(2) + byte(options.frameRate) + byte(options.width / 8) + byte(options.height / 8)
                + dateOf(clip.timeOf(number));
    }
    return bytes + little(frame.data.size(), 4) + frame.data;
}

Bytes oldFdSound(const Clip& clip, std::size_t, std::size_t sound)
{
    const Bytes block = soundOf(sound);
    return startCode(0xF0) + Bytes{clip.soundCodec, kRate8000} + little(block.size(), 2) + block;
}

// Sound shares the sequence number of the video frame before it.
std::uint32_t dhavSequence(std::size_t number)
{
    return static_cast<std::uint32_t>(1000 + number);
}

Bytes dhavVideo(const Clip& clip, std::size_t number)
{
    const Clip::Frame& frame = clip.frames[number];
    const Options& options = clip.options;
    const Bytes blocks = Bytes{0x80, 0} + byte(options.width / 8) + byte(options.height / 8) + Bytes{0x81, 0, 2}
                         + byte(options.frameRate);
    return dhavFrame(frame.key ? 0xFD : 0xFC, 0, dhavSequence(number), clip.timeOf(number),
                     frame.key ? blocks : Bytes(), frame.data);
}

Bytes dhavSound(const Clip& clip, std::size_t after, std::size_t sound)
{
    // The sequence number comes from the frame before the block, but the time from the block
    // itself, as several blocks may follow one frame.
    return dhavFrame(0xF0, 0, dhavSequence(after), clip.timeOf(sound), {0x83, 1, clip.soundCodec, kRate8000},
                     soundOf(sound));
}

Bytes packet(std::uint8_t stream, const Bytes& stamp, const Bytes& payload)
{
    // Counts what follows the length field: two flag bytes, the size of the stamp, the stamp and
    // the payload. A sound block has 3 + 5 + 320 = 328. The field has 16 bits and, unlike those
    // made by little(), its high byte comes first.
    const std::size_t length = 3 + stamp.size() + payload.size();
    return startCode(stream) + byte(length >> 8) + byte(length) + byte(0x80) + byte(stamp.empty() ? 0 : 0x80)
           + byte(stamp.size()) + stamp + payload;
}

// At 90 kHz, one second after the start.
Bytes programStreamStamp(const Clip& clip, std::size_t number)
{
    const std::uint64_t ticks = 90000 * (number + clip.options.frameRate) / clip.options.frameRate;
    // Spreads 33 bits over five bytes as 3, 8, 7, 8 and 7 bits, with a marker bit of 1 at the end
    // of the first, third and fifth. Picture 0 has 90000 ticks, which become 21 00 05 BF 21.
    return byte(0x21 | ticks >> 30 << 1) + byte(ticks >> 22) + byte(ticks >> 14 | 1) + byte(ticks >> 7)
           + byte(ticks << 1 | 1);
}

Bytes programStreamVideo(const Clip& clip, std::size_t number)
{
    constexpr std::ptrdiff_t kPacketSize = 1400;
    const Clip::Frame& frame = clip.frames[number];
    Bytes bytes = startCode(0xBA) + Bytes{0x44, 0, 4, 0, 4, 1, 1, 0x89, 0xC3, 0xF8};
    if (frame.key)
        bytes =
            bytes + startCode(0xBB) + Bytes{0, 18} + Bytes(18, 0xFF) + startCode(0xBC) + Bytes{0, 24} + Bytes(24, 0xFF);
    // A frame of 3000 bytes becomes packets of 1400, 1400 and 200. Only the first carries the
    // stamp, since the others continue the same picture.
    for (auto at = frame.data.begin(); at != frame.data.end();) {
        const auto end = at + std::min(kPacketSize, frame.data.end() - at);
        bytes = bytes + packet(0xE0, at == frame.data.begin() ? programStreamStamp(clip, number) : Bytes(), {at, end});
        at = end;
    }
    return bytes;
}

Bytes programStreamSound(const Clip& clip, std::size_t, std::size_t sound)
{
    return packet(0xC0, programStreamStamp(clip, sound), soundOf(sound));
}

struct Writers {
    Bytes (*video)(const Clip& clip, std::size_t number);
    Bytes (*sound)(const Clip& clip, std::size_t after, std::size_t sound);
};

// Indexed by the value of Framing, so the order here must be that of the enumerators.
constexpr std::array kWriters{Writers{fxVideo, fxSound}, Writers{exVideo, exSound}, Writers{oldFdVideo, oldFdSound},
                              Writers{dhavVideo, dhavSound}, Writers{programStreamVideo, programStreamSound}};

} // namespace

Bytes framed(const Clip& clip, std::size_t frame, Framing framing)
{
    Bytes bytes = kWriters[static_cast<std::size_t>(framing)].video(clip, frame);
    for (const std::size_t sound : clip.withSound ? clip.soundsAfter(frame) : std::vector<std::size_t>())
        bytes = bytes + framedSound(clip, frame, sound, framing);
    return bytes;
}

Bytes framedSound(const Clip& clip, std::size_t after, std::size_t sound, Framing framing)
{
    return kWriters[static_cast<std::size_t>(framing)].sound(clip, after, sound);
}

Bytes framed(const Clip& clip, Framing framing)
{
    Bytes bytes;
    // The bytes so far are moved into operator+, which takes them by value; otherwise every frame
    // would copy all those before it.
    for (std::size_t frame = 0; frame < clip.frames.size(); ++frame)
        bytes = std::move(bytes) + framed(clip, frame, framing);
    return bytes;
}

Bytes dhavFrame(std::uint8_t type, std::uint8_t subtype, std::uint32_t sequence, std::time_t time,
                const Bytes& extensions, const Bytes& payload)
{
    // The whole frame: 24 bytes of header with its checksum, the extensions, the payload and 8
    // bytes of trailer. A sound block makes 24 + 4 + 320 + 8 = 356. The trailer repeats this
    // number.
    const Bytes size = little(24 + extensions.size() + payload.size() + 8, 4);
    const Bytes header = Bytes{'D', 'H', 'A', 'V', type, subtype, 0, 0} + little(sequence, 4) + size + dateOf(time)
                         + little(0, 2) + byte(extensions.size());
    // The checksum is the sum of the 23 header bytes before it, modulo 256; extensions and payload
    // do not count.
    return header + byte(std::accumulate(header.begin(), header.end(), 0)) + extensions + payload
           + Bytes{'d', 'h', 'a', 'v'} + size;
}

Bytes little(std::uint64_t value, int width)
{
    // Stores all 8 bytes, then cuts them to the width, so higher bits are dropped silently:
    // little(320, 2) is 40 01.
    Bytes bytes(sizeof value);
    media::storeLittle<sizeof value>(bytes.data(), value);
    bytes.resize(width);
    return bytes;
}

// Bytes is a std::vector, so code outside this namespace finds the operator only through a using
// declaration or directive.
Bytes operator+(Bytes first, const Bytes& second)
{
    std::copy(second.begin(), second.end(), std::back_inserter(first));
    return first;
}

} // namespace clips
