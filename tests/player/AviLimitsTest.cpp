/*
 * Writes a short H.264 clip into an AVI file under tight limits and checks what lands on disk. A
 * test hands its limits to the fixture, which feeds the writer one framed picture after another,
 * finishes it and counts the frames it took. The tests then read the finished file back, as bytes
 * or as picture checksums.
 */
#include "clips/Framings.h"
#include "export/AviWriter.h"

using namespace vidro;

namespace {

class AviLimitsTest : public testing::Test {
protected:
    // Returns how many frames were taken.
    std::size_t write(AviLimits limits)
    {
        AviWriter writer(limits);
        EXPECT_TRUE(writer.create(m_path));
        std::size_t taken = 0;
        for (std::size_t frame = 0; frame < m_clip.frames.size(); ++frame) {
            H264_FRAME_INFO info{};
            info.nType = VIDRO_FRAME_VIDEO;
            info.nSubType = m_clip.frames[frame].key ? VIDRO_VIDEO_KEY : VIDRO_VIDEO_PREDICTED;
            taken += writer.addFrame(framed(m_clip, frame), info) ? 1 : 0;
        }
        EXPECT_TRUE(writer.finish());
        EXPECT_FALSE(writer.finish());
        return taken;
    }

    const clips::Clip m_clip = clips::encode({false, 176, 144, 25, 20, 5});
    const clips::Folder m_folder;
    const std::string m_path = m_folder.path("clip.avi");
};

TEST_F(AviLimitsTest, ASideFileMakesNoDifferenceEvenIfAnOldOneIsThere)
{
    m_folder.write("clip.avi.idx", Bytes(64, 0xEE));
    write({});
    const Bytes fromMemory = clips::readFile(m_path);
    write({6});
    EXPECT_EQ(clips::readFile(m_path), fromMemory);
    // With 6 as the first limit, the 20 frames leave 3 * 6 = 18 entries of 16 bytes in the side
    // file. A size of exactly 288 also shows that the 64 old bytes are gone.
    EXPECT_EQ(clips::readFile(m_path + ".idx").size(), 18U * 16);
}

TEST_F(AviLimitsTest, AFileAtItsLimitTakesNoMoreAndIsStillFinished)
{
    const std::size_t limit = framed(m_clip).size() / 2;
    const std::size_t taken = write({300000, limit});
    EXPECT_LE(clips::readFile(m_path).size(), limit);
    auto expected = m_clip.pictureSums();
    expected.resize(taken);
    EXPECT_GT(taken, 3U);
    EXPECT_EQ(clips::pictureSumsOf(m_path), expected);
}

} // namespace
