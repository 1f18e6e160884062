/*
 * Searches, plays and downloads a recorder's footage through the library's calls and checks the
 * messages that come back. The fixture connects the recorder and finds yesterday's recordings;
 * excerpt cuts a stretch from the longest of them, and download turns such a stretch into a local
 * file, so that the same playback tests run on both sources. Messages stay queued until they are
 * taken, so the order of the take calls matters where one kind of message comes more than once.
 */
#include "FakePane.h"
#include "FixedText.h"
#include "Outsiders.h"
#include "ReplaceFile.h"
#include "RunningClient.h"

namespace {

using namespace ClientResult;
using Records = std::vector<tagHalden_RecordInfo>;

constexpr int kWindow = kPlaybackBaseWindow + 1;
constexpr int kPicturesPerSecond = 5;

class Recorded : public RunningClient {
protected:
    void SetUp() override
    {
        start();
        recorder = connectRecorder();
        yesterday = search(0, RecordType::Regular, 0);
        // excerpt dereferences the longest of these, so an empty list has to end the test before
        // its body runs.
        ASSERT_FALSE(yesterday.empty());
    }

    int requestSearch(int channel, int type, int number, int daysAgo = 1) const
    {
        // The day starts at local midnight, so the search covers one calendar day in this
        // machine's time zone.
        const std::time_t begin = QDate::currentDate().addDays(-daysAgo).startOfDay().toSecsSinceEpoch();
        return Halden_Client_QueryDeviceRecord(recorder, channel, begin, begin + kLastSecondOfDay, type, number);
    }

    // A search has no end marker, but a device answers in order.
    void awaitAnswers()
    {
        std::vector<char> block(kChannelNameBlockSize);
        Halden_Client_GetChannelName(recorder, block.data());
        take(CFG_CHANNEL_NAMES);
    }

    // Sends the query and then asks for the channel names: once those have arrived, everything
    // found is already queued, and takeAll can collect it without knowing how many to expect.
    Records search(int channel, int type, int number)
    {
        requestSearch(channel, type, number);
        awaitAnswers();
        Records found;
        for (const Message& message : takeAll(DEV_RECORD_FOUND))
            found.push_back(message.record<tagHalden_RecordInfo>());
        return found;
    }

    // A stretch of the longest recording.
    tagHalden_RecordInfo excerpt(int offset, int seconds) const
    {
        tagHalden_RecordInfo record =
            *std::max_element(yesterday.begin(), yesterday.end(), [](const auto& one, const auto& other) {
                return one.endTime - one.startTime < other.endTime - other.startTime;
            });
        // The stretch is not clipped to the recording, so a caller that wants footage throughout
        // must keep offset plus seconds within its length.
        record.startTime += offset;
        record.endTime = record.startTime + seconds;
        return record;
    }

    // The same as a local file.
    tagHalden_RecordInfo download(tagHalden_RecordInfo record)
    {
        EXPECT_GT(Halden_Client_StartDownloadRecordFile(&record, onPosition, this), 0);
        // Completeness shows only in this progress of 1000 thousandths. The state -2 that follows
        // does not tell success, as downloads that are cancelled or break off end with it too.
        const Message done = take(PLAY_DOWNLOAD_POS, [](const Message& progress) { return progress.length == 1000; });
        EXPECT_EQ(take(PLAY_DOWNLOAD_STATE).result, -2);
        record.fromDevice = 0;
        EXPECT_TRUE(FixedText::write(record.fileName, done.bytes2));
        return record;
    }

    void play(const Records& records, std::time_t from = 0)
    {
        ASSERT_EQ(Halden_Client_PlaybackByFile(kWindow, records.data(), static_cast<int>(records.size()), from,
                                               onPosition, this),
                  Success);
    }

    // In a position message, length is the recording's own time in epoch seconds and result is the
    // place in thousandths of all that is played. In a download's progress, it is length that
    // holds the thousandths.
    Message awaitTime(std::time_t time)
    {
        return take(kPosition, [time](const Message& position) { return position.length >= time; });
    }

    void awaitEnd()
    {
        EXPECT_EQ(take(kPosition, [](const Message& position) { return position.result == kPlaybackEnded; }).deviceId,
                  kWindow);
        EXPECT_EQ(take(PLAY_PLAYBACK_CLOSE_RESULT).result, kWindow);
        EXPECT_EQ(Halden_Client_GetPlaybackStatus(kWindow), PlaybackStatus::Idle);
    }

