/*
 * Walks the headers of H.264 and MPEG-4 video bit by bit until the fields for the picture size are
 * reached. Stream_Analyse tries each byte offset and hands a likely start to one of the two
 * analysers. The fields have variable lengths and no index, so everything in front of the size
 * must be read or skipped in exact order; one wrong bit count spoils all that follows. The reader
 * remembers running past the end, so failure is tested after a run of reads and before results are
 * stored.
 */
#include "framing/StreamAnalysis.h"

#include "framing/BitReader.h"

#include <array>
#include <cstdio>

namespace vidro {

namespace {

namespace h264 {

constexpr std::uint32_t kChroma420 = 1;
constexpr std::uint32_t kChroma422 = 2;
constexpr std::uint32_t kChroma444 = 3;

// An encoder puts a 3 after two zeros so that no start code appears in the payload. It has to go
// before bits are counted: 00 00 03 01 becomes 00 00 01. The dropped 3 also ends the run of zeros.
Bytes withoutEmulationPrevention(ByteView data)
{
    Bytes plain;
    int zeros = 0;
    for (const std::uint8_t byte : data) {
        if (zeros < 2 || byte != 3)
            plain.push_back(byte);
        zeros = byte == 0 ? zeros + 1 : 0;
    }
    return plain;
}

void skipScalingList(BitReader& reader, int size)
{
    std::int64_t scale = 8;
    // A scale of 0 ends the coded part of the list, and reading on would eat the next fields. A
    // first difference of -8 gives 8 - 8 = 0, so just one code is read.
    for (int i = 0; i < size && scale != 0; ++i)
        scale = (scale + reader.signedCode()) & 0xFF;
}

std::uint32_t readChromaFormat(BitReader& reader, std::uint32_t profile)
{
    constexpr std::array<std::uint32_t, 13> carryingOne{100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135};
    // Other profiles leave out this whole block, so nothing may be read for them, and 4:2:0 is
    // implied.
    if (std::find(carryingOne.begin(), carryingOne.end(), profile) == carryingOne.end())
        return kChroma420;

    const std::uint32_t format = reader.unsignedCode();
    if (format == kChroma444)
        reader.skip(1);  // separate planes
    reader.skipCodes(2); // bit depths
    reader.skip(1);      // transform bypass
    if (reader.flag()) {
        // Each list has its own presence flag. The first six have 16 entries and the rest 64;
        // 4:4:4 has four more of the large ones.
        for (int list = 0; list < (format == kChroma444 ? 12 : 8); ++list) {
            if (reader.flag())
                skipScalingList(reader, list < 6 ? 16 : 64);
        }
    }
    return format;
}

bool skipPictureOrder(BitReader& reader)
{
    const std::uint32_t type = reader.unsignedCode();
    if (type == 0) {
        reader.skipCodes(1);
    } else if (type == 1) {
        reader.skip(1);
        reader.skipCodes(2);
        // The count comes first and is followed by that many offsets. Signed and unsigned codes
        // have the same form, so skipCodes serves for both.
        reader.skipCodes(reader.unsignedCode());
    } else if (type != 2) {
        std::printf("H264_Analyse error poc_type[%d]\n", static_cast<int>(type));
        return false;
    }
    return true;
}

void readTiming(BitReader& reader, std::uint32_t& rate)
{
    if (reader.flag() && reader.bits(8) == 255)
        reader.skip(32); // extended aspect ratio
    if (reader.flag())
        reader.skip(1); // overscan
    if (reader.flag()) {
        reader.skip(4); // signal type
        if (reader.flag())
            reader.skip(24); // colour description
    }
    if (reader.flag())
        reader.skipCodes(2); // chroma location
    if (reader.flag()) {
        const std::uint64_t unitsPerTick = reader.bits(32);
        const std::uint32_t timeScale = reader.bits(32);
        // A tick is one field, hence the 2: 50 / (2 * 1) = 25. The division rounds down, so 60000
        // / (2 * 1001) gives 29. The 64-bit units keep the doubling from overflowing.
        if (unitsPerTick != 0 && !reader.failed())
            rate = static_cast<std::uint32_t>(timeScale / (2 * unitsPerTick));
    }
}

} // namespace h264

namespace mpeg4 {

enum : Code {
    FirstLayer = 0x120,
    LastLayer = 0x12F,
    Sequence = 0x1B0,
    UserData = 0x1B2,
    Group = 0x1B3,
    VisualObject = 0x1B5,
    Plane = 0x1B6
};

enum class Outcome { GoOn, Found, Failed };

Outcome readVisualObject(BitReader& reader)
{
    if (reader.flag())
        reader.skip(7); // version and priority
    // Type 1 is video; other visual objects have no layer header to take a size from.
    if (reader.bits(4) != 1)
        return Outcome::Failed;
    if (reader.flag()) {
        reader.skip(4); // signal type
        if (reader.flag())
            reader.skip(24); // colour description
    }
    return Outcome::GoOn;
}

Outcome readLayer(BitReader& reader, StreamProperties& found)
{
    constexpr std::uint32_t kRectangular = 0;
    constexpr std::uint32_t kBinaryOnly = 2;

    reader.skip(1); // random access
    const std::uint32_t objectType = reader.bits(8);
    if (objectType == 2 || objectType > 4)
        return Outcome::Failed;
    if (reader.flag())
        reader.skip(7); // version and priority
    if (reader.bits(4) == 15)
        reader.skip(16); // extended aspect ratio
    if (reader.flag()) {
        reader.skip(3); // chroma format, low delay
        if (reader.flag())
            reader.skip(79); // buffer parameters
    }

    const std::uint32_t shape = reader.bits(2);
    reader.skip(1);
    const std::uint32_t resolution = reader.bits(16);
    // Stored at once, so the rate stays even if the layer turns out to give no size.
    if (!reader.failed())
        found.rate = resolution;
    if (shape != kRectangular)
        return shape == kBinaryOnly ? Outcome::GoOn : Outcome::Failed;

    reader.skip(1);
    if (reader.flag()) {
        int incrementBits = 1;
        // The fixed increment takes as many bits as values below the resolution need: 5 for 25, 15
        // for 30000, and at least 1. A 16-bit resolution keeps the shift within 16.
        while (1U << incrementBits < resolution)
            ++incrementBits;
        reader.skip(incrementBits);
    }
    reader.skip(1);
    const std::uint32_t width = reader.bits(13);
    reader.skip(1);
    const std::uint32_t height = reader.bits(13);
    if (reader.failed())
        return Outcome::Failed;
    found.width = width;
    found.height = height;
    return Outcome::Found;
}

Outcome readElement(BitReader& reader, StreamProperties& found)
{
    const Code code = reader.bits(32);
    switch (code) {
    case Sequence:
        reader.skip(8);
        return Outcome::GoOn;
    case UserData:
        reader.skip(16);
        return Outcome::GoOn;
    case Group:
        reader.skip(20);
        return Outcome::GoOn;
    case VisualObject:
        return readVisualObject(reader);
    // A coded picture has begun, so the layer header that should give the size did not come before
    // it.
    case Plane:
        return Outcome::Failed;
    default:
        return code >= FirstLayer && code <= LastLayer ? readLayer(reader, found) : Outcome::GoOn;
    }
}

} // namespace mpeg4

} // namespace

bool Stream_Analyse(ByteView data, StreamProperties& found)
{
    // Moving on by single bytes also finds codes behind a four-byte 00 00 00 01 prefix. More than
    // four bytes must remain, so the analysers have something behind the code.
    for (; data.size() > sizeof(Code); data = data.from(1)) {
        const Code code = data.code();
        if (code == mpeg4::Sequence && Mpeg4_Analyse(data, found))
            return true;
        // Only the low five bits tell the NAL type, so 0x167, 0x147 and 0x127 all pass as
        // parameter sets.
        if (code >> 8 == 1 && (code & 0x1F) == 7 && H264_Analyse(data, found))
            return true;
    }
    return false;
}

bool H264_Analyse(ByteView data, StreamProperties& found)
{
    using namespace h264;
    const Bytes plain = withoutEmulationPrevention(data.from(sizeof(Code)));
    BitReader reader(plain);

    const std::uint32_t profile = reader.bits(8);
    reader.skip(16);     // constraints, level
    reader.skipCodes(1); // id
    const std::uint32_t chroma = readChromaFormat(reader, profile);
    reader.skipCodes(1); // size of frame numbers
    if (!skipPictureOrder(reader))
        return false;
    reader.skipCodes(1); // reference frames
    reader.skip(1);      // gaps allowed

    std::uint32_t width = (reader.unsignedCode() + 1) * 16;
    std::uint32_t height = (reader.unsignedCode() + 1) * 16;
    // A stream that may hold fields counts its height in pairs of rows, so the count is doubled:
    // 34 * 16 * 2 = 1088. It also has one more flag to skip.
    const std::uint32_t fields = reader.flag() ? 1 : 2;
    height *= fields;
    reader.skip(static_cast<int>(fields)); // adaptive fields if there are any, direct 8x8
    if (reader.flag()) {
        // Both edges are added, so it does not matter which of the two calls runs first.
        const auto bothEdges = [&reader] { return reader.unsignedCode() + reader.unsignedCode(); };
        width -= (chroma == kChroma420 || chroma == kChroma422 ? 2 : 1) * bothEdges();
        // Cropping is counted in chroma samples, and in rows of both fields. With 4:2:0 and no
        // fields, a bottom edge of 4 removes 2 * 1 * 4 = 8 rows: 1088 becomes 1080.
        height -= (chroma == kChroma420 ? 2 : 1) * fields * bothEdges();
    }
    if (reader.flag())
        readTiming(reader, found.rate);

    if (reader.failed())
        return false;
    found.width = width;
    found.height = height;
    return true;
}

bool Mpeg4_Analyse(ByteView data, StreamProperties& found)
{
    using mpeg4::Outcome;
    while (true) {
        BitReader reader(data);
        const Outcome outcome = mpeg4::readElement(reader, found);
        if (outcome != Outcome::GoOn || reader.failed())
            return outcome == Outcome::Found;
        // The next element begins on a byte boundary, so a partly read byte counts as used. Each
        // round takes at least the four bytes of a code or fails, which ends the loop.
        data = data.from(reader.bytesTouched());
    }
}

} // namespace vidro
