/*
 * Turns recordings into AVI files and pictures into BMP files, and checks the results byte by byte
 * or against ffmpeg. The AVI files come from three sides: a conversion in the background that
 * reports its progress, a playing port that records its input, and the writer's own functions.
 * Each output goes to a folder of the fixture or to /dev/full, the Linux device on which every
 * write fails for lack of space. A recording or conversion has to end before its file is read.
 */
#include "TestPort.h"
#include "VidroAvi.h"
#include "VidroParser.h"

#include <filesystem>

using clips::Clip;
using clips::little;
using testing::ElementsAre;

namespace {

class Export : public testing::Test {
protected:
    // Returns the reports of progress, up to the last one.
    std::vector<long> convert(const Bytes& recording)
    {
        struct Reports {
            std::vector<long> done;
            std::atomic<bool> ended{false};
        } reports;
        const ConvertProgressCallBack note = [](long done, long total, unsigned long user) {
            // NOLINTNEXTLINE(performance-no-int-to-ptr): the callback's convention
            auto& to = *reinterpret_cast<Reports*>(user);
            to.done.push_back(done);
            // This is set after the report is stored: the waiting thread reads the vector only
            // once it sees the flag, so the atomic also publishes the reports. A negative count
            // ends the wait as well, since a failed conversion never reaches its total.
            to.ended = done == total || done < 0;
        };
        const auto user = reinterpret_cast<unsigned long>(&reports);
        EXPECT_TRUE(VIDRO_ConvertFile(m_folder.write("source", recording).c_str(), m_avi.c_str(), 2, note, user)
                    && eventually([&] { return reports.ended.load(); }));
        return reports.done;
    }

