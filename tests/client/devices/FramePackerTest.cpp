/*
 * Feeds video units to a FramePacker one by one and compares the payloads of the frames that come
 * out. One test takes a single packer through an ordered run of H.264 units, and the other gives
 * randomly damaged units to a packer for each codec.
 */
#include "devices/common/FramePacker.h"

#include <gmock/gmock.h>

#include <random>

namespace halden {
namespace {

// A 160x120 picture's sets, and the first bytes of its slices.
const QByteArray kSequenceSet = QByteArray::fromHex("000000016742c00bda0a11f970110000030001000003003200f14a6a");
const QByteArray kPictureSet = QByteArray::fromHex("0000000168ce0fc8");
const QByteArray kSecondPictureSet = QByteArray::fromHex("00000001685383f2");
const QByteArray kKeySlice = QByteArray::fromHex("00000001658884");
const QByteArray kSlice = QByteArray::fromHex("00000001419a20");

// The payload; empty when there is no frame.
QByteArray pack(FramePacker& packer, const QByteArray& unit)
{
    const auto frame =
        packer.video({reinterpret_cast<const std::uint8_t*>(unit.data()), std::size_t(unit.size())}, 0, 25);
    if (!frame)
        return {};
    // Cuts off the header in front of the payload, 16 bytes for a key frame and 8 for others.
    return QByteArray(reinterpret_cast<const char*>(frame->data), int(frame->size))
        .mid(frame->kind == Frame::Kind::Key ? 16 : 8);
}

TEST(FramePacker, StartsAtAKeyFrameThatHasItsSetsAndRepeatsThemAll)
{
    FramePacker packer;
    // The order matters, because the packer remembers sets from earlier units: the last step
    // brings one set and gets all three back.
    const std::pair<QByteArray, QByteArray> steps[] = {
        {kSlice, {}},
        {kKeySlice, {}},
        {kSequenceSet + kPictureSet, {}},
        {kSlice, {}},
        {kKeySlice, kSequenceSet + kPictureSet + kKeySlice},
        {kSecondPictureSet + kSlice, kSecondPictureSet + kSlice},
        {kSequenceSet + kKeySlice, kSequenceSet + kPictureSet + kSecondPictureSet + kKeySlice},
    };
    for (const auto& [unit, payload] : steps)
        EXPECT_EQ(pack(packer, unit).toHex().toStdString(), payload.toHex().toStdString());
}

TEST(FramePacker, SurvivesDamagedUnits)
{
    // Seeded by default, so each run sees the same damage.
    std::mt19937 random;
    for (const VideoCodec codec : {VideoCodec::H264, VideoCodec::H265}) {
        FramePacker packer(codec);
        for (int round = 0; round < 2000; ++round) {
            QByteArray unit = kSequenceSet + kPictureSet + kKeySlice;
            for (int flips = 0; flips < 3; ++flips)
                unit[int(random() % unit.size())] = char(random());
            // The undamaged length is 43 bytes, so the new length is drawn from 0 to 50. Zero
            // gives an empty unit, and 43 or more leaves it whole.
            unit.truncate(int(random() % (unit.size() + 8)));
            EXPECT_LT(pack(packer, unit).size(), 64 * 1024);
        }
    }
}

} // namespace
} // namespace halden
