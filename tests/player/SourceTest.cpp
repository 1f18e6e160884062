/*
 * Checks how recordings are recognised, surveyed and indexed, and how the ring buffer behaves. The
 * fixture writes bytes to a file, recognises its type, creates the matching operator and lets it
 * fill in the header, after which a test may ask for the full walk that builds the index. That
 * walk adds an entry for the key frames it accepts and a closing one with the total number of
 * frames. Look-ups in a finished index are tested on entries made by hand.
 */
#include "clips/Framings.h"
#include "source/IFileOperator.h"
#include "source/RingBuffer.h"

using namespace vidro;
using clips::little;
using clips::operator+; // NOLINT(misc-unused-using-decls)
using testing::ElementsAre;

namespace {

constexpr std::time_t kNoon = 1495713600;

Bytes noise(std::size_t size)
{
    return Bytes(size, 0x55); // NOLINT(modernize-return-braced-init-list)
}

// The body follows only the low 24 bits of the length. With 0x01000064 the header claims over 16
// million bytes and 100 are written.
Bytes key(int second, std::uint32_t length = 100, std::uint8_t rate = 25)
{
    return Bytes{0, 0, 1, 0xFC, 2, rate, 44, 36} + little(media::toDateTime(kNoon + second).packed, 4)
           + little(length, 4) + noise(length & 0xFFFFFF);
}

// The body is 100 bytes whatever the length says, so a true frame takes 108 bytes.
Bytes predicted(int count, std::uint32_t length = 100)
{
    Bytes frames;
    while (count-- > 0)
        frames = std::move(frames) + Bytes{0, 0, 1, 0xFD} + little(length, 4) + noise(100);
    return frames;
}

class Recording : public testing::Test {
protected:
    FileSurvey open(const Bytes& bytes)
    {
        EXPECT_TRUE(m_file.open(m_folder.write("recording", bytes).c_str()));
        FileSurvey survey{recogniseFile(m_file), m_file.size(), {}};
        m_operator = IFileOperator::create(survey.header.nFileType, m_file);
        m_operator->GetFileInfo(survey.header);
        return survey;
    }

    // Empty when the walk fails.
    std::vector<std::uint64_t> keyFrameNumbers(const Bytes& bytes)
    {
        FileSurvey survey = open(bytes);
        std::vector<std::uint64_t> numbers;
        if (m_operator->CreateIndex(survey)) {
            for (const _INDEX_INFO& entry : survey.entries)
                numbers.push_back(entry.nFrameNum);
        }
        return numbers;
    }