    // Hidden files are listed too, so that a partial download under a hidden name would also count
    // as left behind.
    QStringList downloadedFiles() const { return QDir(inHome("downloads")).entryList(QDir::Files | QDir::Hidden); }

    long recorder = 0;
    Records yesterday;
};

TEST_F(Recorded, ASearchGivesEachFileOnceOrSaysWhyNot)
{
    const Records all = search(0, RecordType::All, 1);
    EXPECT_GT(all.size(), yesterday.size());
    for (const tagHalden_RecordInfo& record : yesterday)
        EXPECT_EQ(std::tuple(record.deviceId, record.fromDevice, record.recordType),
                  std::tuple(recorder, 1, RecordType::Regular));

    requestSearch(0, RecordType::All, 2, 300);
    EXPECT_EQ(take(DEV_RECORD_FOUND).result, -1);
    Halden_Client_QueryDeviceRecord(99, 0, 0, 1, RecordType::All, 2);
    EXPECT_EQ(take(DEV_RECORD_FOUND).result, DeviceNotExist);

    // The slow device still owes the answers to number 3 when number 4 is asked. None of those for
    // channels 0 and 1 may turn up in the later search.
    setSite("recorder", "delay_ms", "400");
    restart();
    Halden_Client_EnableAutoModDeviceIP(false);
    take(DEV_LOGIN_RESULT);
    requestSearch(0, RecordType::All, 3);
    requestSearch(1, RecordType::All, 3);
    EXPECT_THAT(search(2, RecordType::All, 4), testing::Each(testing::Field(&tagHalden_RecordInfo::channel, 2)));
}

// The same rules hold for a device's recordings and for files.
class EitherSource : public Recorded, public testing::WithParamInterface<bool> {
protected:
    tagHalden_RecordInfo footage(int offset, int seconds)
    {
        return GetParam() ? excerpt(offset, seconds) : download(excerpt(offset, seconds));
    }
};

TEST_P(EitherSource, AListPlaysFromAMomentOverItsGapsToTheEnd)
{
    // The list holds 4 + 6 + 2 = 12 seconds of footage. Starting 4 seconds into the second entry
    // is second 8 of 12, hence the first place of 667; the gaps count for nothing.
    const Records list{footage(0, 4), footage(10, 6), footage(100, 2)};
    FakePane pane(kWindow);
    play(list, list[1].startTime + 4);
    const Message opened = take(PLAY_PLAYBACK_OPEN_RESULT);
    EXPECT_EQ(std::pair(opened.deviceId, opened.result), std::pair(recorder, kWindow));
    // This message tells of both changes: result 0 when playback begins to run, and 1 when it is
    // stopped. Its length is 1 for footage on the device and 0 for a local file.
    const Message running = take(PLAY_PLAYBACK_STOPPED);
    EXPECT_EQ(std::tuple(running.result, running.data2, running.length), std::tuple(0, kWindow, GetParam()));
    awaitEnd();

    // awaitEnd took only the position that marks the end, so those before it are still queued, in
    // their order.
    const std::vector<Message> positions = takeAll(kPosition);
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(std::pair(positions.front().result, positions.front().length), std::pair(667, list[1].startTime + 4));
    EXPECT_GE(positions.back().length, list[2].startTime);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end(),
                               [](const auto& one, const auto& other) { return one.result < other.result; }));
    // Two seconds are left of the second entry and two of the third, so 4 * 5 pictures at most,
    // and one to spare.
    EXPECT_LE(pane.pictureCount, 4 * kPicturesPerSecond + 1);
    EXPECT_GT(pane.pictureCount, 2);
    EXPECT_TRUE(waitUntil([&] { return !pane.isShowing; }));
}

