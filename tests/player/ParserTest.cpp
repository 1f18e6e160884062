/*
 * Drives the H.264 parser's C interface with hand-built streams and checks the records that come
 * back. Builder functions put together the bytes of single frames, and a wrapper feeds them in
 * chunks, fetches records until none is left and copies each payload. A helper then pulls one
 * field out of all the frames, so that a test can compare a whole column at once. Each chunk must
 * be drained before the next goes in, because records may point into the chunk and unfetched ones
 * do not outlast the next input.
 */
#include "VidroParser.h"
#include "clips/Framings.h"

using clips::Bytes;
using clips::Framing;
using clips::little;
using clips::operator+; // NOLINT(misc-unused-using-decls)
using testing::ElementsAre;

namespace {

constexpr std::time_t kNoon = 1495713600;

// The record's own pContent points into memory that a later input may reuse, so the payload is
// copied while it is still valid.
struct Frame : H264_FRAME_INFO {
    Bytes payload;
};
using Frames = std::vector<Frame>;

class Parser {
public:
    // The default buffer of 1 MiB holds every frame used here. Tests of the size limit pass a
    // smaller one.
    explicit Parser(int type = VIDRO_FRAMING_UNKNOWN, int bufferSize = 1 << 20)
        : m_handle(H264_PARSER_CreateEx(type, bufferSize), H264_PARSER_Destroy)
    {
    }

    // Lets the wrapper be handed straight to the C functions, which take a bare void*.
    operator void*() const { return m_handle.get(); }
    int type() const { return H264_PARSER_GetStreamType(*this); }
    // The chunk is kept in a member because records can point into it. The next call replaces it,
    // and with it the memory behind those records.
    int input(Bytes chunk)
    {
        m_chunk = std::move(chunk);
        return H264_PARSER_InputData(*this, m_chunk.data(), static_cast<int>(m_chunk.size()));
    }

    // All frames but the empty records that stand for the pieces of a program stream.
    Frames parse(const Bytes& bytes, std::size_t chunkSize = SIZE_MAX / 2)
    {
        Frames frames;
        // The default chunk size is half of SIZE_MAX so that `at + chunkSize` cannot overflow. The
        // first pass then takes everything and the second ends the loop.
        for (std::size_t at = 0; at < bytes.size(); at += chunkSize) {
            input({&bytes[at], bytes.data() + std::min(at + chunkSize, bytes.size())});
            while (const H264_FRAME_INFO* frame = H264_PARSER_GetNextFrame(*this)) {
                expectInsideItsBuffer(*frame);
                // Damaged frames have a length of 0 as well, but their type is not information, so
                // they stay in the result with an empty payload.
                if (frame->nType != VIDRO_FRAME_INFORMATION || frame->nLength != 0)
                    frames.push_back({*frame, {frame->pContent, frame->pContent + frame->nFrameLength}});
            }
        }
        return frames;
    }

private:
    // A record that begins in the chunk ends in it: whoever takes the record reads its whole length.
    void expectInsideItsBuffer(const H264_FRAME_INFO& frame) const
    {
        const std::uint8_t* const begin = m_chunk.data();
        const std::uint8_t* const end = begin + m_chunk.size();
        // A frame pieced together from several chunks has its header outside this one, so the
        // bound is checked only for headers that lie in it.
        if (frame.pHeader >= begin && frame.pHeader < end) {
            EXPECT_LE(frame.nLength, end - frame.pHeader) << "a record reaches past the end of its chunk";
        }
    }

