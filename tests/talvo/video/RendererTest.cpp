/*
 * Feeds raw video blocks to CVideoFrame under both renderer settings and judges the result by the
 * colours on the display. Through deliver(), address 1 announces video, 0 ends it and other values
 * point to a picture; shows() then waits for a screen pixel to match. The last three tests need no
 * fixture: they check reported status, the environment after leaveOutEmulatedOpenGl(), and an end
 * callback around the frame's destruction.
 */
#include "RenderBackend.h"
#include "VideoTesting.h"
#include "clips/Clip.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>

#include <thread>

#include <sys/mman.h>
#include <unistd.h>

namespace {

class Renderer : public testing::TestWithParam<const char*> {
protected:
    // The frame already exists when the variable is set, so the tests count on the renderer being
    // chosen after construction. Columns run 0 to 200 and rows 0 to 150, which puts middle on the
    // exact centre pixel.
    void SetUp() override
    {
        qputenv("TALVO_RENDERER", GetParam());
        frame.setGeometry(0, 0, 201, 151);
        showOnScreen(window, frame.size());
    }

    void TearDown() override { qunsetenv("TALVO_RENDERER"); }

    bool hasGlContext() const { return frame.findChild<QOpenGLWidget*>() != nullptr; }

    QWidget window;
    // Declared after window so that it is destroyed first and leaves its parent; otherwise the
    // window would delete a member as its child.
    CVideoFrame frame{&window};
    const QPoint middle{100, 75};
};

INSTANTIATE_TEST_SUITE_P(Backend, Renderer, testing::Values("software", "opengl"),
                         [](const auto& test) { return std::string(test.param); });

// Each picture takes the previous bottom colour as its top: red over green, green over blue, blue
// over red, red over green. Every sampled point thus changes colour between sizes, and a picture
// left over from before fails.
TEST_P(Renderer, FillsTheFrameUprightAndInColourAtAnySize)
{
    deliver(&frame, 1);
    const Yuv colours[] = {kRed, kGreen, kBlue};
    int turn = 0;
    // 350 gives colour rows of an odd number of bytes.
    for (const QSize size : {QSize(352, 288), QSize(350, 200), QSize(16, 16), QSize(1920, 1080)}) {
        const Yuv& top = colours[turn % 3];
        const Yuv& bottom = colours[++turn % 3];
        deliver(&frame, picture(size, top, bottom), size);
        EXPECT_TRUE(shows(&frame, {0, 0}, top.rgb)) << size.width();
        EXPECT_TRUE(shows(&frame, {200, 50}, top.rgb)) << size.width();
        EXPECT_TRUE(shows(&frame, {200, 150}, bottom.rgb)) << size.width();
    }
    EXPECT_EQ(frame.picturesDrawn(), 4U);
    EXPECT_EQ(hasGlContext(), QByteArray(GetParam()) == "opengl");
}

// Video range stretched to full, and the BT.601 matrix: white, black and the 75% bars as ffmpeg converts them at its
// full precision (its faster default rounds some levels 2 or 3 away from that).
TEST_P(Renderer, DrawsColourBarsInTheColoursOfFfmpeg)
{
    const QSize size(352, 288);
    const std::string bars =
        "-f lavfi -i smptebars=size=352x288 -frames:v 1 -sws_flags accurate_rnd+full_chroma_int -f rawvideo -pix_fmt ";
    const clips::Bytes yuv = clips::ffmpeg(bars + "yuv420p -");
    const clips::Bytes rgb = clips::ffmpeg(bars + "rgb24 -");
    deliver(&frame, 1);
    deliver(&frame, reinterpret_cast<ulong>(yuv.data()), size, static_cast<int>(yuv.size()));

    // The middle of each bar of the top row, then 100% white and black in the bottom row.
    for (const QPoint at : {QPoint(25, 86), QPoint(78, 86), QPoint(128, 86), QPoint(180, 86), QPoint(232, 86),
                            QPoint(284, 86), QPoint(332, 86), QPoint(100, 270), QPoint(230, 270)}) {
        // For the bar at (25, 86) this reads from byte 3 * (86 * 352 + 25) = 90891, and the same
        // spot on the 201 x 151 frame is (14, 45).
        const std::uint8_t* pixel = &rgb.at(3 * static_cast<std::size_t>(at.y() * size.width() + at.x()));
        const QPoint onFrame(at.x() * frame.width() / size.width(), at.y() * frame.height() / size.height());
        EXPECT_TRUE(shows(&frame, onFrame, QColor(pixel[0], pixel[1], pixel[2]), 2)) << at.x() << ", " << at.y();
    }
}

TEST_P(Renderer, DrawsOnlyBetweenAnnouncementAndEnd)
{
    deliver(&frame, picture({64, 48}, kRed, kRed), {64, 48});
    EXPECT_TRUE(shows(&frame, middle, Qt::black));
    EXPECT_FALSE(hasGlContext());

    // No picture follows this announcement, so the red must come from the block that arrived
    // before it: the frame keeps an early picture without drawing it.
    deliver(&frame, 1);
    EXPECT_TRUE(shows(&frame, middle, kRed.rgb));

    deliver(&frame, 0);
    EXPECT_TRUE(shows(&frame, middle, Qt::black));
    EXPECT_FALSE(hasGlContext());

    play(&frame, kGreen);
    EXPECT_TRUE(shows(&frame, middle, kGreen.rgb));
    std::thread([&] { EXPECT_TRUE(CVideoFrame::VideoDataEndCallback(reinterpret_cast<long>(&frame))); }).join();
    EXPECT_TRUE(shows(&frame, middle, Qt::black));
}

// A 64 x 48 picture needs 3072 + 2 * 768 = 4608 bytes, and the first block has 4607. Of the sizes,
// -64 x -48 has a positive area, and 65536 x 65536 is 2^32, which wraps to 0 in 32 bits.
TEST_P(Renderer, IgnoresBlocksThatDoNotHoldTheirPlanes)
{
    play(&frame, kRed);
    const QByteArray green = picture({64, 48}, kGreen, kGreen);
    deliver(&frame, green.chopped(1), {64, 48});
    for (const QSize size : {QSize(-64, -48), QSize(0, 48), QSize(1, 1), QSize(65536, 65536)})
        deliver(&frame, green, size);
    deliver(&frame, reinterpret_cast<ulong>(green.constData()), {64, 48}, -1);
    EXPECT_TRUE(shows(&frame, middle, kRed.rgb));
}

// The picture is scaled straight from the caller's block, which may end where the memory does.
TEST_P(Renderer, ReadsNothingPastTheBlockAndKeepsThePictureThroughAResize)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (const QSize size : {QSize(352, 288), QSize(350, 200), QSize(202, 152), QSize(33, 17)}) {
        const QByteArray block = picture(size, kGreen, kGreen);
        // Rounds up to whole pages and adds a guard: with 4096-byte pages, the 152064 bytes of 352
        // x 288 take 38 pages plus one. The block ends where the guard begins, so reading one byte
        // more faults.
        const std::size_t pages = (static_cast<std::size_t>(block.size()) + page - 1) / page + 1;
        void* memory = mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        auto* const guard = static_cast<char*>(memory) + (pages - 1) * page;
        ASSERT_EQ(mprotect(guard, page, PROT_NONE), 0);
        char* const start = guard - block.size();
        std::copy(block.begin(), block.end(), start);

        play(&frame, kRed);
        deliver(&frame, reinterpret_cast<ulong>(start), size, block.size());
        EXPECT_TRUE(shows(&frame, middle, kGreen.rgb)) << size.width();
        munmap(memory, pages * page);
    }
    // The blocks are unmapped by now, so the frame must fill its new size from what it kept. The
    // point (400, 300) lies outside its old area.
    window.resize(402, 302);
    frame.setGeometry(0, 0, 402, 302);
    EXPECT_TRUE(shows(&frame, {400, 300}, kGreen.rgb));
}

