/*
 * Drives one player port through the VIDRO calls and keeps what its callbacks deliver in one
 * record behind a mutex. The constructor registers callbacks that carry the object's address as a
 * number and add to the record on the thread that calls them. The test's thread starts a stream or
 * file and then polls copies of the record until a count or flag is reached, so nothing here waits
 * on a condition variable.
 */
#include "TestPort.h"

#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition)
{
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(500us);
    }
    return true;
}

Sums slice(const Sums& sums, std::size_t first, std::size_t end)
{
    // Positions past the end are clamped to the size, so the default end means the rest: with 5
    // sums, a first of 3 yields the last two and a first of 9 yields none.
    const auto at = [&sums](std::size_t index) {
        return sums.begin() + static_cast<long>(std::min(index, sums.size()));
    };
    return {at(first), at(end)};
}

TestPort::TestPort(long number)
    : m_number(number)
{
    if (number < 0)
        VIDRO_GetPort(&m_number);
    // The callbacks capture nothing, so that they convert to plain function pointers; this number
    // is their way back to the object, which must stay at its address.
    const auto self = reinterpret_cast<long>(this);

    const DisplayCallBack onPicture = [](long port, char* yuv, long size, long width, long height, long, long,
                                         long user) {
        // Runs before the lock is taken, so the hook may call seen() itself without a deadlock.
        if (const auto& before = listener(user).m_beforePicture)
            before(listener(user).seen().pictures.size());
        const Shown shown{clips::md5(yuv, size), width, height, static_cast<long>(VIDRO_GetCurrentFrameNum(port)),
                          std::chrono::steady_clock::now()};
        record(user, [&, played = VIDRO_GetPlayedFrames(port)](TestPort& owner, Seen& seen) {
            // A played count that has not moved marks a repeat: counts of 1, 2, 2, 3 give three
            // pictures and one repeat. The stored count starts at 0, so a first call with 0 is a
            // repeat too.
            if (std::exchange(owner.m_playedFrames, played) == played) {
                ++seen.repeats;
            } else {
                seen.pictures.push_back(shown);
            }
        });
    };
    const AudioCallBack onSound = [](long, unsigned char* pcm, long size, long, long, long user) {
        const auto time = std::chrono::steady_clock::now();
        record(user, [&](TestPort&, Seen& seen) {
            seen.sound.insert(seen.sound.end(), pcm, pcm + size);
            seen.blocks.push_back({seen.pictures.size(), time});
        });
    };
    VIDRO_SetDisplayCallBack(m_number, onPicture, self);
    VIDRO_SetAudioCallBack(m_number, onSound, self);
    VIDRO_SetImageSizeChangeCallBack(
        m_number, [](long, long user) { record(user, [](TestPort&, Seen& seen) { ++seen.sizeChanges; }); }, self);
    VIDRO_SetFileEndCallBack(
        m_number, [](long, long user) { record(user, [](TestPort&, Seen& seen) { ++seen.fileEnds; }); }, self);
    VIDRO_SetFileRefCallBack(
        m_number, [](long, long user) { record(user, [](TestPort&, Seen& seen) { seen.indexed = true; }); }, self);
}

// A port keeps its settings for its next user, who may be another case in the same process.
TestPort::~TestPort()
{
    VIDRO_AdjustFluency(m_number, 4);
    // Stopping and closing come while the mutex and the record still exist, because the callbacks
    // write to them through the object's address.
    VIDRO_Stop(m_number);
    VIDRO_CloseStream(m_number);
    VIDRO_SetDemuxCallBack(m_number, nullptr, 0);
    VIDRO_SetSourceBufCallBack(m_number, 0, nullptr, 0);
    VIDRO_FreePort(m_number);
}

TestPort& TestPort::listener(long user)
{
    return *reinterpret_cast<TestPort*>(user); // NOLINT(performance-no-int-to-ptr): the callback's convention
}

// The mutex is not recursive, so a change must not call seen() or record().
void TestPort::record(long user, const std::function<void(TestPort&, Seen&)>& change)
{
    TestPort& self = listener(user);
    const std::lock_guard lock(self.m_mutex);
    change(self, self.m_seen);
}

void TestPort::unpaced() const
{
    ASSERT_TRUE(VIDRO_AdjustFluency(m_number, 7));
}

// A failed ASSERT leaves this method only; the calling test runs on with the failure noted.
void TestPort::playStream(unsigned long mode, unsigned long bufferSize) const
{
    ASSERT_TRUE(VIDRO_SetStreamOpenMode(m_number, mode));
    ASSERT_TRUE(VIDRO_OpenStream(m_number, nullptr, 0, bufferSize));
    ASSERT_TRUE(VIDRO_Play(m_number, nullptr));
}

void TestPort::input(Bytes bytes, std::size_t chunkSize) const
{
    for (std::size_t at = 0; at < bytes.size(); at += chunkSize) {
        // The last chunk is what is left: 120000 bytes go as 50000, 50000 and 20000. A chunk size
        // of zero would never advance.
        const std::size_t size = std::min(chunkSize, bytes.size() - at);
        ASSERT_TRUE(eventually([&] { return VIDRO_InputData(m_number, &bytes[at], size) == 1; }));
    }
}

void TestPort::openFile(const Bytes& bytes)
{
    ASSERT_TRUE(VIDRO_OpenFile(m_number, m_folder.write("recording", bytes).data()));
}

void TestPort::openIndexedFile(const Bytes& bytes)
{
    openFile(bytes);
    ASSERT_TRUE(eventually([this] { return seen().indexed; }));
}

TestPort::Seen TestPort::seen() const
{
    const std::lock_guard lock(m_mutex);
    return m_seen;
}

Sums TestPort::sums() const
{
    Sums sums;
    // The loop holds on to the whole temporary copy, not just its pictures, until it ends.
    for (const Shown& picture : seen().pictures)
        sums.push_back(picture.sum);
    return sums;
}

Sums TestPort::waitForPictures(std::size_t count) const
{
    // On a timeout the test is marked as failed and the shorter list is still returned.
    EXPECT_TRUE(eventually([&] { return seen().pictures.size() >= count; })) << "waiting for picture " << count;
    return sums();
}

Sums TestPort::waitForFileEnd(int count) const
{
    // The count runs over the object's whole life, so waiting for a second end takes a count of 2.
    EXPECT_TRUE(eventually([&] { return seen().fileEnds >= count; }));
    return sums();
}

TestPort::Shown TestPort::pictureAfter(const std::function<int()>& call) const
{
    const std::size_t before = seen().pictures.size();
    if (call() != 1) {
        ADD_FAILURE() << "the call was refused";
        return {};
    }
    // With 3 pictures before the call, this waits for a fourth and expects no fifth; the result is
    // then the picture at index 3, or an empty one if none came.
    EXPECT_EQ(waitForPictures(before + 1).size(), before + 1);
    const Seen after = seen();
    return after.pictures.size() > before ? after.pictures[before] : Shown();
}
