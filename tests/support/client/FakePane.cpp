/*
 * Registers itself for a window's pictures, keeps the brightness plane of the latest one and
 * counts them, so that tests can wait for pictures and compare them.
 */
#include "FakePane.h"

#include "HaldenClient.h"
#include "Waiting.h"

#include <QThread>
#include <gtest/gtest.h>

#include <numeric>

FakePane::FakePane(int window)
{
    EXPECT_EQ(Halden_Client_CreatePlayWindow(window, this, window >= kPlaybackBaseWindow), ClientResult::Success);
}

bool FakePane::waitForPictures(int more)
{
    return waitUntil([this, goal = pictureCount + more] { return pictureCount >= goal; });
}

double FakePane::brightness() const
{
    return distanceTo(QByteArray(luma.size(), '\0'));
}

// Gives -1 when there is no picture yet or the sizes differ.
double FakePane::distanceTo(const QByteArray& earlierLuma) const
{
    if (luma.isEmpty() || luma.size() != earlierLuma.size())
        return -1;
    const auto difference = [](uchar one, uchar other) { return std::abs(one - other); };
    return std::inner_product(luma.begin(), luma.end(), earlierLuma.begin(), 0.0, std::plus(), difference)
           / luma.size();
}

void FakePane::slot_BufferChange(ulong address, int width, int height, int byteCount)
{
    EXPECT_EQ(QThread::currentThread(), thread());
    // Address 1 opens a showing and 0 ends it; larger ones are pictures. So 1 may only come while
    // nothing shows, the others only in between.
    EXPECT_EQ(isShowing, address != 1) << "address " << address << " out of order";
    isShowing = address != 0;
    if (address <= 1)
        return;
    // 4:2:0 pictures: 320x240 has 76800 bytes of luma and 115200 in all.
    EXPECT_EQ(byteCount, width * height * 3 / 2);
    ++pictureCount;
    size = {width, height};
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the slot's signature carries the picture's address
    luma = QByteArray(reinterpret_cast<const char*>(address), width * height);
}
