/*
 * Checks the steps between a recording and its output: decoding sound and pictures, adjusting
 * colors, reading a stream's properties and parsing one unusual framing. Each test feeds a decoder
 * or parser small inputs and compares exact bytes or numbers. The stream analysis gets its input
 * from ffmpeg, so that its results are held against an independent encoder.
 */
#include "clips/Framings.h"
#include "codec/AudioDecoder.h"
#include "codec/ColorAdjustment.h"
#include "codec/VideoDecoder.h"
#include "framing/DhStdStream.h"
#include "framing/StreamAnalysis.h"

using namespace vidro;
using testing::ElementsAre;

namespace {

TEST(AudioDecoder, EachCodecHasItsResultAndItsLimit)
{
    struct Case {
        int codec;
        Bytes in, played, kept;
        std::size_t longest;
    };
    // Samples are stored low byte first: codec 14 turns 0xD5 into 8 and 0x55 into -8, which is
    // 0xFFF8. Codec 30 plays its bytes as they are, but keeps them widened to 16 bits, each as a
    // high byte. An input one byte over the longest yields nothing, not a shortened block.
    const std::vector<Case> cases{
        {14, {0xD5, 0x55}, {8, 0, 0xF8, 0xFF}, {8, 0, 0xF8, 0xFF}, 1535},
        {22, {0x80}, {0x7C, 0x7D}, {0x7C, 0x7D}, 1535},
        {12, {1, 2}, {1, 2}, {1, 2}, 3071},
        {30, {1, 2}, {1, 2}, {0, 1, 0, 2}, 3071},
        {7, {0x80, 0}, {0, 0x80}, {0, 0, 0, 0x80}, 3072},
        {99, {0x80, 0}, {0, 0x80}, {}, 3072},
        {11, {1, 2}, {}, {}, 0},
    };
    AudioDecoder decoder;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.codec);
        EXPECT_EQ(decoder.decode(one.in, one.codec), one.played);
        EXPECT_EQ(decoder.decodeTo16Bits(one.in, one.codec), one.kept);
        EXPECT_EQ(decoder.decode(Bytes(one.longest), one.codec).empty(), one.longest == 0);
        EXPECT_TRUE(decoder.decode(Bytes(one.longest + 1), one.codec).empty());
    }
}

TEST(VideoDecoder, CropsOrPadsToTheAnnouncedSize)
{
    const auto decoder = VideoDecoder::create(VideoCodec::H264);
    ASSERT_TRUE(decoder->send(clips::encode({false, 176, 144, 25, 1, 1}).frames[0].data) && decoder->receive());
    const auto copy = [&](PictureSize size) {
        Bytes yuv(size.bytes());
        decoder->CopyYUV({yuv.data(), size});
        return yuv;
    };
    const Bytes exact = copy({176, 144});
    const Bytes other = copy({160, 160});
    // Row 143 is the last of the decoded 144, so its first 160 pixels must match although the
    // strides differ. Row 144 is padding: black, with luma 16 and chroma 128.
    constexpr std::size_t row = 143;
    EXPECT_TRUE(std::equal(&other[row * 160], &other[(row + 1) * 160], &exact[row * 176]));
    EXPECT_THAT((std::array{other[(row + 1) * 160], other.back()}), ElementsAre(16, 128));
}

TEST(ColorAdjustment, ClampsAndTurnsTheHue)
{
    const auto adjusted = [](ColorLevels levels) {
        Bytes yuv{0, 100, 200, 255, 138, 108};
        ColorAdjustment(levels).ajustColor({yuv.data(), {2, 2}});
        return yuv;
    };
    EXPECT_THAT(adjusted({}), ElementsAre(0, 100, 200, 255, 138, 108));
    // A third level of 128 doubles the distance of chroma from 128: 138 becomes 148 and 108
    // becomes 88. Luma 200 would pass 255 and stops there.
    EXPECT_THAT(adjusted({54, 96, 128, 64}), ElementsAre(0, 110, 255, 255, 148, 88));
    // A fourth level of 96 is a quarter turn: the chroma offsets (10, -20) become (-20, -9),
    // rounding included.
    EXPECT_THAT(adjusted({64, 64, 64, 96}), ElementsAre(0, 100, 200, 255, 108, 119));
    EXPECT_EQ(adjusted({64, 64, 64, LONG_MAX}), adjusted({64, 64, 64, 128}));
}

TEST(StreamAnalysis, FindsTheSizeThatFfmpegEncoded)
{
    struct Case {
        const char* arguments;
        std::uint32_t width, height, rate;
    };
    for (const Case& one :
         {Case{"-profile:v baseline -f h264", 1280, 720, 25},
          {"-f h264 -x264-params cqm=jvt:colorprim=bt709:overscan=show -aspect 1.234", 1920, 1080, 50},
          {"-f h264 -flags +ildct", 1280, 720, 25},
          {"-f h264 -pix_fmt yuv422p", 350, 282, 12},
          {"-f m4v", 352, 288, 25}}) {
        SCOPED_TRACE(one.arguments);
        std::ostringstream source;
        source << "-f lavfi -i color=size=" << one.width << 'x' << one.height << ":rate=" << one.rate
               << " -frames:v 1 ";
        const Bytes stream = clips::ffmpeg(source.str() + one.arguments + " -");
        StreamProperties found;
        // Eleven bytes are too few, and a failed analysis must leave the result untouched. Sizes
        // such as 350x282 are no multiple of the 16-pixel blocks of H.264, so the cropping has to
        // be read too.
        EXPECT_FALSE(Stream_Analyse(ByteView(stream).first(11), found));
        EXPECT_EQ(found.width, 0U);
        EXPECT_TRUE(Stream_Analyse(ByteView(stream).first(100), found));
        EXPECT_THAT(found, testing::FieldsAre(one.width, one.height, one.rate));
    }
}

TEST(StdStream, ReadsJfavWithItsOwnTypeCodes)
{
    Bytes frame = clips::dhavFrame(0xFC, 0, 1, 1495713600, {0x80, 0, 45, 36, 0x81, 0, 2, 25}, Bytes(20, 5));
    // Byte 23 must follow the header's first letters: going from DH to JF changes their sum by 6 -
    // 2 = 4.
    frame[23] += 'J' - 'D' + 'F' - 'H';
    std::copy_n("JF", 2, frame.begin());
    StdStream parser(1000);
    parser.ParseData(frame);
    const H264_FRAME_INFO* key = parser.GetNextKeyFrame();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->nFrameLength, 20);
}

} // namespace