TEST_P(EitherSource, PauseSeekAndSpeedAct)
{
    // With 100 seconds, one thousandth is a tenth of a second: seeking to 500 lands at second 50,
    // and the tolerance of 10 is one second.
    const tagHalden_RecordInfo record = footage(0, 100);
    FakePane pane(kWindow);
    play({record});
    ASSERT_TRUE(pane.waitForPictures(1));
    EXPECT_EQ(Halden_Client_PasuePlayback(kWindow), Success);
    EXPECT_EQ(Halden_Client_GetPlaybackStatus(kWindow), PlaybackStatus::Paused);

    const QByteArray beginning = pane.luma;
    Halden_Client_SeekPlayback(kWindow, 500);
    EXPECT_NEAR(awaitTime(record.startTime + 50).result, 500, 10);
    EXPECT_TRUE(waitUntil([&] { return pane.luma != beginning; })) << "a paused playback shows the new place";
    const int picturesBefore = pane.pictureCount;
    // Long enough to tell a pause from playing: from second 50, normal speed would pass the limit
    // of 51 within this wait.
    QTest::qWait(2200);
    for (const Message& position : takeAll(kPosition))
        EXPECT_LE(position.length, record.startTime + 51) << "and stays there";
    EXPECT_LT(pane.pictureCount, picturesBefore + 35) << "at no cost";
    const QByteArray still = pane.luma;
    Halden_Client_PlaybackNextFrame(kWindow);
    EXPECT_TRUE(waitUntil([&] { return pane.luma != still; }));

    // The same call resumes a paused playback.
    Halden_Client_PasuePlayback(kWindow);
    EXPECT_EQ(Halden_Client_GetPlaybackStatus(kWindow), PlaybackStatus::Playing);
    Halden_Client_SlowPlayback(kWindow);
    // Normal speed is 1024. Each step halves or doubles it, up to 8192, where a further step is
    // refused and changes nothing.
    EXPECT_EQ(take(PLAY_PLAYBACK_SPEED).result, 512);
    for (const int speed : {1024, 2048, 4096, 8192}) {
        Halden_Client_FastPlayback(kWindow);
        EXPECT_EQ(take(PLAY_PLAYBACK_SPEED).result, speed);
    }
    EXPECT_LE(Halden_Client_FastPlayback(kWindow), 0);
    EXPECT_EQ(Halden_Client_GetPlaySpeed(kWindow), 8192);
    awaitTime(record.startTime + 85); // at normal speed this would outlast the wait

    // Back to the beginning, as at eight times the speed the last 15 seconds would be over in
    // about two, and playback could end before it is stopped.
    Halden_Client_SeekPlayback(kWindow, 0);
    // This one is still queued from the start of playback. Left there, it would be taken for the
    // answer to the stop.
    take(PLAY_PLAYBACK_STOPPED);
    EXPECT_EQ(Halden_Client_StopPlayback(kWindow), Success);
    EXPECT_EQ(take(PLAY_PLAYBACK_STOPPED).result, 1);
    int type = 0;
    EXPECT_EQ(Halden_Client_GetPlayStatus(kWindow, &type), NothingPlaying);
    EXPECT_EQ(type, 3);
}

INSTANTIATE_TEST_SUITE_P(Recorded, EitherSource, testing::Bool(),
                         [](const auto& source) { return source.param ? "OnDevice" : "InFile"; });

TEST_F(Recorded, APickedFilePlaysByItsOwnClockAndAnyOtherSaysThatItCannot)
{
    const tagHalden_RecordInfo local = download(excerpt(0, 20));
    const QString avi = inHome("converted.avi");
    ASSERT_EQ(Halden_Client_ChangedRecordFormatFromH264ToAVI(local.fileName, avi), Success);
    FakePane pane(kWindow);
    tagHalden_RecordInfo picked;
    for (const QString& path : {QString(local.fileName), avi}) {
        // Only the name is filled in, so the times reported have to come from the file, also from
        // the converted one.
        FixedText::write(picked.fileName, path);
        play({picked});
        EXPECT_GE(take(kPosition).length, local.startTime) << "the first time told is the file's own";
        ASSERT_TRUE(pane.waitForPictures(2));
        Halden_Client_SeekPlayback(kWindow, 950);
        awaitEnd();
        EXPECT_TRUE(takeAll(TEXT_NOTICE).empty());
    }
    // Seeking to 950 in 20 seconds of footage lands at second 19, so a position at second 18 or
    // later is still queued.
    EXPECT_LE(awaitTime(local.startTime + 18).length, local.endTime);

    ASSERT_TRUE(replaceFile(inHome("noise.h264"), QByteArray(5000, 'x')));
    for (const char* name : {"missing.h264", "noise.h264"}) {
        FixedText::write(picked.fileName, inHome(name));
        // Starting succeeds even for these. The failure shows later, as an ordinary end together
        // with a notice, which files that can be played must not cause.
        play({picked});
        awaitEnd();
        take(TEXT_NOTICE);
        EXPECT_LE(Halden_Client_ChangedRecordFormatFromH264ToAVI(inHome(name), avi), 0);
    }
    EXPECT_GT(QFileInfo(avi).size(), 5000) << "a failed conversion leaves the target alone";
}