    clips::Folder m_folder;
    InputFile m_file;
    // Declared after the file it works on, so it is destroyed before it.
    std::unique_ptr<IFileOperator> m_operator;
};

TEST_F(Recording, ItsTypeAndDataStartComeFromTheFirstMarks)
{
    const Bytes oldAudio{0, 0, 1, 0xF0};
    // Old sound in front of the first key frame moves the data start to itself without deciding
    // the type. A mark that comes after 2 MiB of noise is not found.
    const std::vector<std::tuple<Bytes, FileType, std::uint64_t>> cases{
        {noise(9) + key(0), FxFile, 9},
        {noise(40) + oldAudio + noise(56) + key(0), FxFile, 40},
        {noise(3) + Bytes{0, 0, 1, 0xF2}, F2File, 3},
        {noise(3) + Bytes{'R', 'I', 'F', 'F'}, AviFile, 0},
        {noise(3) + oldAudio + Bytes{'R', 'I', 'F', 'F'}, AviFile, 3},
        {noise(99) + Bytes{0, 0, 1, 0xB6}, AsfFile, 0},
        {noise(5) + Bytes{'J', 'F', 'A', 'V'}, DhavFile, 5},
        {noise(std::size_t{2} << 20) + key(0), UnknownFile, 0}};
    for (const auto& [bytes, type, start] : cases) {
        const REF_VALUE_HEADER header = open(bytes).header;
        EXPECT_EQ(std::pair(header.nFileType, header.nDataStart), std::pair(std::uint64_t{type}, start));
    }
}

TEST_F(Recording, TheFxWalkCountsFromTheFirstKeyFrameAndPassesOverNoise)
{
    const Bytes information = Bytes{0, 0, 1, 0xF9, 0, 0, 20, 0} + noise(20);
    // Frames before the first key frame do not count, nor does the information record. 1 + 4
    // frames put the second key frame at 5, and the closing entry holds the total of 7.
    EXPECT_THAT(keyFrameNumbers(predicted(10) + key(0) + predicted(4) + key(1) + information + predicted(1)),
                ElementsAre(0, 5, 7));
    // With its 16-byte header the first frame is exactly 1 MiB. The second is one byte more: it
    // counts as a frame but gets no entry.
    EXPECT_THAT(keyFrameNumbers(key(0, 1048560) + key(1, 1048561) + key(2) + predicted(10)), ElementsAre(0, 2, 13));
    EXPECT_THAT(keyFrameNumbers(key(0) + predicted(1, 0xFFFFFFFE) + noise(2000) + predicted(10)), ElementsAre(0, 11));
    // Reading only the low 24 bits would make this a good frame of 100 bytes.
    EXPECT_THAT(keyFrameNumbers(key(0, 0x01000064) + predicted(20)), ElementsAre());
    EXPECT_THAT(keyFrameNumbers(key(0, 100, 0) + predicted(20)), ElementsAre());

    FileSurvey survey = open(key(0));
    // Ending the walk before it starts makes it fail.
    m_operator->EndCreateIndex();
    EXPECT_FALSE(m_operator->CreateIndex(survey));
}

TEST_F(Recording, TheQuickLookEstimatesAndTheWalkCorrects)
{
    const Bytes frames = key(0) + predicted(99) + key(57) + predicted(60);
    FileSurvey survey = open(frames + noise(1000));
    // The estimate comes from the dates alone: seconds 0 to 57 are 58 seconds of 25 frames, though
    // the file has 161.
    EXPECT_EQ(survey.header.nTotalFrames, 58U * 25);

    ASSERT_TRUE(m_operator->CreateIndex(survey));
    EXPECT_EQ(survey.header.nTotalFrames, 161U);
    // The noise at the end is not part of the last frame.
    EXPECT_EQ(survey.entries.back().nFilePos, frames.size());
    // The last key frame is at 57 s, and the 61 frames from it on last 2.44 s, of which two whole
    // seconds count.
    EXPECT_EQ(GetTimeInterVal(survey.header.nEndTime, survey.header.nStartTime), 59U);
    // Frame numbers start at 0, so frame 2 ends after the key frame of 116 bytes and two predicted
    // ones. 161 is one past the last.
    EXPECT_EQ(m_operator->GetFrameEndPos({0, 0, 0}, 2), 116 + 2 * 108);
    EXPECT_EQ(m_operator->GetFrameEndPos({0, 0, 0}, 161), std::nullopt);
}

TEST(KeyFrameIndex, ItsOwnDatesCountFromOneAndMeanTheSameMoment)
{
    const _DATETIME beforeMidnight = media::pack({2017, 12, 31, 23, 59, 58});
    // The result stays in the old minute as second 60 instead of moving on to the next year, and
    // the interval must still come out as 2.
    const _DATETIME later = indexDateAfter(beforeMidnight, 2);
    EXPECT_THAT(media::unpack(later), testing::FieldsAre(2017, 12, 31, 23, 59, 60));
    EXPECT_EQ(GetTimeInterVal(later, beforeMidnight), 2U);
}

TEST(KeyFrameIndex, LookUpsHoldWhereTheClockWasSetBack)
{
    std::vector<_INDEX_INFO> entries;
    for (const int second : {0, 4, 8, 2, 10, 12})
        entries.push_back({0, 0, 100 * entries.size(), 25, media::toDateTime(kNoon + second)});
    const KeyFrameIndex index({entries.front().nDateTime, entries.back().nDateTime, 500}, entries);

    // The last entry that is not later than the time wins: at 9 s that is entry 3, set back to 2
    // s, because entry 4 is at 10 s.
    for (const auto& [milliseconds, entry] : {std::pair{0, 0U}, {3999, 0U}, {4000, 1U}, {9000, 3U}, {99000, 5U}})
        EXPECT_EQ(index.entryOfTime(milliseconds), entry) << milliseconds;
    // Frame 175 is three quarters of the way from 4 s to 8 s, so 7. After frame 200 the clock goes
    // back, so frame 250 stays at 8.
    for (const auto& [frame, seconds] : {std::pair{0, 0U}, {175, 7U}, {250, 8U}, {500, 12U}})
        EXPECT_EQ(index.secondsAtFrame(frame), seconds) << frame;
}

TEST(RingBuffer, RefusesWhatDoesNotFitAndWrapsAround)
{
    RingBuffer ring;
    ASSERT_TRUE(ring.allocate(6) && ring.write(Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(ring.write(Bytes{7}));
    Bytes read(6);
    ASSERT_EQ(ring.read(read.data(), 2), 2U);
    // Two bytes are free and three are offered: a write goes in whole or not at all.
    EXPECT_FALSE(ring.write(Bytes{7, 8, 9}));
    ASSERT_TRUE(ring.write(Bytes{7, 8}));
    // Asking for more than is there gives the 6 unread bytes, in order across the wrap.
    EXPECT_EQ(ring.read(read.data(), 99), 6U);
    EXPECT_THAT(read, ElementsAre(3, 4, 5, 6, 7, 8));
    EXPECT_EQ(ring.unread(), 0U);
}

} // namespace