TEST_P(Renderer, KeepsNoPictureThatArrivedOrWasOvertakenWhileHidden)
{
    play(&frame, kRed);
    EXPECT_TRUE(shows(&frame, middle, kRed.rgb));
    frame.hide();
    play(&frame, kGreen);
    frame.show();
    EXPECT_TRUE(shows(&frame, middle, Qt::black));
    // The announcement that play() sent while the frame was hidden still holds, so a picture alone
    // is enough.
    deliver(&frame, picture({64, 48}, kBlue, kBlue), {64, 48});
    EXPECT_TRUE(shows(&frame, middle, kBlue.rgb));
}

TEST(VideoFrame, ReportingVariantSwitchesItselfOnAndOff)
{
    CVideoFrame frame;
    QSignalSpy status(&frame, &CVideoFrame::setWndStatus);
    const QByteArray block = picture({64, 48}, kRed, kRed);
    frame.slot_BufferChanged(reinterpret_cast<ulong>(block.constData()), 64, 48, block.size());
    frame.slot_BufferChanged(1, 0, 0, 0);
    EXPECT_EQ(takeCalls(status), (Calls{{1}, {0}}));
}

// Whatever the machine has and asks for, programs started later inherit nothing of the choice, and one made outside
// stands.
TEST(VideoFrame, ChoosingNoOpenGlLeavesTheEnvironmentAsItWas)
{
    QOpenGLContext::supportsThreadedOpenGL(); // Qt's own choice stands for the tests that follow
    const QByteArray before = qgetenv("QT_XCB_GL_INTEGRATION");
    for (const char* renderer : {"", "opengl"}) {
        qputenv("TALVO_RENDERER", renderer);
        qunsetenv("QT_XCB_GL_INTEGRATION");
        leaveOutEmulatedOpenGl();
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) << renderer;
    }
    qunsetenv("TALVO_RENDERER");
    qputenv("QT_XCB_GL_INTEGRATION", "xcb_egl");
    leaveOutEmulatedOpenGl();
    EXPECT_EQ(qgetenv("QT_XCB_GL_INTEGRATION"), "xcb_egl");

    // A variable that was not set reads as a null array, and writing that back would leave it set
    // but empty, hence the unset.
    qputenv("QT_XCB_GL_INTEGRATION", before);
    if (before.isNull())
        qunsetenv("QT_XCB_GL_INTEGRATION");
}

TEST(VideoFrame, EndOfDataMayOutliveTheFrame)
{
    auto frame = std::make_unique<CVideoFrame>();
    std::thread([handle = reinterpret_cast<long>(frame.get())] { CVideoFrame::VideoDataEndCallback(handle); }).join();
    // The frame goes before events are processed, so nothing that the callback may have queued can
    // rely on it.
    frame.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(CVideoFrame::VideoDataEndCallback(0));
}

} // namespace