    clips::Folder m_folder;
    std::string m_avi = m_folder.path("clip.avi");
};

TEST_F(Export, FfmpegAndThePlayerReadOurAviAsTheSamePicturesAndSound)
{
    for (const bool h265 : {false, true}) {
        SCOPED_TRACE(h265);
        Clip clip = clips::encode({h265, 176, 144, 25, 60, 25, 2, 1000});
        clip.withSound = true;
        const Sums expected = clip.pictureSums();
        const Bytes recording = framed(clip);
        const std::vector<long> progress = convert(recording);
        // More than one report is needed to tell the first, at 102400 bytes, from the last, which
        // must equal the length of the recording.
        ASSERT_GT(progress.size(), 1U);
        EXPECT_EQ(progress.front(), 102400);
        EXPECT_EQ(progress.back(), static_cast<long>(recording.size()));

        Bytes coded;
        for (std::size_t frame = 0; frame < 60; ++frame)
            coded = coded + clips::soundOf(frame);
        // The reference sound comes from ffmpeg decoding the same A-law bytes, so the samples in
        // the AVI and those the port plays are both held against a foreign decoder.
        const Bytes sound = clips::ffmpeg("-f alaw -i " + m_folder.write("sound", coded) + " -f s16le -");
        EXPECT_EQ(clips::pictureSumsOf(m_avi), expected);
        EXPECT_EQ(clips::ffmpeg("-i " + m_avi + " -f s16le -"), sound);

        TestPort port;
        port.unpaced();
        port.openIndexedFile(clips::readFile(m_avi));
        EXPECT_EQ(VIDRO_GetFileTotalFrames(port), 60U);
        ASSERT_TRUE(VIDRO_PlaySound(port) && VIDRO_Play(port, nullptr));
        EXPECT_EQ(port.waitForFileEnd(), expected);
        EXPECT_EQ(port.seen().sound, sound);

        ASSERT_TRUE(VIDRO_Stop(port) && VIDRO_AdjustFluency(port, 4) && VIDRO_Play(port, nullptr)
                    && VIDRO_Pause(port, 1));
        EXPECT_EQ(port.pictureAfter([&] { return VIDRO_SetCurrentFrameNum(port, 57); }).sum, expected[57]);
        // Frame 57 at 25 a second lies 2.28 seconds in, which counts as 2 whole seconds.
        EXPECT_EQ(VIDRO_GetCurTimeStamp(port), static_cast<unsigned long>(clip.start + 2));
    }
}

TEST_F(Export, AConversionThatCannotBeginLeavesTheDestinationAlone)
{
    const Clip clip = clips::encode({false, 176, 144, 25, 10, 5});
    const Bytes recording = framed(clip);
    // The destination starts as a valid recording, so that using it as the source, directly or
    // through the link, can fail only because both are one file. Reading it back after each
    // attempt shows that it was not truncated before the refusal.
    clips::writeFile(m_avi, recording);
    std::filesystem::create_symlink(m_avi, m_folder.path("link"));

    std::vector<std::string> sources{m_folder.path("missing"), m_avi, m_folder.path("link")};
    for (const auto& [name, framing] : clips::kFramings) {
        if (framing != clips::Framing::Fx)
            sources.push_back(m_folder.write(name, framed(clip, framing)));
    }
    for (const std::string& source : sources) {
        EXPECT_FALSE(VIDRO_ConvertFile(source.c_str(), m_avi.c_str(), 2, nullptr, 0)) << source;
        EXPECT_EQ(clips::readFile(m_avi), recording);
    }
}

TEST_F(Export, AFullDiskIsNotReportedAsTheEnd)
{
    m_avi = "/dev/full";
    // Opening the device works, so the conversion does begin. The failure of its writes must then
    // show as -1 in the last report instead of the full length.
    EXPECT_EQ(convert(framed(clips::encode())).back(), -1);
}

TEST_F(Export, APlayingPortRecordsRawBytesOrAnAvi)
{
    const Clip clip = clips::encode({false, 176, 144, 25, 15, 5});
    std::string raw = m_folder.path("raw");
    TestPort port;
    port.unpaced();
    port.playStream();
    // Neither failed start may leave a recording behind that would block the real one below.
    EXPECT_FALSE(VIDRO_StartDataRecord(port, m_folder.path("no/such").data(), VIDRO_RECORD_AVI));
    EXPECT_FALSE(VIDRO_StartDataRecord(port, m_folder.path("no/such").data(), VIDRO_RECORD_RAW));
    ASSERT_TRUE(VIDRO_StartDataRecord(port, raw.data(), VIDRO_RECORD_RAW));
    for (std::size_t frame = 0; frame < 15; ++frame) {
        // The AVI starts between key frames 0 and 5 and can be decoded only from a key frame, so
        // its pictures begin at 5. The raw recording began before the first input and runs on
        // beside it, with every byte.
        if (frame == 2) {
            ASSERT_TRUE(VIDRO_StartDataRecord(port, m_avi.data(), VIDRO_RECORD_AVI));
        }
        port.input(framed(clip, frame));
        port.waitForPictures(frame + 1);
    }
    // Stopping the port also finishes both recordings; only then are the files complete.
    ASSERT_TRUE(VIDRO_Stop(port));
    EXPECT_EQ(clips::readFile(raw), framed(clip));
    EXPECT_EQ(clips::pictureSumsOf(m_avi), slice(clip.pictureSums(), 5));
}

TEST_F(Export, ARecordingOnAFullDiskFailsWhenItIsStopped)
{
    const Bytes stream = framed(clips::encode({false, 176, 144, 25, 5, 5}));
    for (const long type : {VIDRO_RECORD_RAW, VIDRO_RECORD_AVI}) {
        for (std::string path : {m_avi, std::string("/dev/full")}) {
            TestPort port;
            port.unpaced();
            port.playStream();
            ASSERT_TRUE(VIDRO_StartDataRecord(port, path.data(), type));
            port.input(stream);
            port.waitForPictures(5);
            // The start succeeds on the full disk too, so stopping is where the lost data has to
            // be reported. The second stop succeeds either way, because the failed recording is
            // gone after the first.
            EXPECT_EQ(VIDRO_StopDataRecord(port), path == m_avi) << type;
            EXPECT_TRUE(VIDRO_StopDataRecord(port)) << "with nothing left to stop";
        }
    }
}

TEST_F(Export, TheWriterLaysOutItsChunksAndHeader)
{
    // The key frame has 16 bytes of header before its 1001 of data, the predicted one 8 before its
    // 500. Bytes 6 and 7 hold the size divided by 8: 44 and 36 mean 352x288.
    const Bytes key = Bytes{0, 0, 1, 0xFC, 2, 30, 44, 36, 1, 2, 3, 4} + little(1001, 4) + Bytes(1001, 9);
    const Bytes predicted = Bytes{0, 0, 1, 0xFD} + little(500, 4) + Bytes(500, 9);
    const auto information = [](int size) {
        return Bytes{0, 0, 1, 0xF9, 3, 0} + little(size - 8, 2) + Bytes(size - 8, 9);
    };
    const auto audio = [](std::uint8_t codec) {
        return Bytes{0, 0, 1, 0xFA, codec, 4} + little(2000, 2) + Bytes(2000, 9);
    };

    void* parser = H264_PARSER_Create(VIDRO_FRAMING_FX);
    void* writer = aviConv_init(m_avi.c_str());
    std::vector<int> results;
    for (Bytes frame : {predicted, audio(14), key, information(70), information(70), information(60), predicted,
                        audio(10), audio(9)}) {
        H264_PARSER_InputData(parser, frame.data(), static_cast<int>(frame.size()));
        results.push_back(
            aviConv_addFrame(writer, frame.data(), static_cast<int>(frame.size()), H264_PARSER_GetNextFrame(parser)));
    }
    // A predicted frame or sound before the first key frame is refused. Later, information frames
    // are accepted one after another, but a codec 9 that follows sound of codec 10 is not.
    EXPECT_THAT(results, ElementsAre(-1, -1, 0, 0, 0, 0, 0, 0, -1));
    ASSERT_EQ(aviConv_free(writer), 0);

    Bytes file = clips::readFile(m_avi);
    // The 2048 bytes up to the first chunk are followed by the key frame (8 + 1009), the predicted
    // frame (8 + 560), the sound (8 + 4000) and one padding byte that makes the sum even. The 560
    // are the last information frame, 60 bytes, plus the 500 of the picture; the two information
    // frames before it are not in the file. The sound doubles from 2000 bytes to 4000, as it is
    // kept with 16 bits.
    constexpr std::size_t end = 2048 + 1017 + 568 + 4008 + 1;
    ASSERT_EQ(file.size(), end + 8 + 48 + 16);
    const auto text = [](const std::string& letters) { return Bytes(letters.begin(), letters.end()); };
    // The offsets follow from the AVI layout. The picture rate is 29970 / 1000 for the announced
    // 30, and the sound rate 32000 / 2 = 16000 samples. JUNK fills the header: 328 + 8 + 1700 =
    // 2036, where the list begins, so that the first chunk lies at 2048. In the index, 16 is the
    // flag of a key frame and 4 its offset counted from the word movi.
    const std::map<std::size_t, Bytes> expected{
        {4, little(end + 48, 4)},
        {16, little(308, 4)},
        {48, little(2, 4)},
        {128, little(1000, 4) + little(29970, 4)},
        {268, little(2, 4) + little(32000, 4) + little(0, 4) + little(2000, 4)},
        {328, text("JUNK") + little(1700, 4)},
        {2036,
         text("LIST") + little(end - 2044, 4) + text("movi00dc") + little(1009, 4) + Bytes{0, 0, 0, 0xFD, 1, 2, 3, 4}},
        {2048 + 1017, text("00dc") + little(560, 4) + information(60)},
        {end - 1, text("0idx1") + little(48, 4) + text("00dc") + little(16, 4) + little(4, 4) + little(1009, 4)}};
    for (const auto& [offset, bytes] : expected)
        EXPECT_EQ(Bytes(&file[offset], &file[offset] + bytes.size()), bytes) << "at " << offset;

    H264_PARSER_Reset(parser, 0, VIDRO_FRAMING_UNKNOWN);
    H264_PARSER_InputData(parser, file.data(), static_cast<int>(file.size()));
    std::vector<std::int64_t> lengths;
    while (const H264_FRAME_INFO* frame = H264_PARSER_GetNextFrame(parser))
        lengths.push_back(frame->nFrameLength);
    // The information frame inside the second picture's chunk comes out on its own, with 60 - 8 =
    // 52 bytes, before the whole chunk of 560.
    EXPECT_THAT(lengths, ElementsAre(1009, 52, 560, 4000));
    H264_PARSER_Destroy(parser);

    // Without a single frame, finishing fails and the file keeps the zeros that were written as
    // room for the header. The earlier file is overwritten all the same.
    EXPECT_EQ(aviConv_free(aviConv_init(m_avi.c_str())), -1);
    EXPECT_EQ(clips::readFile(m_avi), Bytes(2048));
}

TEST_F(Export, FfmpegReadsOurBmpAsTheSamePictureAndFieldsAreStretched)
{
    struct Case {
        long width, height, expectedWidth, expectedHeight;
    };
    for (const Case& size :
         {Case{352, 288, 352, 288}, {704, 288, 704, 576}, {352, 576, 704, 576}, {640, 480, 640, 480}}) {
        const std::string wanted = std::to_string(size.width) + 'x' + std::to_string(size.height);
        SCOPED_TRACE(wanted);
        Bytes yuv =
            clips::ffmpeg("-f lavfi -i testsrc2=size=" + wanted + " -frames:v 1 -pix_fmt yuv420p -f rawvideo -");
        std::string path = m_folder.path("picture.bmp");
        ASSERT_TRUE(VIDRO_ConvertToBmpFile(yuv.data(), 1, size.width, size.height, path.data(), nullptr));

        const Bytes ours = clips::ffmpeg("-i " + path + " -pix_fmt bgr24 -f rawvideo -");
        const Bytes theirs = clips::ffmpeg("-f rawvideo -s " + wanted + " -i " + m_folder.write("yuv", yuv)
                                           + " -pix_fmt bgr24 -f rawvideo -");
        ASSERT_EQ(static_cast<long>(ours.size()), 3 * size.expectedWidth * size.expectedHeight);
        int worst = 0;
        for (long i = 0; i < static_cast<long>(ours.size()); ++i) {
            // This maps a pixel of our picture back to its source by dropping the fraction: for
            // 704x288 stretched to 576 rows, rows 100 and 101 both come from row 50.
            const long row = i / 3 / size.expectedWidth * size.height / size.expectedHeight;
            const long column = i / 3 % size.expectedWidth * size.width / size.expectedWidth;
            worst = std::max(worst, std::abs(ours[i] - theirs[3 * (row * size.width + column) + i % 3]));
        }
        // Both sides convert from YUV with their own rounding, so a difference of up to 3 is
        // accepted.
        EXPECT_LE(worst, 3);
    }
}

TEST_F(Export, ASnapshotIsTheSameInAFileAndInMemory)
{
    TestPort port;
    port.playStream();
    std::string path = m_folder.path("snapshot.bmp");
    EXPECT_FALSE(VIDRO_CatchPic(port, path.data(), 0)) << "nothing was shown yet";
    port.input(framed(clips::encode({false, 352, 288, 25, 1, 1})));
    port.waitForPictures(1);
    // Both calls must fail: the first for its format 1, the second because the disk is full.
    EXPECT_FALSE(VIDRO_CatchPic(port, path.data(), 1) || VIDRO_CatchPic(port, std::string("/dev/full").data(), 0));
    ASSERT_TRUE(VIDRO_CatchPic(port, path.data(), 0));

    // 352 * 288 pixels of 3 bytes plus 54 of BMP headers make 304182. A buffer one byte shorter
    // gets 0 instead of a cut picture.
    Bytes image(304182);
    long side = 0;
    EXPECT_EQ(VIDRO_CatchPicBuf(port, reinterpret_cast<char*>(image.data()), 304181, &side, &side, 0), 0);
    EXPECT_EQ(VIDRO_CatchPicBuf(port, reinterpret_cast<char*>(image.data()), 304182, &side, &side, 0), 304182);
    EXPECT_EQ(image, clips::readFile(path));
}

} // namespace