    std::unique_ptr<void, int (*)(void*)> m_handle;
    Bytes m_chunk;
};

// Widening to 64 bits lets fields of different integer types share one helper. The pointer is to a
// member of the base, which is the type that `&Frame::nType` has.
template <typename Field>
std::vector<std::int64_t> each(const Frames& frames, Field H264_FRAME_INFO::*field)
{
    std::vector<std::int64_t> values;
    for (const Frame& frame : frames)
        values.push_back(frame.*field);
    return values;
}

// The packed date is in local time, so the bytes depend on the time zone in force.
Bytes date(std::time_t time = kNoon)
{
    return little(media::toDateTime(time).packed, 4);
}

// The filler holds no 0, 0, 1, so no frame mark can turn up inside a body. Braces would make a
// list of two bytes instead of `size` copies.
Bytes body(std::size_t size = 20)
{
    return Bytes(size, 0x55); // NOLINT(modernize-return-braced-init-list)
}

// A header of 16 bytes: mark, format, date, a length in three bytes and the sequence number. Width
// and height are stored in units of eight, so 44 and 36 mean 352 x 288.
Bytes fxKey(const Bytes& format = {2, 25, 44, 36}, std::uint8_t sequence = 0, std::uint8_t code = 0xFC)
{
    return Bytes{0, 0, 1, code} + format + date() + little(20, 3) + Bytes{sequence} + body();
}

// The header takes 8 bytes, so a payload of 100 makes a frame of 108.
Bytes fxPredicted(std::uint8_t sequence = 0, std::size_t size = 20)
{
    return Bytes{0, 0, 1, 0xFD} + little(size, 3) + Bytes{sequence} + body(size);
}

Bytes fxAudio()
{
    return Bytes{0, 0, 1, 0xFA, 7, 9, 20, 0} + body();
}

// The 32-bit word packs width and height in eighths from bits 0 and 10, the rate from bit 20 and
// the codec from bit 26. The counter is in milliseconds and starts again at 60000.
Bytes exKey(int counter, int rate = 25)
{
    return Bytes{0, 0, 1, 0xEC, 3, 77} + little(counter, 2) + little(44 | 36 << 10 | rate << 20 | 2 << 26, 4) + date()
           + little(20, 4) + body();
}

// The length is written as given while the body stays at 20 bytes, so a test can claim a length
// that is not there.
Bytes exPredicted(int counter, std::uint32_t length = 20)
{
    return Bytes{0, 0, 1, 0xED, 0, 0} + little(counter, 2) + little(length, 4) + body();
}

// Sequence number 99 lets a predicted frame numbered 100 follow without a gap.
Bytes dhavKey(const Bytes& blocks = {0x80, 0, 45, 36, 0x81, 0, 2, 25})
{
    return clips::dhavFrame(0xFD, 0, 99, kNoon, blocks, body());
}

TEST(Parser, EachFramingGivesTheSameFramesWhateverTheChunks)
{
    clips::Clip clip = clips::encode({false, 176, 144, 25, 12, 5});
    clip.withSound = true;
    const std::map<Framing, int> types{
        {Framing::Fx, 4}, {Framing::Ex, 10}, {Framing::OldFd, 11}, {Framing::Dhav, 8}, {Framing::ProgramStream, 7}};
    for (const auto& [name, framing] : clips::kFramings) {
        // Chunks of 1 to 3 bytes split the marks themselves, 15 to 17 fall on either side of a
        // 16-byte header, and the last size takes the stream in one go.
        for (const std::size_t chunkSize : {1, 2, 3, 15, 16, 17, 333, 4096, 1000000}) {
            SCOPED_TRACE(testing::Message() << name << " in chunks of " << chunkSize);
            Parser parser;
            const Frames frames = parser.parse(body(7) + framed(clip, framing), chunkSize);
            EXPECT_EQ(parser.type(), types.at(framing));
            ASSERT_EQ(frames.size(), 24U);
            for (std::size_t i = 0; i < 12; ++i) {
                ASSERT_EQ(frames[2 * i].payload, clip.frames[i].data);
                ASSERT_EQ(frames[2 * i].nSubType == VIDRO_VIDEO_KEY, clip.frames[i].key);
                ASSERT_EQ(frames[2 * i + 1].payload, clips::soundOf(i));
            }
            // Pictures and sounds alternate, so record 10 is picture 5 and record 1 is the first
            // sound.
            const Frame& key = frames[10];
            EXPECT_THAT((std::array{key.nEncodeType, key.nWidth, key.nHeight, key.nFrameRate}),
                        ElementsAre(2, 176, 144, 25));
            const Frame& sound = frames[1];
            EXPECT_THAT((std::array{sound.nType, sound.nEncodeType, sound.nChannels, sound.nBitsPerSample,
                                    sound.nSamplesPerSecond}),
                        ElementsAre(2, 14, 1, 16, 8000));
        }
    }
}

TEST(Parser, RecognisesTheStrongestMark)
{
    Bytes badChecksum = dhavKey();
    ++badChecksum[23];
    const Bytes avi{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
    // Type 0 stands for nothing recognised. A width byte of 19 gives 152 pixels and is refused, as
    // is a rate of 0. A key frame of the Fx kind wins over a Dhav frame before it, but not over
    // the AVI header.
    const std::vector<std::pair<Bytes, int>> cases{
        {body(100), 0}, {badChecksum, 0},         {fxKey({2, 25, 19, 36}), 0}, {fxKey({2, 0, 44, 36}), 0},
        {fxAudio(), 6}, {dhavKey() + fxKey(), 4}, {avi + fxKey(), 12},         {fxAudio() + exPredicted(1), 10},
    };
    for (const auto& [bytes, type] : cases) {
        Parser parser;
        EXPECT_EQ(parser.input(bytes), type == 0 ? -1 : 0);
        EXPECT_EQ(parser.type(), type);
    }

    // Sound alone settles on type 6 only for the time being, and the key frame moves it to 4. The
    // sound was not fetched before the second input, so it is missing from the result.
    Parser parser;
    parser.input(fxAudio());
    EXPECT_THAT(each(parser.parse(fxKey()), &Frame::nType), ElementsAre(VIDRO_FRAME_VIDEO));
    EXPECT_EQ(parser.type(), 4);
}

// The predicted frame has 108 bytes: 50 arrive while the type is still 6, and 58 come with the key
// frame that changes it to 4. The half already held must not be lost in that change.
TEST(Parser, AFrameBegunBeforeTheFirstKeyFrameSurvivesTheSettling)
{
    const Bytes predicted = fxPredicted(0, 100);
    Parser parser;
    EXPECT_THAT(each(parser.parse(fxAudio() + Bytes(predicted.begin(), predicted.begin() + 50)), &Frame::nType),
                ElementsAre(VIDRO_FRAME_AUDIO));
    EXPECT_EQ(parser.type(), 6);
    const Frames frames = parser.parse(Bytes(predicted.begin() + 50, predicted.end()) + fxKey());
    EXPECT_EQ(parser.type(), 4);
    EXPECT_THAT(each(frames, &Frame::nSubType), ElementsAre(VIDRO_VIDEO_PREDICTED, VIDRO_VIDEO_KEY));
    EXPECT_THAT(each(frames, &Frame::nFrameLength), ElementsAre(100, 20));
}

// The key frame starts at byte 28 + 52008 + 28 = 52064. It is found while the frames before it are
// parsed, so the type still ends up as 4.
TEST(Parser, AKeyFrameTooDeepInItsChunkForTheSnifferStillSettlesTheType)
{
    Parser parser;
    const Frames frames = parser.parse(fxAudio() + fxPredicted(0, 52000) + fxAudio() + fxKey() + fxPredicted());
    EXPECT_THAT(each(frames, &Frame::nType), ElementsAre(2, 1, 2, 1, 1));
    EXPECT_EQ(parser.type(), 4);
}

TEST(Parser, HandlesAreCreatedAndResetAsAsked)
{
    Parser parser(10);
    // The type asked for at creation is not reported yet. A reset to 10 answers -1 and still
    // leaves 10 set, while one to 4 answers 0.
    EXPECT_EQ(parser.type(), 0);
    EXPECT_EQ(H264_PARSER_Reset(parser, 0, 10), -1);
    EXPECT_EQ(parser.type(), 10);
    EXPECT_EQ(H264_PARSER_Reset(parser, 0, 4), 0);

    const Bytes frame = fxPredicted();
    // Flag 2 keeps the 12 bytes already taken in, so the other 16 complete the frame. Flag 1 drops
    // them, and the rest alone gives nothing.
    for (const int flag : {2, 1}) {
        parser.input({frame.begin(), frame.begin() + 12});
        EXPECT_EQ(H264_PARSER_Reset(parser, flag, 0), 0);
        EXPECT_EQ(parser.parse({frame.begin() + 12, frame.end()}).size(), flag == 2 ? 1U : 0U);
    }

    // The key frame left unfetched here is gone after the next input, so the first one returned is
    // that with rate 12. The search passes over the frames in between, and the predicted one after
    // it.
    parser.input(fxKey());
    parser.input(fxPredicted() + fxAudio() + fxKey({2, 12, 44, 36}) + fxPredicted());
    EXPECT_EQ(H264_PARSER_GetNextKeyFrame(parser)->nFrameRate, 12);
    EXPECT_EQ(H264_PARSER_GetNextKeyFrame(parser), nullptr);

    EXPECT_EQ(parser.input({}), -1);
    EXPECT_EQ(H264_PARSER_GetStreamType(nullptr), -1);
    EXPECT_EQ(H264_PARSER_GetNextFrame(nullptr), nullptr);
    EXPECT_EQ(H264_PARSER_Reset(nullptr, 0, 4), -1);
}

// With chunks of 80, the second completes the first frame at byte 108 and also brings 52 bytes of
// the second. Storing those must not touch the first payload, whose 0x11 filling would show it.
TEST(Parser, ACarryDoesNotOverwriteFramesNotYetFetched)
{
    Bytes first = fxPredicted(0, 100);
    std::fill(first.begin() + 8, first.end(), 0x11);
    const Frames frames = Parser(4).parse(first + fxPredicted(0, 100), 80);
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[0].payload, Bytes(100, 0x11));
}

TEST(Parser, DamagedAndOversizedFramesAreMarkedAndTheNextIsFound)
{
    // Only 17 of the 30 payload bytes are there before the next mark, so the frame is reported
    // with length 0 and parsing goes on at that mark.
    Bytes cut = fxPredicted(0, 30);
    cut.resize(25);
    EXPECT_THAT(each(Parser(4).parse(cut + fxPredicted()), &Frame::nFrameLength), ElementsAre(0, 20));

    // With a buffer of 400, a frame of 299 + 8 = 307 bytes passes and one of 308 is marked with
    // length 0.
    const Frames frames = Parser(4, 400).parse(fxPredicted(0, 299) + fxPredicted(0, 300) + fxPredicted(), 100);
    EXPECT_THAT(each(frames, &Frame::nLength), ElementsAre(307, 0, 28));
}

TEST(FxFraming, ReadsTheKeyHeaderAndDerivesTheRest)
{
    // The height byte 0xB4 is 180, times eight 1440. The width byte 0x40 gives only 512, so 2048
    // more must come from elsewhere in the header.
    Bytes stream = fxKey({0x13, 0x19, 0x40, 0xB4});
    for (int i = 0; i < 25; ++i)
        stream = stream + fxPredicted();
    const Frames frames = Parser().parse(stream + fxAudio() + fxKey({2, 25, 44, 36}, 0, 0xFE) + fxPredicted());
    ASSERT_EQ(frames.size(), 29U);
    EXPECT_THAT((std::array{frames[1].nEncodeType, frames[1].nWidth, frames[1].nHeight}), ElementsAre(5, 2560, 1440));
    // The two pointers are a range, which gives frames 24, 25 and 26. At 25 frames a second, frame
    // 25 is the first of the next second. The sound after it has the same time.
    EXPECT_THAT(each({&frames[24], &frames[27]}, &Frame::nTimeStamp), ElementsAre(kNoon, kNoon + 1, kNoon + 1));
    EXPECT_EQ(frames[25].nSecond, 1);
    EXPECT_THAT((std::array{frames[26].nBitsPerSample, frames[26].nSamplesPerSecond}), ElementsAre(8, 48000));
    // A predicted frame takes its encode type from the key frame before it, here the one with code
    // 0xFE.
    EXPECT_EQ(frames[28].nEncodeType, VIDRO_ENCODE_STILL);
}

// 10 after 8 is a gap and gives length 0. A key frame may have any number and starts the count
// afresh, and 0 after 255 is the normal wrap.
TEST(FxFraming, AGapInTheSequenceMarksTheFrameAsDamaged)
{
    const Bytes stream =
        fxKey({2, 25, 44, 36}, 7) + fxPredicted(8) + fxPredicted(10) + fxKey({2, 25, 44, 36}, 255) + fxPredicted(0);
    EXPECT_THAT(each(Parser().parse(stream), &Frame::nFrameLength), ElementsAre(20, 20, 0, 20, 20));
}

// The input reports the fault, yet a record can still be fetched, and the next good key frame
// brings the parser back to normal.
TEST(FxFraming, AFrameRateOfZeroIsAFaultThatPasses)
{
    Parser parser(4);
    EXPECT_EQ(parser.input(fxKey({2, 0, 44, 36}) + fxPredicted()), -1);
    EXPECT_NE(H264_PARSER_GetNextFrame(parser), nullptr);
    EXPECT_EQ(parser.parse(fxKey() + fxPredicted()).size(), 2U);
}

// The fourth and fifth frames are left out: one has a rate of 0, the other a length that, with its
// 12-byte header, comes to exactly 2^32 and would wrap to 0 in 32 bits.
TEST(ExFraming, CountsSecondsAcrossTheWrapAndSkipsImpossibleHeaders)
{
    const Frames frames = Parser().parse(exKey(59500) + exPredicted(400) + exPredicted(59500) + exKey(0, 0)
                                         + exPredicted(1, 0xFFFFFFF4) + exPredicted(1000));
    // From 59500 to 400 is 900 ms across the wrap, so 0.5 s becomes 1.4 s. Another 59100 ms gives
    // 60.5 s, and 1500 ms more 62 s, which is second 2 of the next minute.
    EXPECT_THAT(each(frames, &Frame::nTimeStamp), ElementsAre(500, 400, 500, 0));
    EXPECT_THAT(each(frames, &Frame::nSecond), ElementsAre(0, 1, 0, 2));
    EXPECT_EQ(frames[2].nMinute, frames[0].nMinute + 1);
    EXPECT_THAT((std::array<std::int64_t, 4>{frames[0].nEncodeType, frames[0].nHeaderByte1, frames[0].nRawCodec,
                                             frames[0].nStreamVersion}),
                ElementsAre(5, 77, 2, 1));
}

// Four key frames go in and three come out, the one with codec byte 3 being left out. The last has
// its size in pixels, low byte first: 0x0780 is 1920 and 0x0438 is 1080.
TEST(DhavFraming, KnowsThreeLayoutsOfKeyFrame)
{
    const Frames frames = Parser().parse(dhavKey() + dhavKey({0x81, 0, 8, 25, 0x80, 2, 45, 36})
                                         + dhavKey({0x80, 0, 45, 36, 0x81, 0, 3, 25})
                                         + dhavKey({0x82, 0, 0, 0, 0x80, 0x07, 0x38, 0x04, 0x81, 0, 2, 30}));
    EXPECT_THAT(each(frames, &Frame::nWidth), ElementsAre(360, 360, 1920));
    EXPECT_THAT(each(frames, &Frame::nHeight), ElementsAre(288, 288, 1080));
    EXPECT_THAT(each(frames, &Frame::nRawCodec), ElementsAre(2, 1, 2));
    EXPECT_THAT(each(frames, &Frame::nImageMode), ElementsAre(2, 0, 2));
    EXPECT_THAT(each(frames, &Frame::nTimeStamp), testing::Each(kNoon));
}

TEST(DhavFraming, MarksGapsSkipsBadHeadersAndBoundsItsTexts)
{
    const auto predicted = [](std::uint32_t sequence) {
        return clips::dhavFrame(0xFC, 0, sequence, kNoon, {}, body());
    };
    const auto text = [](std::uint32_t length) {
        return clips::dhavFrame(0xF1, 6, 0, kNoon, {},
                                Bytes{'T', 'E', 'X', 'T', 0, 0, 0, 0} + little(length, 4) + body(3));
    };
    Bytes badChecksum = predicted(101);
    ++badChecksum[23];
    // Losing 101 to its bad checksum makes 102 a gap, hence the 0. The first text claims 3 bytes
    // and gets them. The second claims 4 where 3 are left, so its whole payload of 15 is returned.
    const Frames frames = Parser().parse(dhavKey() + predicted(100) + badChecksum + predicted(102) + text(3) + text(4)
                                         + clips::dhavFrame(0xF0, 0, 0, kNoon, {0x83, 2, 10, 4}, body()));
    EXPECT_THAT(each(frames, &Frame::nFrameLength), ElementsAre(20, 20, 0, 3, 15, 20));
    // A frame after a gap whose last byte, the one it gives up, is still to come: its record stays in the chunk.
    Bytes cut = dhavKey() + predicted(100) + predicted(102);
    cut.pop_back();
    // The size shows only that the frame came out. Whether its record stays in the chunk is
    // checked inside parse.
    EXPECT_EQ(Parser().parse(cut).size(), 3U);
    EXPECT_EQ(frames[3].nSubType, 5);
    EXPECT_THAT((std::array{frames[5].nEncodeType, frames[5].nChannels, frames[5].nSamplesPerSecond}),
                ElementsAre(22, 2, 16000));
}

TEST(ProgramStream, TakesItsTimeFromTheStampOrTheMarkerAndWritesAHeader)
{
    clips::Clip clip = clips::encode({false, 176, 144, 25, 4, 2});
    // The marker goes in front of the picture's own data and gives a time that replaces the 1080
    // that the stamps, 40 ms apart, would lead to.
    clip.frames[2].data = Bytes{0, 0, 0, 1, 6, 'P', 'L', 'Q', 'Z'} + little(1500000000, 4) + clip.frames[2].data;
    const Bytes stream = framed(clip, Framing::ProgramStream);
    EXPECT_THAT(each(Parser().parse(stream), &Frame::nTimeStamp), ElementsAre(1000, 1040, 1500000000));

    Parser parser;
    parser.input(stream);
    const H264_FRAME_INFO* key = H264_PARSER_GetNextKeyFrame(parser);
    ASSERT_NE(key, nullptr);
    // The parser writes these 16 bytes right in front of the content, so that space must be free
    // there. 22 and 18 are 176 and 144 in eighths.
    const Bytes header = Bytes{0, 0, 1, 0xFD, 0, 25, 22, 18} + little(1000, 4) + little(key->nFrameLength, 4);
    EXPECT_EQ(Bytes(key->pContent - 16, key->pContent), header);
}

TEST(DateTime, UsesTheDaylightSavingStateOfItsOwnDate)
{
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // January is one hour ahead of UTC and July two, so both dates fall at 12:00 UTC. The last
    // value is above 2147483647 and needs more than a signed 32-bit time.
    for (const auto& [local, seconds] :
         {std::pair<media::CalendarTime, std::time_t>{{2017, 1, 15, 13, 0, 0}, 1484481600},
          {{2017, 7, 15, 14, 0, 0}, 1500120000},
          {{2063, 12, 31, 23, 59, 59}, 2966367599}}) {
        EXPECT_EQ(media::toSeconds(media::pack(local)), seconds);
        EXPECT_EQ(media::toDateTime(seconds).packed, media::pack(local).packed);
    }
    // Without this, later tests in the same process would go on in Central European time.
    unsetenv("TZ");
    tzset();
}

} // namespace