TEST_F(Recorded, ADownloadByTimeIsCompleteAndReportsByItsOwnMessages)
{
    const tagHalden_RecordInfo record = excerpt(30, 8);
    tarHalden_TimeRecordInfo request{recorder, 0, record.recordType, record.startTime, record.endTime, "row 7"};
    const int handle = Halden_Client_DownloadByTime(&request, onPosition, this);
    const Message state = take(PLAY_DOWNLOAD_BY_TIME_STATE);
    EXPECT_EQ(std::pair(state.result, state.bytes1), std::pair(-2, QByteArray("row 7")));

    const std::vector<Message> progress = takeAll(PLAY_DOWNLOAD_BY_TIME_POS);
    ASSERT_GT(progress.size(), 2U);
    EXPECT_GT(progress.front().length, 0);
    EXPECT_EQ(std::tuple(progress.back().result, progress.back().length, progress.back().bytes1),
              std::tuple(handle, 1000, "row 7"));
    // Eight seconds at five pictures each: exactly 40, none lost at either edge of the stretch.
    EXPECT_EQ(recordedPictureCount(progress.back().bytes2), 8 * kPicturesPerSecond);
    EXPECT_EQ(downloadedFiles().size(), 1);
    EXPECT_TRUE(takeAll(kPosition).empty());
}

TEST_F(Recorded, ADownloadThatIsCancelledOrBreaksOffLeavesNoFile)
{
    // Three days are far more than a recording of one day holds, so the download is still running
    // when it is cancelled or cut off.
    const tagHalden_RecordInfo record = excerpt(0, 3 * 86400);
    const auto begin = [&] {
        const int handle = Halden_Client_StartDownloadRecordFile(&record, onPosition, this);
        // Matched by handle, as progress of the cancelled download may still be queued when the
        // second one begins.
        EXPECT_EQ(take(PLAY_DOWNLOAD_POS, [=](const Message& progress) { return progress.result == handle; }).length,
                  1);
        return handle;
    };
    const int handle = begin();
    EXPECT_LE(Halden_Client_StartDownloadRecordFile(&record, onPosition, this), 0);
    EXPECT_EQ(take(PLAY_DOWNLOAD_STATE).result, -1) << "the channel is busy";
    EXPECT_EQ(Halden_Client_StopDownloadRecordFile(handle), Success);
    EXPECT_EQ(take(PLAY_DOWNLOAD_STATE).result, -2);
    EXPECT_TRUE(takeAll(TEXT_NOTICE).empty());

    begin();
    play({record});
    take(PLAY_PLAYBACK_OPEN_RESULT);
    // Three steps bring 1024 to 8192, so that playback soon uses up what it has received once the
    // recorder is gone.
    Halden_Client_FastPlayback(kWindow);
    Halden_Client_FastPlayback(kWindow);
    Halden_Client_FastPlayback(kWindow);
    setSite("recorder", "online", "false");
    EXPECT_EQ(take(PLAY_DOWNLOAD_STATE).result, -2);
    awaitEnd();
    // Matched by their text, as the two notices may come in either order.
    for (const char* what : {"Download failed", "Playback failed"})
        take(TEXT_NOTICE, [=](const Message& notice) { return notice.bytes1.startsWith(what); });
    EXPECT_TRUE(downloadedFiles().isEmpty());

    take(DEV_DISCONNECTED);
    // A download refused at once still reports a state, so whoever waits for its end is not left
    // waiting.
    EXPECT_EQ(Halden_Client_StartDownloadRecordFile(&record, onPosition, this), Offline);
    EXPECT_EQ(take(PLAY_DOWNLOAD_STATE).result, -2);
}

} // namespace
