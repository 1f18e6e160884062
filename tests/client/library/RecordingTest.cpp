#include "EditedFiles.h"
#include "FakePane.h"
#include "FullDisk.h"
#include "Helper.h"
#include "Outsiders.h"
#include "ReplaceFile.h"
#include "RunningClient.h"

#include <QDate>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace ClientResult;
using Records = std::vector<tagHalden_RecordInfo>;

constexpr int kLiveRate = 10;
constexpr char kChildFolder[] = "TALVO_TEST_FOLDER";

class Recording : public RunningClient {
protected:
    void SetUp() override
    {
        start();
        recorder = connectRecorder();
        useDisks({disk.path()});
    }

    // Where the library keeps, on a disk, what the index could not take yet.
    static QString heldBackFileOn(const QString& disk) { return disk + "/Record/.index-held-back"; }
    static QByteArray heldBackOn(const QString& disk)
    {
        QFile kept(heldBackFileOn(disk));
        return kept.open(QFile::ReadOnly) ? kept.readAll() : QByteArray();
    }

    // Another program holds the index while it lives, so that nothing can be written to it.
    class LockedIndex {
    public:
        explicit LockedIndex(const QString& file)
        {
            QSqlDatabase locker = QSqlDatabase::addDatabase("QSQLITE", kName);
            locker.setDatabaseName(file);
            isLocked = locker.open() && QSqlQuery(locker).exec("BEGIN EXCLUSIVE");
        }
        ~LockedIndex()
        {
            {
                QSqlDatabase locker = QSqlDatabase::database(kName);
                QSqlQuery(locker).exec("ROLLBACK");
                locker.close();
            }
            QSqlDatabase::removeDatabase(kName);
        }
        LockedIndex(const LockedIndex&) = delete;
        LockedIndex& operator=(const LockedIndex&) = delete;

        bool isLocked = false;

    private:
        static constexpr char kName[] = "index-locker";
    };

    // The paths of the recordings whose beginnings the kept file on the disk holds.
    static QStringList begunIn(const QByteArray& kept)
    {
        QStringList paths;
        for (const QJsonValue& change : QJsonDocument::fromJson(kept).object().value("changes").toArray()) {
            if (change.toObject().value("kind") == "begin")
                paths << change.toObject().value("path").toString();
        }
        return paths;
    }

    static void useDisks(const QStringList& disks, int reserveMB = 1, bool overwrite = false)
    {
        RecordSettings settings{reserveMB, 30, overwrite, {}};
        for (const QString& folder : disks)
            settings.disks.push_back(folder.toStdString() + '/');
        ASSERT_EQ(Halden_Client_SetRecordSettings(&settings), Success);
    }

    static void switchRecording(bool on)
    {
        CronvidUnit plan;
        Halden_Client_GetCronvid(0, &plan);
        plan.enable = on;
        ASSERT_EQ(Halden_Client_SetCronvid(&plan), Success);
    }

    // As the operator does, whether there is room or not.
    void startRecordingOrNot()
    {
        switchRecording(true);
        if (!Halden_Client_IsWindowPlaying(0))
            Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
    }

    void startRecording()
    {
        startRecordingOrNot();
        take(DEV_RECORD_STARTED);
    }

    void stopRecording()
    {
        switchRecording(false);
        take(DEV_RECORD_STOPPED);
    }

    Records recordings(int type = RecordType::All) const
    {
        Records found(16);
        int count = 16;
        const std::time_t now = std::time(nullptr);
        const int result =
            Halden_Client_QureyLocalRecordByChannel(recorder, 1, now - 600, now + 600, type, found.data(), &count);
        EXPECT_EQ(result, count > 0);
        found.resize(count);
        return found;
    }

    [[nodiscard]] bool waitForSeconds(int length) const
    {
        return waitUntil([&] {
            const Records found = recordings();
            return !found.empty() && found.back().endTime - found.back().startTime >= length;
        });
    }

    // Plays them to the end, and returns the times that were reported.
    std::vector<long> playThrough(const Records& records, std::time_t from)
    {
        FakePane pane(kPlaybackBaseWindow);
        Halden_Client_PlaybackByFile(kPlaybackBaseWindow, records.data(), static_cast<int>(records.size()), from,
                                     onPosition, this);
        take(kPosition, [](const Message& position) { return position.result == kPlaybackEnded; });
        EXPECT_GT(pane.pictureCount, 0);
        std::vector<long> times;
        for (const Message& position : takeAll(kPosition))
            times.push_back(position.length);
        return times;
    }

    // Runs the named case of this program in a process of its own, within the test's own time limit.
    static HelperRun runCase(const QStringList& wrapper, const QString& testCase, const QString& folder)
    {
        HelperOptions options;
        options.environment.insert(kChildFolder, folder);
        options.environment.insert("TMPDIR", folder);
        options.limit = std::chrono::seconds(150);
        return runHelper(wrapper + QStringList{QCoreApplication::applicationFilePath(), "--gtest_filter=" + testCase},
                         options);
    }

    static QString sqlText(const QString& text) { return '\'' + text + '\''; }

    // More than any file holds, so that recycling goes by the file's own size.
    static constexpr qint64 kClaimedSize = qint64{1} << 52;

    // Starts again with these rows of a disk in the index, the oldest first: their paths in SQL, and what each claims
    // to take, by default the size above.
    void restartWithRows(const QString& onDisk, const QStringList& paths, const std::vector<qint64>& sizes = {})
    {
        restartWithEdits(rowsOn(onDisk, paths, sizes));
    }

    // The statements that enter them, each starting at the second that its place in the list gives, by default the
    // next after the one before.
    QStringList rowsOn(
        const QString& onDisk, const QStringList& paths, const std::vector<qint64>& sizes = {},
        const std::function<int(int)>& startOf = [](int age) { return age + 1; }) const
    {
        QStringList rows;
        for (int age = 0; age < paths.size(); ++age)
            rows << QString("INSERT INTO recordings VALUES (NULL, %1, '%2/', %3, 1, 0, 1, %4, %5, %6)")
                        .arg(paths[age], onDisk)
                        .arg(recorder)
                        .arg(startOf(age))
                        .arg(startOf(age) + 1)
                        .arg(static_cast<std::size_t>(age) < sizes.size() ? sizes[age] : kClaimedSize);
        return rows;
    }

    void restartWithEdits(const QStringList& statements)
    {
        restartAfter([&] { editDatabase(inHome("data/client.db"), statements); });
    }

    // Runs the function while the library is down.
    void restartAfter(const std::function<void()>& meanwhile)
    {
        Halden_Client_UnInit();
        meanwhile();
        forgetMessages();
        start();
        Halden_Client_EnableAutoModDeviceIP(false);
        take(DEV_LOGIN_RESULT);
    }

    QTemporaryDir disk{"/tmp/talvo-XXXXXX"}; // a short name, wherever temporary files go
    long recorder = 0;
};

TEST_F(Recording, AWindowRecordsEvenHiddenAndItsFilesPlayFromAnyMoment)
{
    Halden_Client_SetPlayRenderStatus(0, 64, 0);
    startRecording();
    EXPECT_NE(take(PLAY_RECORD_STATUS).data1, 0);
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
    switchRecording(true);
    // Counted in pictures, of which a busy machine's devices make fewer in a second.
    FakePane yardstick(kWindowsPerPage);
    Halden_Client_StartPreview(recorder, kWindowsPerPage, 1, StreamType::Main, 0);
    ASSERT_TRUE(yardstick.waitForPictures(3 * kLiveRate));
    stopRecording();
    EXPECT_EQ(take(PLAY_RECORD_STATUS).data1, 0);
    ASSERT_EQ(recordings(RecordType::Manual).size(), 1U) << "an unchanged plan starts no new file";
    EXPECT_TRUE(recordings(RecordType::Motion).empty());

    const tagHalden_RecordInfo first = recordings()[0];
    EXPECT_GE(recordedPictureCount(first.fileName), kLiveRate);
    const std::vector<long> times = playThrough({first}, first.startTime + 1);
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times.front(), first.startTime + 1);
    EXPECT_LE(times.back(), first.endTime);
}

TEST_F(Recording, ThePlanDecidesAndOutlastsTheDevicesLoss)
{
    Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
    take(PLAY_OPEN_RESULT);
    CronvidUnit plan;
    plan.enable = true;
    plan.startSecond = QTime::currentTime().hour() < 12 ? 18 * 3600 : 6 * 3600;
    plan.endSecond = plan.startSecond + 60;
    Halden_Client_SetCronvid(&plan);
    EXPECT_EQ(take(PLAY_RECORD_STATUS).data1, 0) << "the button comes up again";
    EXPECT_EQ(Halden_Client_isRecording(0), 0);

    plan.startSecond = 1;
    plan.endSecond = kLastSecondOfDay;
    Halden_Client_SetCronvid(&plan);
    take(DEV_RECORD_STARTED);
    Halden_Client_RebootDevice(recorder);
    take(DEV_RECORD_STOPPED);
    take(DEV_LOGIN_RESULT, [](const Message& login) { return login.result > 0; });
    Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
    take(DEV_RECORD_STARTED);
    EXPECT_EQ(recordings(RecordType::Regular).size(), 2U);

    RecordSettings tooLong{1, 30, false, {'/' + std::string(70, 'x') + '/'}};
    EXPECT_EQ(Halden_Client_SetRecordSettings(&tooLong), InvalidParam);
}

TEST_F(Recording, ItResumesWhenARecorderIsBackBeforeItsCamera)
{
    constexpr int kDigitalChannel = 2;
    Halden_Client_StartPreview(recorder, 0, kDigitalChannel, StreamType::Main, 0);
    startRecording();
    setSite("recorder", "online", "false");
    take(DEV_RECORD_STOPPED);
    setSite("recorder", "offline_channels", "3, 4");
    setSite("recorder", "online", "true");
    take(DEV_LOGIN_RESULT, [](const Message& login) { return login.result > 0; });

    EXPECT_EQ(Halden_Client_StartPreview(recorder, 1, kDigitalChannel, StreamType::Main, 0), Offline);
    EXPECT_EQ(Halden_Client_StartPreview(recorder, 0, kDigitalChannel, StreamType::Main, 0), Success);
    setSite("recorder", "offline_channels", "4");
    take(DEV_RECORD_STARTED);
}

// The recording goes on on the next disk, and nothing says that it stopped; the log says where it went.
TEST_F(Recording, AVanishedDiskIsLeftForTheNextUntoldAsAStop)
{
    const QTemporaryDir spare("/tmp/talvo-XXXXXX");
    useDisks({disk.path(), spare.path()});
    startRecording();
    forgetMessages();
    const LogLines log;
    disk.remove();
    ASSERT_TRUE(waitUntil([&] {
        const Records found = recordings();
        return found.size() == 1 && QString(found[0].fileName).startsWith(spare.path())
               && recordedPictureCount(found[0].fileName) > 0;
    }));
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
    EXPECT_FALSE(QFileInfo::exists(disk.path()));
    flushMessages();
    EXPECT_TRUE(takeAll(DEV_RECORD_STOPPED).empty());
    EXPECT_TRUE(takeAll(TEXT_NOTICE).empty());
    EXPECT_EQ(log.containing("recording moves from " + disk.path() + "/ to " + spare.path() + "/").size(), 1);
    EXPECT_TRUE(log.containing("recording stopped").isEmpty());
}

TEST_F(Recording, AFailedWriteStopsItAndKeepsWhatIsWhole)
{
    startRecording();
    ASSERT_TRUE(waitForSeconds(2));
    // From here on the recording cannot grow.
    const QString path = recordings()[0].fileName;
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{static_cast<rlim_t>(QFileInfo(path).size() + 100), limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    take(DEV_RECORD_STOPPED);
    setrlimit(RLIMIT_FSIZE, &limit);

    take(TEXT_NOTICE);
    EXPECT_TRUE(waitUntil([] { return !Halden_Client_isRecording(0); }));
    EXPECT_EQ(recordings().size(), 1U);
    EXPECT_GT(recordedPictureCount(path), 0);
}

TEST_F(Recording, NothingIsDeletedWhenThatCannotMakeRoom)
{
    startRecording();
    stopRecording();
    startRecording();
    useDisks({disk.path()}, std::numeric_limits<int>::max(), true);
    take(DEV_RECORD_STOPPED);
    EXPECT_TRUE(take(TEXT_NOTICE).bytes1.contains("full"));
    EXPECT_EQ(Halden_Client_isRecording(0), 0);
    EXPECT_EQ(recordings().size(), 2U);
}

// Its rows are not read one by one at each pass, as many thousands would keep the recorder busy: a row that names a
// folder, which reading would drop, stays.
TEST_F(Recording, TheRowsOfADiskWhereDeletingCannotMakeTheRoomAreNotWalked)
{
    const QString folder = disk.filePath("Record/20200101");
    ASSERT_TRUE(QDir().mkpath(folder));
    restartWithRows(disk.path(), {sqlText(folder)});
    const LogLines log;
    useDisks({disk.path()}, std::numeric_limits<int>::max(), true);
    startRecordingOrNot();
    EXPECT_TRUE(take(TEXT_NOTICE).bytes1.contains("full"));
    EXPECT_TRUE(log.containing(folder).isEmpty());
    Halden_Client_UnInit();
    EXPECT_EQ(selectValue(inHome("data/client.db"), "SELECT count(*) FROM recordings").toInt(), 1);
}

// Unlike a full or locked one, an edited index that refuses the finishes does not hold up the rows of the next files.
TEST_F(Recording, AChangeThatTheIndexRefusesByItselfHoldsUpNoOther)
{
    restartWithEdits({"ALTER TABLE recordings RENAME COLUMN disk TO volume"});
    startRecording();
    stopRecording();
    Halden_Client_StopPreviewByWnd(0); // or the next would start from the same key frame
    startRecording();
    EXPECT_EQ(recordings().size(), 2U);
    EXPECT_TRUE(takeAll(TEXT_NOTICE).empty());
}

// What an earlier run kept for the index on a disk, as a killed one leaves it: one recording begun and not finished,
// and others that are none of the disk's recordings, or named otherwise than the recorder names them, as an outsider
// may add. Only the first is entered, finished from
// its file, and the kept file goes.
TEST_F(Recording, WhatARunKeptOnTheDiskForTheIndexIsEnteredOnlyForTheDisksRecordings)
{
    const QTemporaryDir elsewhere("/tmp/talvo-XXXXXX");
    const QString own = disk.path() + "/Record/20200101/1_2_000000.h264";
    const QStringList strange{disk.path() + "/Record/20200101/../1_2_000100.h264",
                              disk.path() + "/Record/20200101/sub/1_2_000200.h264",
                              disk.path() + "/1_2_000300.h264",
                              elsewhere.path() + "/Record/20200101/1_2_000400.h264",
                              disk.path() + "/Record/20200101/notes.txt",
                              disk.path() + "/Record/Documents/1_2_000500.h264"};
    const QStringList all = QStringList(strange) << own;
    for (const QString& file : all) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        ASSERT_TRUE(replaceFile(file, QByteArray(5000, 'v')));
    }
    const std::time_t start = std::time(nullptr) - 100;
    QJsonArray changes;
    for (const QString& file : all)
        changes.append(QJsonObject{{"kind", "begin"},
                                   {"path", file},
                                   {"device", static_cast<qint64>(recorder)},
                                   {"channel", 1},
                                   {"window", 0},
                                   {"type", RecordType::Manual},
                                   {"start", static_cast<qint64>(start)}});
    const QString kept = heldBackFileOn(disk.path());
    const QByteArray held = QJsonDocument(QJsonObject{{"version", 1}, {"changes", changes}}).toJson();

    const LogLines log;
    bool isKept = false;
    restartAfter([&] { isKept = replaceFile(kept, held); }); // which the run before does not see
    ASSERT_TRUE(isKept);
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(kept); }));
    const Records found = recordings();
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(QString(found[0].fileName), own);
    EXPECT_GT(found[0].endTime, start);
    EXPECT_EQ(log.containing("none of its recordings").size(), 1);

    Halden_Client_UnInit();
    EXPECT_EQ(selectValue(inHome("data/client.db"), "SELECT count(*) FROM recordings").toInt(), 1);
    EXPECT_EQ(selectValue(inHome("data/client.db"), "SELECT size FROM recordings").toInt(), 5000);
}

// Anyone who may write the disk may put something else where the index keeps what it holds back.
struct KeptInstead {
    const char* name;
    std::function<bool(const QString& kept, const QString& elsewhere)> make;
};

const KeptInstead kKeptInstead[] = {
    {"Pipe", [](const QString& kept, const QString&) { return mkfifo(qPrintable(kept), 0600) == 0; }},
    // As a later version of the program may write it.
    {"UnknownVersion",
     [](const QString& kept, const QString&) { return replaceFile(kept, R"({"version": 2, "changes": []})"); }},
    // A kept file of its own, which names a recording of the disk.
    {"LinkToAFile",
     [](const QString& kept, const QString& elsewhere) {
         const QString disk = QFileInfo(kept).path().chopped(int(std::strlen("/Record")));
         const QJsonObject begun{{"kind", "begin"},    {"path", disk + "/Record/20200101/1_2_000000.h264"},
                                 {"device", 1},        {"channel", 1},
                                 {"window", 0},        {"type", RecordType::Manual},
                                 {"start", 1577836800}};
         const QByteArray held = QJsonDocument(QJsonObject{{"version", 1}, {"changes", QJsonArray{begun}}}).toJson();
         return QDir().mkpath(disk + "/Record/20200101")
                && replaceFile(disk + "/Record/20200101/1_2_000000.h264", QByteArray(5000, 'v'))
                && replaceFile(elsewhere + "/kept", held) && QFile::link(elsewhere + "/kept", kept);
     }},
};

class RecordingBesideStrangeKeptFile : public Recording, public testing::WithParamInterface<KeptInstead> {
protected:
    // Starts again with it there, which no earlier start has seen.
    void restartBesideIt()
    {
        restartAfter([&] {
            isMade = QDir().mkpath(disk.path() + "/Record") && GetParam().make(kept, elsewhere.path())
                     && ::lstat(qPrintable(kept), &made) == 0;
        });
    }

    // Lets a reading that waits for a writer go on, so that a failure ends.
    void TearDown() override
    {
        for (const QString& pipe : {kept, kept + ".unread-2"}) {
            if (const int handle = ::open(qPrintable(pipe), O_WRONLY | O_NONBLOCK); handle >= 0)
                ::close(handle);
        }
        Recording::TearDown();
    }

    const QTemporaryDir elsewhere{"/tmp/talvo-XXXXXX"};
    const QString kept = heldBackFileOn(disk.path());
    bool isMade = false;
    struct stat made = {};
};

// The start reads none of it, and is not held up by it: recording begins, and only the new recording is in the index.
TEST_P(RecordingBesideStrangeKeptFile, IsNotReadAndHoldsNothingUp)
{
    const LogLines log;
    restartBesideIt();
    ASSERT_TRUE(isMade);
    startRecording();
    const Records found = recordings();
    ASSERT_EQ(found.size(), 1U);
    EXPECT_THAT(found[0].fileName, testing::HasSubstr(QDate::currentDate().toString("yyyyMMdd").toStdString()));
    EXPECT_EQ(log.containing("cannot read what the recordings index held back").size(), 1);
    EXPECT_TRUE(QFileInfo(kept).isSymLink() || QFileInfo(kept).exists());
}

// Once the index cannot be written and holds something back of the disk, it is kept there, and what lay at its name
// before is moved aside as it was, under a name that nothing had: the same file, pipe or link, whose file is left as it
// was.
TEST_P(RecordingBesideStrangeKeptFile, IsMovedAsideOnceTheIndexKeepsSomethingThere)
{
    const QString taken = kept + ".unread-1";
    ASSERT_TRUE(QDir().mkpath(disk.path() + "/Record"));
    ASSERT_TRUE(replaceFile(taken, "moved aside before"));
    const LogLines log;
    restartBesideIt();
    ASSERT_TRUE(isMade);
    const QByteArray linked = QFileInfo(kept).isSymLink() ? heldBackOn(disk.path()) : QByteArray();
    switchRecording(true);
    const LockedIndex locked(inHome("data/client.db"));
    ASSERT_TRUE(locked.isLocked);
    Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
    take(DEV_RECORD_STARTED);
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo(kept).isSymLink() && !begunIn(heldBackOn(disk.path())).isEmpty(); }));

    const QString aside = kept + ".unread-2";
    struct stat moved = {};
    ASSERT_EQ(::lstat(qPrintable(aside), &moved), 0);
    EXPECT_EQ(std::pair(moved.st_dev, moved.st_ino), std::pair(made.st_dev, made.st_ino));
    EXPECT_EQ(moved.st_size, made.st_size);
    EXPECT_EQ(std::pair(moved.st_mtim.tv_sec, moved.st_mtim.tv_nsec),
              std::pair(made.st_mtim.tv_sec, made.st_mtim.tv_nsec));
    if (S_ISLNK(moved.st_mode)) {
        QFile target(QFileInfo(aside).symLinkTarget());
        ASSERT_TRUE(target.open(QFile::ReadOnly));
        EXPECT_EQ(target.readAll(), linked);
    }
    EXPECT_EQ(log.containing("is moved to").size(), 1);
    QFile before(taken);
    ASSERT_TRUE(before.open(QFile::ReadOnly));
    EXPECT_EQ(before.readAll(), "moved aside before");
}

INSTANTIATE_TEST_SUITE_P(Things, RecordingBesideStrangeKeptFile, testing::ValuesIn(kKeptInstead),
                         [](const testing::TestParamInfo<KeptInstead>& info) { return info.param.name; });

// While the index is locked, what it holds back is kept in place of a link that somebody put at the kept file's name,
// and the file that the link leads to is left as it was.
TEST_F(Recording, WhatTheIndexHoldsBackReplacesALinkAtItsNameAndNotWhereItLeads)
{
    const QTemporaryDir elsewhere("/tmp/talvo-XXXXXX");
    const QString victim = elsewhere.path() + "/mine";
    const QString kept = heldBackFileOn(disk.path());
    ASSERT_TRUE(replaceFile(victim, "mine"));
    ASSERT_TRUE(QDir().mkpath(disk.path() + "/Record"));
    ASSERT_TRUE(QFile::link(victim, kept));

    switchRecording(true);
    QSqlDatabase locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
    locker.setDatabaseName(inHome("data/client.db"));
    ASSERT_TRUE(locker.open());
    ASSERT_TRUE(QSqlQuery(locker).exec("BEGIN EXCLUSIVE"));
    Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
    take(DEV_RECORD_STARTED);
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo(kept).isSymLink() && QFileInfo(kept).size() > 0; }));
    QFile mine(victim);
    ASSERT_TRUE(mine.open(QFile::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");
    QFile held(kept);
    ASSERT_TRUE(held.open(QFile::ReadOnly));
    EXPECT_TRUE(held.readAll().contains("\"begin\""));

    ASSERT_TRUE(QSqlQuery(locker).exec("ROLLBACK"));
    locker.close();
    locker = {};
    QSqlDatabase::removeDatabase("locker");
}

TEST_F(Recording, ACopyOfTheApplicationFolderRecordsIntoItsOwn)
{
    const QString home = QDir::cleanPath(inHome(""));
    useDisks({home, disk.path()});
    Halden_Client_UnInit();
    const QTemporaryDir copy("/tmp/talvo-XXXXXX");
    const HelperRun copied = runHelper({"cp", "-a", home + "/.", copy.path()});
    ASSERT_TRUE(copied.succeeded()) << copied;
    forgetMessages();
    startIn(copy.path());
    RecordSettings settings;
    Halden_Client_GetRecordSettings(&settings);
    EXPECT_THAT(settings.disks, testing::ElementsAre(copy.path().toStdString() + '/', disk.path().toStdString() + '/'));

    Halden_Client_EnableAutoModDeviceIP(false);
    take(DEV_LOGIN_RESULT);
    startRecording();
    ASSERT_EQ(recordings().size(), 1U);
    EXPECT_THAT(recordings()[0].fileName, testing::StartsWith(copy.path().toStdString() + "/Record/"));
    EXPECT_FALSE(QFileInfo::exists(home + "/Record"));
    Halden_Client_UnInit();
}

// Each of these runs itself again, with a small disk of its own.
class RecordingOnSmallDisk : public Recording {
protected:
    // True in the first process, once the second has ended.
    bool ranInChild()
    {
        if (!small.isEmpty())
            return false;
        runChild();
        return true;
    }

    void runChild()
    {
        if (!runHelper({"unshare", "-rm", "mount", "-t", "tmpfs", "none", disk.path()}).succeeded())
            GTEST_SKIP() << "this system lets no user mount a file system";
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const HelperRun child =
            runCase({"unshare", "-rm", "sh", "-c", R"(mount -t tmpfs -o size=3m none "$0" && TMPDIR=/tmp exec "$@")",
                     disk.path()},
                    QString("%1.%2").arg(test.test_suite_name(), test.name()), disk.path());
        EXPECT_TRUE(child.succeeded()) << child;
    }

    Records recordFiles(int count)
    {
        for (int i = 0; i < count; ++i) {
            startRecording();
            EXPECT_TRUE(waitForSeconds(2));
            stopRecording();
            Halden_Client_StopPreviewByWnd(0); // or the next would start from the same key frame
        }
        return recordings();
    }

    // Somebody else's file takes its disk just below its reserve of one megabyte, or as far below it as asked.
    static void fillWith(const QString& path, int missing = 1)
    {
        struct statvfs volume = {};
        statvfs(qPrintable(QFileInfo(path).absolutePath()), &volume);
        const int size = static_cast<int>(volume.f_bavail * volume.f_frsize) - 1024 * 1024 + missing;
        ASSERT_TRUE(replaceFile(path, QByteArray(size, 'x')));
    }

    // Somebody else's file takes all the room that is left, as far as it can.
    static void fillUp(const QString& path)
    {
        QFile filler(path);
        ASSERT_TRUE(filler.open(QFile::WriteOnly | QFile::Unbuffered));
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
    }

    // Somebody else's file takes the disk just below its reserve, and the index lists these recordings of it.
    void fillAroundRows(const QStringList& files, const std::vector<qint64>& sizes = {})
    {
        fillWith(small + "/foreign");
        restartWithRows(small, sqlTexts(files), sizes);
    }

    // Each makes room for more than the recorder writes between two of its passes.
    static constexpr int kOldFileSize = 64 * 1024;

    // Recordings of an earlier day, oldest first.
    QStringList oldFiles(int count, const QString& date = "20200101", int size = kOldFileSize) const
    {
        return oldFilesOn(small, count, date, size);
    }

    static QStringList oldFilesOn(const QString& onDisk, int count, const QString& date = "20200101",
                                  int size = kOldFileSize)
    {
        const QString day = onDisk + "/Record/" + date;
        EXPECT_TRUE(QDir().mkpath(day));
        QStringList files;
        for (int minute = 0; minute < count; ++minute) {
            files << QString("%1/1_1_%2.h264").arg(day).arg(minute * 100, 6, 10, QChar('0'));
            EXPECT_TRUE(replaceFile(files.back(), QByteArray(size, 'o')));
        }
        return files;
    }

    // The first of the files that is still there, once recycling has deleted it.
    [[nodiscard]] bool waitForTheNextDeleted(const QStringList& files) const
    {
        const auto next =
            std::find_if(files.begin(), files.end(), [](const QString& file) { return QFileInfo::exists(file); });
        return next != files.end() && waitUntil([&] { return !QFileInfo::exists(*next); });
    }

    static QStringList sqlTexts(const QStringList& texts)
    {
        QStringList quoted;
        std::transform(texts.begin(), texts.end(), std::back_inserter(quoted), sqlText);
        return quoted;
    }

    // From here this thread, and those that it starts, are held to the rights of files as any user is, though they
    // are root in their namespace.
    static void meetFileRightsAsAnyUser()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3] = {};
        ASSERT_EQ(syscall(SYS_capget, &header, caps), 0);
        // Also those it may take up, as a check of access rights by the real user takes them.
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            caps[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
            caps[CAP_TO_INDEX(cap)].permitted &= ~CAP_TO_MASK(cap);
        }
        ASSERT_EQ(syscall(SYS_capset, &header, caps), 0);
    }

    // Records on the small disk, the other one standing by.
    void recordOnSmallBesideTheOther()
    {
        useDisks({small, disk.path()});
        startRecording();
        ASSERT_TRUE(waitForSeconds(1));
        ASSERT_THAT(recordings()[0].fileName, testing::StartsWith(small.toStdString()));
    }

    // The recording starts on the disk, and somebody else's file takes it under its reserve by less than the file
    // being written holds: recording goes on, untold as a stop, and only its new file is left there.
    void expectTheFileWrittenAloneMakesTheRoom(const QString& onDisk)
    {
        startRecording();
        ASSERT_TRUE(waitForSeconds(2));
        const QString written = recordings().back().fileName;
        ASSERT_THAT(written.toStdString(), testing::StartsWith(onDisk.toStdString()));
        const LogLines log;
        forgetMessages();
        fillWith(onDisk + "/foreign", static_cast<int>(QFileInfo(written).size() / 2));
        ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(written); }, kUntilTheTestTimesOut));
        Halden_Client_UnInit(); // once the pass that deleted it has ended
        const QStringList stops = log.containing("recording stopped");
        EXPECT_TRUE(stops.isEmpty()) << stops[0].toStdString();
        EXPECT_TRUE(takeAll(TEXT_NOTICE).empty());
        QStringList recorded;
        for (QDirIterator file(onDisk + "/Record", QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            recorded << file.next();
        EXPECT_EQ(recorded.size(), 1) << recorded.join(' ').toStdString();
    }

    // The recording has gone on on the other disk, and nothing said that it stopped. The lines that the log gained
    // for the failed writes, the first named so, say why; there is one at least where it must have failed.
    void expectItGoesOnOnTheOtherUntold(const LogLines& log, const QString& failedWrite, bool mustHaveFailed)
    {
        ASSERT_TRUE(waitUntil([&] {
            const Records found = recordings();
            return found.size() == 2 && QString(found[1].fileName).startsWith(disk.path())
                   && recordedPictureCount(found[1].fileName) >= kLiveRate;
        }));
        EXPECT_EQ(Halden_Client_isRecording(0), 1);
        flushMessages();
        EXPECT_TRUE(takeAll(DEV_RECORD_STOPPED).empty());
        EXPECT_TRUE(takeAll(TEXT_NOTICE).empty());
        const QStringList failed = log.containing(failedWrite);
        EXPECT_TRUE(!mustHaveFailed || !failed.isEmpty()) << "no write failed";
        for (const QString& line : failed)
            EXPECT_TRUE(line.contains("No space left on device")) << line.toStdString();
        EXPECT_TRUE(log.containing("recording stopped").isEmpty());
    }

    const QString small = qEnvironmentVariable(kChildFolder);
};

TEST_F(RecordingOnSmallDisk, OverwritingDeletesOurOldestFilesAndNoOthers)
{
    if (ranInChild())
        return;
    useDisks({small}, 1, true);
    const Records before = recordFiles(3);
    ASSERT_EQ(before.size(), 3U);

    const QString foreign = QFileInfo(before[0].fileName).path() + "/0_1_000000.h264";
    fillWith(foreign);
    startRecording();
    const auto isThere = [&](int age) { return QFileInfo::exists(before[age].fileName); };
    ASSERT_TRUE(waitUntil([&] { return !isThere(1) || !isThere(2); }));
    EXPECT_FALSE(isThere(0) || isThere(1));
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
    EXPECT_TRUE(QFileInfo::exists(foreign));
}

TEST_F(RecordingOnSmallDisk, RoomThatShowsLateCostsNoFurtherFiles)
{
    if (ranInChild())
        return;
    useDisks({small}, 1, true);
    const Records before = recordFiles(2);
    ASSERT_EQ(before.size(), 2U);

    // A file that is open keeps its room, as one does for a while on a copy-on-write file system.
    QFile oldest(before[0].fileName);
    ASSERT_TRUE(oldest.open(QFile::Append));
    oldest.write(QByteArray(1024 * 1024, '\0'));
    oldest.flush();
    fillWith(small + "/foreign");
    startRecording();
    ASSERT_TRUE(waitForSeconds(3));
    EXPECT_FALSE(QFileInfo::exists(before[0].fileName));
    EXPECT_TRUE(QFileInfo::exists(before[1].fileName));
}

// Somebody else's file takes all the room that is left on the disk being written, while another disk has room: the
// recording goes on there, and nothing says that it stopped. A write that fails on the way says why.
TEST_F(RecordingOnSmallDisk, AFullDiskIsLeftForOneWithRoomUntoldAsAStop)
{
    if (ranInChild())
        return;
    ASSERT_NO_FATAL_FAILURE(recordOnSmallBesideTheOther());
    forgetMessages();
    const LogLines log;
    fillUp(small + "/foreign");

    // The recorder may find the room missing before a write fails.
    expectItGoesOnOnTheOtherUntold(log, "cannot write to", false);
    EXPECT_GT(recordedPictureCount(recordings()[0].fileName), 0);
}

// The disk has room, yet no room for another file. The file that the recording begins next goes on the disk that can
// take it, and nothing says that the recording stopped; the log says why the file could not be made there.
TEST_F(RecordingOnSmallDisk, ADiskThatTakesNoFurtherFileIsLeftForOneWithRoomUntoldAsAStop)
{
    if (ranInChild())
        return;
    ASSERT_NO_FATAL_FAILURE(recordOnSmallBesideTheOther());
    stopRecording();
    Halden_Client_StopPreviewByWnd(0);
    struct statvfs volume = {};
    ASSERT_EQ(statvfs(qPrintable(small), &volume), 0);
    const QByteArray noFurtherFiles =
        "size=3m,nr_inodes=" + QByteArray::number(qulonglong(volume.f_files - volume.f_ffree));
    ASSERT_EQ(mount("none", qPrintable(small), "tmpfs", MS_REMOUNT, noFurtherFiles.constData()), 0) << errno;
    forgetMessages();
    const LogLines log;

    startRecording();
    expectItGoesOnOnTheOtherUntold(log, "cannot record to", true);
}

// With no other disk, the recording stops for the disk that is full, as the log says once, whether the recorder finds
// the room missing before a write or by one; it goes on once there is room again.
TEST_F(RecordingOnSmallDisk, AStopForAFullDiskIsToldAndLoggedAsSuch)
{
    if (ranInChild())
        return;
    useDisks({small});
    startRecording();
    const LogLines log;
    fillUp(small + "/foreign");
    take(DEV_RECORD_STOPPED);
    EXPECT_EQ(take(TEXT_NOTICE).bytes1, "Recording stopped: the disk is full");
    for (const QString& line : log.containing("cannot write to"))
        EXPECT_TRUE(line.contains("No space left on device")) << line.toStdString();
    useDisks({small}); // the recorder comes by again

    ASSERT_TRUE(QFile::remove(small + "/foreign"));
    take(DEV_RECORD_STARTED);
    const QStringList stops = log.containing("recording stopped");
    ASSERT_EQ(stops.size(), 1);
    EXPECT_TRUE(stops[0].contains(small + "/")) << stops[0].toStdString();
    EXPECT_TRUE(takeAll(TEXT_NOTICE).empty());
}

// A file that is a mount point cannot be deleted, as one of another owner or in a read-only folder cannot either.
TEST_F(RecordingOnSmallDisk, ARecordingThatCannotBeDeletedIsPassedOverAndNamedOnce)
{
    if (ranInChild())
        return;
    const QStringList files = oldFiles(4);
    ASSERT_TRUE(replaceFile(small + "/held", "held"));
    ASSERT_EQ(mount(qPrintable(small + "/held"), qPrintable(files[0]), nullptr, MS_BIND, nullptr), 0);
    fillAroundRows(files);

    const LogLines log;
    useDisks({small}, 1, true);
    startRecording();
    EXPECT_FALSE(QFileInfo::exists(files[1]));
    ASSERT_TRUE(waitForTheNextDeleted(files.mid(1)));
    EXPECT_EQ(log.containing(files[0]).size(), 1) << "one line however often recycling comes by";
    EXPECT_TRUE(QFileInfo::exists(files[0]));
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
}

// Many of them are passed over in one go, each named once while the program runs. They are tried again when the disks
// or their settings change, not when a window's plan does, as a pane's record button changes it.
TEST_F(RecordingOnSmallDisk, RecordingsThatCannotBeDeletedAreTriedAgainWithTheSettingsOnly)
{
    if (ranInChild())
        return;
    const QString closedDay = small + "/Record/20191231";
    const QStringList closed = oldFiles(100, "20191231", 1);
    const QStringList open = oldFiles(12);
    ASSERT_EQ(chmod(qPrintable(closedDay), 0555), 0);
    meetFileRightsAsAnyUser();
    fillAroundRows(closed + open);

    const LogLines log;
    useDisks({small}, 1, true);
    startRecording();
    // Over as many passes as that takes, each that cannot be deleted is tried and named, the oldest first, before the
    // first that can be goes.
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(open[0]); }));
    EXPECT_EQ(log.containing("cannot delete the recording").size(), closed.size());
    EXPECT_EQ(log.containing(closed.back()).size(), 1);

    for (const bool mayDelete : {false, true}) {
        ASSERT_EQ(chmod(qPrintable(closedDay), mayDelete ? 0755 : 0555), 0);
        stopRecording();
        startRecording();
        ASSERT_TRUE(waitForTheNextDeleted(open));
        EXPECT_EQ(log.containing("cannot delete the recording").size(), closed.size());
        EXPECT_TRUE(QFileInfo::exists(closed[0]));
    }
    useDisks({small}, 1, true);
    EXPECT_TRUE(waitForTheNextDeleted(closed));
    EXPECT_EQ(log.containing("cannot delete the recording").size(), closed.size());
}

// Somebody else has deleted most of them: their rows leave the index in one go, and the oldest that is there makes the
// room before anything more is written.
TEST_F(RecordingOnSmallDisk, RecordingsThatAreGoneFreeNothingAndTheOldestThereMakesTheRoom)
{
    if (ranInChild())
        return;
    const QStringList files = oldFiles(12);
    for (const QString& gone : files.mid(0, 10))
        ASSERT_TRUE(QFile::remove(gone));
    fillAroundRows(files);

    useDisks({small}, 1, true);
    startRecording();
    EXPECT_FALSE(QFileInfo::exists(files[10]));
    Halden_Client_UnInit();
    const QString gone = "SELECT count(*) FROM recordings WHERE start_time < 11";
    EXPECT_EQ(selectValue(inHome("data/client.db"), gone).toInt(), 0);
}

// Somebody else's file takes the disk under its reserve, by less than the file being written holds, which is the only
// recording there. The recording stops and its file, finished, is deleted in the same pass, which goes on in a new
// file: the count that found too little while the file was written is made again, not only once it is some time old,
// so that the disk is never told or logged as full.
TEST_F(RecordingOnSmallDisk, AFileThatAloneCanMakeTheRoomIsDeletedOnceFinishedAndRecordingGoesOn)
{
    if (ranInChild())
        return;
    useDisks({small}, 1, true);
    expectTheFileWrittenAloneMakesTheRoom(small);
}

// Many small recordings are the oldest, and the disk is far under its reserve: the pass that starts the recording
// deletes as many of them as make up the room, the oldest first, not one at each pass.
TEST_F(RecordingOnSmallDisk, OnePassDeletesAsManySmallRecordingsAsMakeUpTheRoom)
{
    if (ranInChild())
        return;
    // One a pass would take far longer than the wait for them to go.
    constexpr int kSmallFileSize = 4 * 1024;
    constexpr int kMissingFiles = 200;
    const QStringList files = oldFiles(kMissingFiles + 40, "20200101", kSmallFileSize);
    fillWith(small + "/foreign", kMissingFiles * kSmallFileSize);
    restartWithRows(small, sqlTexts(files));

    useDisks({small}, 1, true);
    startRecording(); // in the pass that deleted them, or where a busy machine ran it out of time, in the next
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(files[kMissingFiles - 1]); }));
    const auto kept =
        std::find_if(files.begin(), files.end(), [](const QString& file) { return QFileInfo::exists(file); });
    EXPECT_GE(kept - files.begin(), kMissingFiles);
    ASSERT_NE(kept, files.end()) << "all were deleted";
    EXPECT_TRUE(std::all_of(kept, files.end(), [](const QString& file) { return QFileInfo::exists(file); }));
}

// An edited row whose start is text sorts after all others. Read again from it, the oldest were counted twice, and
// deleted where all of them could not make the room.
TEST_F(RecordingOnSmallDisk, ARowWithAStartThatIsNoNumberIsNotCounted)
{
    if (ranInChild())
        return;
    const QStringList files = oldFiles(8);
    fillWith(small + "/foreign", 12 * kOldFileSize);
    restartWithRows(small, sqlTexts(files));
    restartWithEdits({"UPDATE recordings SET start_time = 'noon' WHERE start_time = 8"});

    useDisks({small}, 1, true);
    startRecordingOrNot();
    EXPECT_TRUE(take(TEXT_NOTICE).bytes1.contains("full"));
    for (const QString& file : files)
        EXPECT_TRUE(QFileInfo::exists(file));
}

// One in a folder that may not even be looked into is there all the same: it is passed over, and stays in the index.
TEST_F(RecordingOnSmallDisk, ARecordingInAClosedFolderIsPassedOverAndKeptInTheIndex)
{
    if (ranInChild())
        return;
    const QString closedDay = small + "/Record/20191231";
    const QString closed = closedDay + "/1_1_000000.h264";
    ASSERT_TRUE(QDir().mkpath(closedDay));
    ASSERT_TRUE(replaceFile(closed, "old"));
    const QStringList files = oldFiles(3);
    ASSERT_EQ(chmod(qPrintable(closedDay), 0), 0);
    meetFileRightsAsAnyUser();
    fillAroundRows(QStringList{closed} + files);

    const LogLines log;
    useDisks({small}, 1, true);
    startRecording();
    ASSERT_TRUE(waitForTheNextDeleted(files.mid(1)));
    EXPECT_EQ(log.containing(closed).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(files[0]));

    Halden_Client_UnInit();
    ASSERT_EQ(chmod(qPrintable(closedDay), 0700), 0);
    EXPECT_TRUE(QFileInfo::exists(closed));
    const QString kept = "SELECT count(*) FROM recordings WHERE path = " + sqlText(closed);
    EXPECT_EQ(selectValue(inHome("data/client.db"), kept).toInt(), 1);
}

// A read-only disk is passed over for writing and for recycling, not file by file, for as long as it stays so: the
// stop is told as one for want of a disk that can be written, and the log names the disk once.
TEST_F(RecordingOnSmallDisk, AReadOnlyDiskIsPassedOverWhileItStaysSo)
{
    if (ranInChild())
        return;
    const QStringList files = oldFiles(2);
    fillAroundRows(files);
    ASSERT_EQ(mount(nullptr, qPrintable(small), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

    const LogLines log;
    useDisks({small}, 1, true);
    startRecordingOrNot();
    EXPECT_EQ(take(TEXT_NOTICE).bytes1, "Recording stopped: the disk is missing or cannot be written");
    useDisks({small}, 1, true); // the operator ticks it again
    switchRecording(true);
    take(PLAY_RECORD_STATUS);
    EXPECT_TRUE(log.containing(QFileInfo(files[0]).path()).isEmpty());
    EXPECT_EQ(log.containing(small + "/ - Read-only file system").size(), 1);
    EXPECT_TRUE(QFileInfo::exists(files[0]));

    ASSERT_EQ(mount(nullptr, qPrintable(small), nullptr, MS_REMOUNT, nullptr), 0);
    take(DEV_RECORD_STARTED);
    EXPECT_FALSE(QFileInfo::exists(files[0]));
}

TEST_F(RecordingOnSmallDisk, TheFolderOfAnUnmountedDiskIsNotRecordedInto)
{
    if (ranInChild())
        return;
    useDisks({small});
    startRecording();
    ASSERT_EQ(umount2(qPrintable(small), MNT_DETACH), 0);
    take(DEV_RECORD_STOPPED);
    EXPECT_TRUE(take(TEXT_NOTICE).bytes1.contains("missing"));

    restart();
    Halden_Client_EnableAutoModDeviceIP(false);
    take(DEV_LOGIN_RESULT);
    Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
    EXPECT_TRUE(take(TEXT_NOTICE).bytes1.contains("missing"));
    EXPECT_TRUE(QDir(small).isEmpty());

    ASSERT_EQ(mount("none", qPrintable(small), "tmpfs", 0, "size=3m"), 0);
    take(DEV_RECORD_STARTED);
}

// An index that was restored or edited may name any file, but only recordings are ever deleted to make room, and only
// folders of recordings are removed once they are empty.
TEST_F(RecordingOnSmallDisk, RecyclingDeletesOnlyWhatLiesInTheDisksRecordFolder)
{
    if (ranInChild())
        return;
    const QTemporaryDir outside("/tmp/talvo-XXXXXX");
    const QString notes = outside.filePath("notes.txt");
    ASSERT_TRUE(replaceFile(notes, "mine"));
    ASSERT_TRUE(QDir(outside.path()).mkdir("deeper"));
    const QString folder = small + "/Record";
    ASSERT_TRUE(QDir().mkpath(folder + "/20200101"));
    ASSERT_TRUE(QFile::link(outside.path(), folder + "/linked"));
    const QString ours = folder + "/20200101/1_1_000000.h264";
    ASSERT_TRUE(replaceFile(ours, QByteArray(kOldFileSize, 'o')));
    fillWith(small + "/foreign");

    // The oldest come first. One holds its path as bytes, not text, as only an edited file can, and is named with the
    // file that it names. A folder full of recordings is none itself, and one that is not there leaves its folder,
    // here through a link, as it is.
    const QStringList paths{sqlText(notes),
                            sqlText(folder + "/../../" + QFileInfo(outside.path()).fileName() + "/notes.txt"),
                            sqlText(folder + "/linked/notes.txt"),
                            "CAST(" + sqlText(notes) + " AS BLOB)",
                            sqlText(folder + "/linked/deeper/missing.h264"),
                            sqlText(folder + "/20200101"),
                            sqlText(ours)};
    restartWithRows(small, paths);

    const LogLines log;
    useDisks({small}, 1, true);
    startRecording();
    take(DEV_RECORD_STOPPED); // once the file being written is the disk's only recording, which goes on anew
    EXPECT_EQ(log.containing("not deleted").size(), 4);
    EXPECT_TRUE(QFileInfo::exists(notes));
    EXPECT_TRUE(QFileInfo(folder + "/linked").isSymLink());
    EXPECT_TRUE(QFileInfo(outside.filePath("deeper")).isDir());
    EXPECT_FALSE(QFileInfo::exists(ours));
    EXPECT_FALSE(QFileInfo::exists(folder + "/20200101"));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    Halden_Client_UnInit();
    const QString remaining = "SELECT count(*) FROM recordings WHERE start_time < 10";
    EXPECT_EQ(selectValue(inHome("data/client.db"), remaining).toInt(), 0);
}

// On a disk that its files fill, so that recycling reads the index, and not beyond what the disk holds.
TEST_F(RecordingOnSmallDisk, AQueryOfTheIndexThatKeepsFailingIsLoggedOnce)
{
    if (ranInChild())
        return;
    restartWithEdits({"ALTER TABLE recordings RENAME COLUMN disk TO volume"});
    fillWith(small + "/foreign");
    const LogLines log;
    useDisks({small}, 1, true);
    startRecordingOrNot();
    EXPECT_TRUE(take(TEXT_NOTICE).bytes1.contains("full"));
    // Recycling comes by again, and tries the same.
    switchRecording(true);
    take(PLAY_RECORD_STATUS);
    EXPECT_EQ(log.containing("ORDER BY start_time, id LIMIT").size(), 1);
}

// The oldest row of an edited index names a file that has a row of its own, the recording's that is being written or
// the newest of the old ones, otherwise than the recorder wrote it; or it is the row of the file being written, edited
// to look finished and old. Each case makes what the row names from the file's own path, and gives the statement that
// enters or edits the row.
struct EditedRow {
    const char* name;
    bool namesTheWrittenFile;
    std::function<std::pair<QString, QString>(const QString& own, const QString& disk)> edit;
};

void PrintTo(const EditedRow& row, std::ostream* out)
{
    *out << row.name;
}

QString quotedSql(const QString& text)
{
    return '\'' + text + '\'';
}

// Named as the recorder names files, beside the file.
QString besideThe(const QString& own, const char* name)
{
    return QFileInfo(own).path() + '/' + name;
}

std::pair<QString, QString> oldestRowFor(const QString& path, const QString& disk)
{
    return {
        path,
        QString("INSERT INTO recordings VALUES (NULL, %1, '%2/', 1, 1, 0, 1, 0, 1, 1000)").arg(quotedSql(path), disk)};
}

const EditedRow kEditedRows[] = {
    {"ADotStep", true,
     [](const QString& own, const QString& disk) {
         return oldestRowFor(QFileInfo(own).path() + "/./" + QFileInfo(own).fileName(), disk);
     }},
    {"ADoubleSlash", true,
     [](const QString& own, const QString& disk) {
         return oldestRowFor(QString(own).replace("/Record/", "/Record//"), disk);
     }},
    {"ASymbolicLink", true,
     [](const QString& own, const QString& disk) {
         const QString link = besideThe(own, "9_9_000000.h264");
         EXPECT_TRUE(QFile::link(own, link));
         return oldestRowFor(link, disk);
     }},
    {"AnotherHardLink", true,
     [](const QString& own, const QString& disk) {
         const QString link = besideThe(own, "9_9_000000.h264");
         EXPECT_EQ(::link(qPrintable(own), qPrintable(link)), 0);
         return oldestRowFor(link, disk);
     }},
    {"TheOwnRowMadeToLookFinishedAndOld", true,
     [](const QString& own, const QString&) {
         return std::pair(own, "UPDATE recordings SET start_time = 0, end_time = 1, size = 1000 WHERE path = "
                                   + quotedSql(own));
     }},
    {"ADotStepToTheNewestFinished", false,
     [](const QString& own, const QString& disk) {
         return oldestRowFor(QFileInfo(own).path() + "/./" + QFileInfo(own).fileName(), disk);
     }},
};

class RecordingWithEditedRow : public RecordingOnSmallDisk, public testing::WithParamInterface<EditedRow> {};

// The file is left to its own row, and the oldest recording makes the room.
TEST_P(RecordingWithEditedRow, DeletesNoRecordingOutOfItsTurn)
{
    if (ranInChild())
        return;
    const QStringList files = oldFiles(4);
    restartWithRows(small, sqlTexts(files), std::vector<qint64>(files.size(), kOldFileSize));
    useDisks({small}, 1, true);
    startRecording();
    ASSERT_EQ(recordings().size(), 1U);
    const QString written = recordings()[0].fileName;
    const QString own = GetParam().namesTheWrittenFile ? written : files.last();
    // While the program runs, as SQLite lets another program do.
    const auto [named, statement] = GetParam().edit(own, small);
    editDatabase(inHome("data/client.db"), {statement});

    fillWith(small + "/foreign");
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(files[0]); }));
    EXPECT_TRUE(QFileInfo::exists(own));
    EXPECT_TRUE(QFileInfo::exists(named));
    const qint64 size = QFileInfo(written).size();
    EXPECT_TRUE(waitUntil([&] { return QFileInfo(written).size() > size; }));
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
    EXPECT_TRUE(takeAll(DEV_RECORD_STOPPED).empty());

    Halden_Client_UnInit();
    const auto rowsOf = [&](const QString& path) {
        return selectValue(inHome("data/client.db"), "SELECT count(*) FROM recordings WHERE path = " + sqlText(path))
            .toInt();
    };
    EXPECT_EQ(rowsOf(own), 1);
    EXPECT_EQ(rowsOf(named), named == own ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, RecordingWithEditedRow, testing::ValuesIn(kEditedRows),
                         [](const testing::TestParamInfo<EditedRow>& info) { return info.param.name; });

// What the recordings of a disk could free is counted from the oldest on, by their files, only until it makes up what
// is asked for, so that a question about a little room does not read a large index through.
TEST_F(RecordingOnSmallDisk, TheRecordedBytesAreCountedUntilTheyMakeUpWhatIsWanted)
{
    if (ranInChild())
        return;
    const QStringList files = oldFiles(6);
    restartWithRows(small, sqlTexts(files), std::vector<qint64>(files.size(), 0));
    const struct {
        long long wanted;
        int files;
    } cases[] = {{1, 1}, {2 * kOldFileSize, 2}, {2 * kOldFileSize + 1, 3}, {std::numeric_limits<long long>::max(), 6}};
    for (const auto& one : cases) {
        long long bytes = -1;
        EXPECT_EQ(Halden_Client_GetRecordedBytes(qPrintable(small), one.wanted, &bytes), Success);
        EXPECT_EQ(bytes, one.files * qint64{kOldFileSize}) << "for " << one.wanted;
    }
}

// Every row says that its file holds nothing, or says no size at all as if it were not finished, while the disk is
// three of them under its reserve. The index is edited while the program runs, as its start finishes the rows that
// say no size.
class RecordingWithNoSizes : public RecordingOnSmallDisk, public testing::WithParamInterface<const char*> {};

TEST_P(RecordingWithNoSizes, AnIndexWhoseSizesSayNothingStopsNoRecording)
{
    if (ranInChild())
        return;
    const QStringList files = oldFiles(8);
    fillWith(small + "/foreign", 3 * kOldFileSize);
    restartWithRows(small, sqlTexts(files));
    editDatabase(inHome("data/client.db"), {QString("UPDATE recordings SET size = %1").arg(GetParam())});

    useDisks({small}, 1, true);
    startRecording();
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(files[2]); }));
    EXPECT_FALSE(QFileInfo::exists(files[0]) || QFileInfo::exists(files[1]));
    EXPECT_TRUE(QFileInfo::exists(files.last()));
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
    EXPECT_TRUE(takeAll(DEV_RECORD_STOPPED).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RecordingWithNoSizes, testing::Values("0", "NULL"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "0" ? "Zero" : "None";
                         });

// A row of an edited index claims more than any disk holds, or less than nothing.
class RecordingWithImpossibleSize : public RecordingOnSmallDisk, public testing::WithParamInterface<qint64> {};

TEST_P(RecordingWithImpossibleSize, StopsNoRecordingAndTheOldestAreDeleted)
{
    if (ranInChild())
        return;
    const QStringList files = oldFiles(4);
    fillAroundRows(files, {kOldFileSize, kOldFileSize, kOldFileSize, GetParam()});

    const LogLines log;
    useDisks({small}, 1, true);
    startRecording();
    ASSERT_TRUE(waitForTheNextDeleted(files.mid(1)));
    EXPECT_FALSE(QFileInfo::exists(files[0]));
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
    EXPECT_TRUE(takeAll(DEV_RECORD_STOPPED).empty());
    EXPECT_TRUE(log.containing("failed").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RecordingWithImpossibleSize,
                         testing::Values(std::numeric_limits<qint64>::max(), qint64{-100'000'000'000}));

// How the recordings index comes to refuse what is written to it.
enum class Blockage { FullDataFolder, LockedIndex };

// The data folder lies on a small file system of its own, and the recordings on the small disk, which is at its
// reserve with the oldest of them there to be deleted.
class RecordingWithBlockedIndex : public RecordingOnSmallDisk, public testing::WithParamInterface<Blockage> {
protected:
    // Unmounted before the application folder is removed.
    struct MountedDataFolder {
        explicit MountedDataFolder(const QString& folder)
            : folder(folder)
        {
            const QTemporaryDir aside("/tmp/talvo-XXXXXX");
            isMounted = runHelper({"cp", "-a", folder + "/.", aside.path()}).succeeded()
                        && mount("none", qPrintable(folder), "tmpfs", 0, "size=2m,mode=0700") == 0;
            isMounted = isMounted && runHelper({"cp", "-a", aside.path() + "/.", folder}).succeeded();
        }
        ~MountedDataFolder() { umount2(qPrintable(folder), MNT_DETACH); }

        const QString folder;
        bool isMounted = false;
    };

    void putDataFolderOnItsOwnDisk()
    {
        restartAfter([this] { dataFolder.emplace(inHome("data")); });
        ASSERT_TRUE(dataFolder->isMounted);
    }

    // Records on the small disk, with the data folder on a disk of its own that can be filled.
    void recordBesideItsOwnDataFolder(int reserveMB = 1, bool overwrite = false)
    {
        putDataFolderOnItsOwnDisk();
        useDisks({small}, reserveMB, overwrite);
        switchRecording(true);
    }

    void blockIndex()
    {
        if (GetParam() == Blockage::FullDataFolder) {
            fillUp(inHome("data/filler"));
            return;
        }
        locked.emplace(inHome("data/client.db"));
        ASSERT_TRUE(locked->isLocked);
    }

    void unblockIndex()
    {
        if (GetParam() == Blockage::FullDataFolder) {
            ASSERT_TRUE(QFile::remove(inHome("data/filler")));
            return;
        }
        locked.reset();
    }

    // The recordings made since the old ones, in the order they were begun.
    QStringList newFiles(const QStringList& oldOnes) const
    {
        QStringList found;
        for (QDirIterator file(small + "/Record", QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            if (const QString path = file.next(); !oldOnes.contains(path))
                found << path;
        }
        found.sort(); // by day and time
        return found;
    }

    // Records the pieces while the index is blocked, each of a second's pictures at least; the last goes on.
    QStringList recordPieces(int count, const QStringList& oldOnes = {})
    {
        for (int piece = 1; piece <= count; ++piece) {
            Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
            take(DEV_RECORD_STARTED);
            EXPECT_TRUE(waitUntil([&] {
                const QStringList recorded = newFiles(oldOnes);
                return recorded.size() == piece && recordedPictureCount(recorded.back()) >= kLiveRate;
            }));
            if (piece < count) {
                Halden_Client_StopPreviewByWnd(0);
                take(DEV_RECORD_STOPPED);
            }
        }
        EXPECT_TRUE(recordings().empty()) << "the index was not blocked";
        return newFiles(oldOnes);
    }

    // As the store holds it: enabled or not, or none.
    std::optional<bool> storedSwitch(int window) const
    {
        const QByteArray blob =
            selectValue(inHome("data/client.db"),
                        "SELECT (SELECT record FROM records WHERE kind = 'window plan' AND number = "
                            + QString::number(window) + ')')
                .toByteArray();
        if (blob.size() != sizeof(CronvidUnit))
            return std::nullopt;
        CronvidUnit plan;
        std::memcpy(&plan, blob.constData(), sizeof plan);
        return plan.enable != 0;
    }

    // What the index holds of the file, once the library is down.
    qint64 sizeInIndex(const QString& file) const
    {
        return selectValue(inHome("data/client.db"), "SELECT size FROM recordings WHERE path = " + sqlText(file))
            .toLongLong();
    }

    // The two old recordings in the index, then three pieces whose rows it holds back, grown as large as longer ones
    // would be; somebody else's file takes the disk under its reserve by the old ones, the first piece and half the
    // second. Records on, while the index is blocked, until recycling has deleted the second piece: none goes out of
    // its turn, the deletions of the pieces are kept on the disk with their rows, and no recording stops.
    void recordPastTheIndexsRows(const QStringList& old)
    {
        ASSERT_EQ(old.size(), 2);
        restartWithRows(small, sqlTexts(old));
        recordBesideItsOwnDataFolder(1, true);
        blockIndex();
        const QStringList pieces = recordPieces(3, old);
        ASSERT_EQ(pieces.size(), 3);
        Halden_Client_StopPreviewByWnd(0);
        take(DEV_RECORD_STOPPED);
        for (const QString& piece : pieces)
            ASSERT_TRUE(growTo(piece, kPieceSize));
        fillWith(small + "/foreign", 2 * kOldFileSize + kPieceSize * 3 / 2);

        const QStringList turns = old + pieces;
        const auto isThere = [](const QString& file) { return QFileInfo::exists(file); };
        bool isOutOfTurn = false;
        forgetMessages();
        Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
        take(DEV_RECORD_STARTED);
        ASSERT_TRUE(waitUntil([&] {
            // None is gone while one older than it is there.
            const auto firstThere = std::find_if(turns.begin(), turns.end(), isThere);
            isOutOfTurn = isOutOfTurn || std::any_of(firstThere, turns.end(), std::not_fn(isThere));
            return !isThere(pieces[1]);
        }));
        EXPECT_FALSE(isOutOfTurn);
        EXPECT_EQ(Halden_Client_isRecording(0), 1);
        EXPECT_TRUE(takeAll(DEV_RECORD_STOPPED).empty());
        EXPECT_TRUE(takeAll(TEXT_NOTICE).empty());
        EXPECT_TRUE(recordings().empty()) << "the index was not blocked";
        EXPECT_TRUE(waitUntil([&] {
            const QByteArray held = heldBackOn(small);
            return held.contains(R"({"kind":"forget","path":")" + pieces[0].toUtf8() + "\"}")
                   && held.contains(R"({"kind":"forget","path":")" + pieces[1].toUtf8() + "\"}");
        })) << heldBackOn(small).constData();
    }

    // The recording stops, and the library ends once the index can be written again and has taken what it held back.
    void endOnceTheIndexHasTakenAll()
    {
        Halden_Client_StopPreviewByWnd(0);
        take(DEV_RECORD_STOPPED);
        unblockIndex();
        ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(heldBackFileOn(small)); }, kUntilTheTestTimesOut));
        Halden_Client_UnInit();
    }

    // As large as a recording of a few seconds more would be.
    static constexpr int kPieceSize = 512 * 1024;

    [[nodiscard]] static bool growTo(const QString& file, qint64 size)
    {
        QFile grown(file);
        if (!grown.open(QFile::Append))
            return false;
        const qint64 more = size - grown.size();
        return more >= 0 && grown.write(QByteArray(static_cast<int>(more), 'r')) == more;
    }

    // Those of all rows, in the order of their names, once the library is down.
    QStringList indexedPaths() const
    {
        const QString paths =
            selectValue(inHome("data/client.db"),
                        "SELECT group_concat(path, '|') FROM (SELECT path FROM recordings ORDER BY path)")
                .toString();
        return paths.isEmpty() ? QStringList() : paths.split('|');
    }

    std::optional<MountedDataFolder> dataFolder;
    std::optional<LockedIndex> locked; // let go before the data folder is unmounted
};

TEST_P(RecordingWithBlockedIndex, RecordingGoesOnAndTheIndexTakesAllOnceItCan)
{
    if (ranInChild())
        return;
    const QStringList files = oldFiles(12);
    fillAroundRows(files);
    recordBesideItsOwnDataFolder(1, true);

    const LogLines log;
    blockIndex();
    // Two pieces, with their rows and their finishes, and the oldest recordings deleted to make room for them.
    for (int piece = 1; piece <= 2; ++piece) {
        Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
        take(DEV_RECORD_STARTED);
        EXPECT_EQ(Halden_Client_isRecording(0), 1);
        ASSERT_TRUE(waitUntil([&] {
            const QStringList recorded = newFiles(files);
            return recorded.size() == piece && recordedPictureCount(recorded.back()) >= kLiveRate;
        }));
        Halden_Client_StopPreviewByWnd(0);
        take(DEV_RECORD_STOPPED);
    }
    EXPECT_TRUE(take(TEXT_NOTICE).bytes1.contains("index"));
    EXPECT_TRUE(recordings().empty()) << "the index was not blocked";
    EXPECT_FALSE(QFileInfo::exists(files[0]));

    unblockIndex();
    ASSERT_TRUE(waitUntil([&] { return recordings().size() == 2; }, kUntilTheTestTimesOut));
    const Records found = recordings();
    EXPECT_EQ(QStringList({found[0].fileName, found[1].fileName}), newFiles(files));
    EXPECT_EQ(log.containing("cannot be written").size(), 1);
    EXPECT_TRUE(log.containing("cannot record to").isEmpty());
    EXPECT_TRUE(takeAll(TEXT_NOTICE).empty());

    // Recycling counts them, and no longer the deleted ones.
    Halden_Client_UnInit();
    QStringList gone;
    std::copy_if(files.begin(), files.end(), std::back_inserter(gone),
                 [](const QString& file) { return !QFileInfo::exists(file); });
    const QString ofGone = "SELECT count(*) FROM recordings WHERE path IN (" + sqlTexts(gone).join(',') + ')';
    EXPECT_EQ(selectValue(inHome("data/client.db"), ofGone).toInt(), 0);
    for (const Records::value_type& record : found) {
        const QString size = "SELECT size FROM recordings WHERE path = " + sqlText(record.fileName);
        EXPECT_EQ(selectValue(inHome("data/client.db"), size).toLongLong(), QFileInfo(record.fileName).size());
    }
}

// The library ends while the index still holds back two finished pieces and one that is being written.
TEST_P(RecordingWithBlockedIndex, WhatIsHeldBackAtTheEndIsEnteredAtTheNextStart)
{
    if (ranInChild())
        return;
    recordBesideItsOwnDataFolder();
    blockIndex();
    const QStringList pieces = recordPieces(3);
    ASSERT_EQ(pieces.size(), 3);
    // Also kept on their disk meanwhile, as a program that is killed leaves them.
    EXPECT_TRUE(waitUntil([&] {
        const QByteArray held = heldBackOn(small);
        return std::all_of(pieces.begin(), pieces.end(),
                           [&](const QString& piece) { return held.contains(piece.toUtf8()); });
    }));

    const LogLines log;
    restartAfter([this] { unblockIndex(); });
    ASSERT_TRUE(waitUntil([&] { return recordings().size() == 3; }));
    const Records found = recordings();
    EXPECT_EQ(QStringList({found[0].fileName, found[1].fileName, found[2].fileName}), pieces);
    for (const Records::value_type& record : found)
        EXPECT_GT(record.endTime, record.startTime) << record.fileName;
    EXPECT_TRUE(log.containing("cannot").isEmpty());

    Halden_Client_UnInit();
    for (const QString& piece : pieces)
        EXPECT_EQ(sizeInIndex(piece), QFileInfo(piece).size()) << piece.toStdString();
    // Nothing else is left among the recordings.
    QStringList inFolder;
    for (QDirIterator file(small + "/Record", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();)
        inFolder << file.next();
    inFolder.sort();
    EXPECT_EQ(inFolder, pieces);
}

// A recording whose row was begun before the index was blocked ends while it is, and the library starts twice before
// the index can be written again: the finish that is kept on the disk stays one.
TEST_P(RecordingWithBlockedIndex, StartsWhileBlockedKeepAFinishOnce)
{
    if (ranInChild())
        return;
    recordBesideItsOwnDataFolder();
    Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
    take(DEV_RECORD_STARTED);
    ASSERT_TRUE(waitUntil([&] { return recordings().size() == 1; }));
    const QString kept = heldBackFileOn(small);
    const auto finishesKept = [&] { return heldBackOn(small).count("\"finish\""); };
    blockIndex();
    Halden_Client_StopPreviewByWnd(0);
    take(DEV_RECORD_STOPPED);
    ASSERT_TRUE(waitUntil([&] { return finishesKept() == 1; }));

    for (int run = 1; run <= 2; ++run)
        restartAfter([&] { EXPECT_LE(finishesKept(), 1) << "after run " << run; });
    unblockIndex();
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(kept); }, kUntilTheTestTimesOut));
    const Records found = recordings();
    ASSERT_EQ(found.size(), 1U);
    EXPECT_GT(found[0].endTime, found[0].startTime);
}

// The data folder cannot be written for longer than the recordings that the index knew of take to delete. Their
// deletions wait with their rows, so that the index, once it can be written, names the recordings that are left and no
// other.
TEST_P(RecordingWithBlockedIndex, RecordingsWhoseRowsAreHeldBackAreDeletedInTheirTurn)
{
    if (ranInChild())
        return;
    const LogLines log;
    ASSERT_NO_FATAL_FAILURE(recordPastTheIndexsRows(oldFiles(2)));
    ASSERT_NO_FATAL_FAILURE(endOnceTheIndexHasTakenAll());
    EXPECT_EQ(indexedPaths(), newFiles({})) << "the recordings that are left, and no other";
    EXPECT_TRUE(log.containing("cannot record to").isEmpty());
}

// The same, with the library ended while the index is still blocked: the next start enters the deletions of the
// pieces with their rows. Those of the old rows are not kept: recycling makes them again when it comes by the rows.
TEST_P(RecordingWithBlockedIndex, RecordingsDeletedWhileTheirRowsWaitNeverEnterTheIndex)
{
    if (ranInChild())
        return;
    const QStringList old = oldFiles(2);
    ASSERT_NO_FATAL_FAILURE(recordPastTheIndexsRows(old));

    restartAfter([this] { unblockIndex(); });
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(heldBackFileOn(small)); }));
    Halden_Client_UnInit();
    QStringList indexed = indexedPaths();
    indexed.erase(
        std::remove_if(indexed.begin(), indexed.end(), [&](const QString& path) { return old.contains(path); }),
        indexed.end());
    EXPECT_EQ(indexed, newFiles(old)) << "the recordings that are left, and no other";
}

// The library starts again while the index is still blocked: the next run deletes in their turn the pieces whose rows
// the last one kept on the disk, and holds their deletions back with them.
TEST_P(RecordingWithBlockedIndex, RecordingsOfAnEarlierRunWhoseRowsWaitAreDeletedInTheirTurn)
{
    if (ranInChild())
        return;
    const QStringList old = oldFiles(2);
    ASSERT_NO_FATAL_FAILURE(recordPastTheIndexsRows(old));
    const QStringList left = newFiles(old);
    ASSERT_EQ(left.size(), 2); // the third piece, and the recording that went on

    restartAfter([] {});
    fillWith(small + "/foreign-too", kPieceSize / 8);
    Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
    take(DEV_RECORD_STARTED);
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(left[0]); }));
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
    EXPECT_TRUE(QFileInfo::exists(left[1]));
    EXPECT_TRUE(recordings().empty()) << "the index was not blocked";
    ASSERT_NO_FATAL_FAILURE(endOnceTheIndexHasTakenAll());
    // Recycling came by the old rows again on its way.
    EXPECT_EQ(indexedPaths(), newFiles({})) << "the recordings that are left, and no other";
}

// A piece whose row waits and that the system will not delete is passed over, as one in the index is, and stays passed
// over once its row is in: the rows entered after it are counted, and deleted in their turn.
TEST_P(RecordingWithBlockedIndex, AHeldBackRecordingThatCannotBeDeletedIsPassedOverAlsoOnceItsRowIsIn)
{
    if (ranInChild())
        return;
    recordBesideItsOwnDataFolder(1, true);
    blockIndex();
    const QStringList pieces = recordPieces(3);
    ASSERT_EQ(pieces.size(), 3);
    Halden_Client_StopPreviewByWnd(0);
    take(DEV_RECORD_STOPPED);
    // What deleting the second frees lasts the recording for many seconds.
    for (const QString& piece : pieces)
        ASSERT_TRUE(growTo(piece, piece == pieces[1] ? kPieceSize * 3 / 2 : kPieceSize));
    ASSERT_TRUE(replaceFile(small + "/held", "held"));
    ASSERT_EQ(mount(qPrintable(small + "/held"), qPrintable(pieces[0]), nullptr, MS_BIND, nullptr), 0);
    fillWith(small + "/foreign", kPieceSize / 8);

    const LogLines log;
    forgetMessages();
    Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
    take(DEV_RECORD_STARTED);
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(pieces[1]); }));
    Halden_Client_StopPreviewByWnd(0);
    take(DEV_RECORD_STOPPED);
    ASSERT_TRUE(QFileInfo::exists(pieces[2]));
    EXPECT_EQ(log.containing("cannot delete the recording " + pieces[0]).size(), 1);

    unblockIndex();
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(heldBackFileOn(small)); }, kUntilTheTestTimesOut));
    fillWith(small + "/foreign-too", kPieceSize / 8);
    Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
    take(DEV_RECORD_STARTED);
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(pieces[2]); }));
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
    EXPECT_TRUE(takeAll(DEV_RECORD_STOPPED).empty());
    EXPECT_TRUE(QFileInfo::exists(pieces[0]));
    EXPECT_EQ(log.containing("cannot delete the recording").size(), 1);
}

// While rows wait, a stop for room where only the file being written is on the disk, and even that could not make the
// room once finished, is the disk's: the index is not the cause.
TEST_P(RecordingWithBlockedIndex, AStopForRoomIsTheDisksWhereOnlyTheFileBeingWrittenIsThere)
{
    if (ranInChild())
        return;
    recordBesideItsOwnDataFolder(1, true);
    blockIndex();
    ASSERT_EQ(recordPieces(1).size(), 1);
    const LogLines log;
    fillWith(small + "/foreign", 1024 * 1024 - 64 * 1024); // 64 KB left of the reserve of a megabyte
    take(DEV_RECORD_STOPPED);
    const Message stopped = take(TEXT_NOTICE, [](const Message& notice) { return notice.bytes1.contains("stopped"); });
    EXPECT_EQ(stopped.bytes1, "Recording stopped: the disk is full");
    const QStringList stops = log.containing("recording stopped");
    ASSERT_EQ(stops.size(), 1);
    EXPECT_TRUE(stops[0].contains(small + "/") && !stops[0].contains("index")) << stops[0].toStdString();
}

// The operator starts, stops and starts a pane's recording with its button while the index is blocked: the recorder
// follows each click at once, and the store takes the last once it can, with nothing more done.
TEST_P(RecordingWithBlockedIndex, TheRecordButtonWorksAndItsPlanIsStoredOnceItCan)
{
    if (ranInChild())
        return;
    putDataFolderOnItsOwnDisk();
    useDisks({small});
    Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
    take(PLAY_OPEN_RESULT);

    const LogLines log;
    blockIndex();
    switchRecording(true);
    take(DEV_RECORD_STARTED);
    switchRecording(false);
    take(DEV_RECORD_STOPPED);
    EXPECT_EQ(Halden_Client_isRecording(0), 0);
    switchRecording(true);
    take(DEV_RECORD_STARTED);
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
    EXPECT_EQ(log.containing("recording plans cannot be stored").size(), 1);

    unblockIndex();
    ASSERT_TRUE(waitUntil([&] { return storedSwitch(0) == true; }, kUntilTheTestTimesOut));
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
    restart();
    CronvidUnit plan;
    Halden_Client_GetCronvid(0, &plan);
    EXPECT_EQ(plan.enable, 1);
}

INSTANTIATE_TEST_SUITE_P(Blockages, RecordingWithBlockedIndex,
                         testing::Values(Blockage::FullDataFolder, Blockage::LockedIndex));

// How the small disk comes to be recorded on after the start.
enum class LateDisk { Ticked, Mounted };

class RecordingBesideEarlierRun : public RecordingOnSmallDisk {
protected:
    // As a run that was killed while the index could not be written leaves the disk: a recording begun, and its row
    // kept beside it.
    void leaveEarlierRun() { leaveEarlierRunOn(small); }
    void leaveEarlierRunOn(const QString& onDisk)
    {
        const QString recording = earlierOn(onDisk);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(recording).path()));
        ASSERT_TRUE(replaceFile(recording, QByteArray(5000, 'v')));
        const QJsonObject begun{{"kind", "begin"},
                                {"path", recording},
                                {"device", static_cast<qint64>(recorder)},
                                {"channel", 1},
                                {"window", 0},
                                {"type", RecordType::Manual},
                                {"start", static_cast<qint64>(std::time(nullptr) - 100)}};
        ASSERT_TRUE(replaceFile(heldBackFileOn(onDisk),
                                QJsonDocument(QJsonObject{{"version", 1}, {"changes", QJsonArray{begun}}}).toJson()));
    }

    static QString earlierOn(const QString& onDisk) { return onDisk + "/Record/20200101/1_1_000000.h264"; }
    const QString earlier = earlierOn(small);
    const QString kept = heldBackFileOn(small);
};

// The disk is mounted after the start, and this run records on another: what the earlier run kept there is entered
// all the same, so that playback finds it and recycling may delete it.
TEST_F(RecordingBesideEarlierRun, WhatItKeptOnADiskMountedLaterIsTakenThoughNothingIsRecordedThere)
{
    if (ranInChild())
        return;
    useDisks({disk.path(), small});
    ASSERT_EQ(umount2(qPrintable(small), MNT_DETACH), 0);
    restartAfter([] {});
    startRecording();
    ASSERT_EQ(mount("none", qPrintable(small), "tmpfs", 0, "size=3m"), 0);
    leaveEarlierRun();

    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(kept); }));
    ASSERT_TRUE(waitUntil([&] { return recordings().size() == 2; }));
    EXPECT_EQ(QString(recordings()[0].fileName), earlier);
    EXPECT_THAT(recordings()[1].fileName, testing::StartsWith(disk.path().toStdString()));
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
}

class RecordingOnLateDisk : public RecordingBesideEarlierRun, public testing::WithParamInterface<LateDisk> {};

// The disk is chosen in the settings, or mounted, only after the start. What the earlier run kept there is entered all
// the same, before this run writes there while the index is locked: playback finds that recording too.
TEST_P(RecordingOnLateDisk, WhatAnEarlierRunKeptThereIsTakenBeforeThisRunWritesThere)
{
    if (ranInChild())
        return;
    if (GetParam() == LateDisk::Ticked) {
        leaveEarlierRun();
        useDisks({small});
        // Taken at once, as the index can be written.
        ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(kept); }));
    } else {
        useDisks({small});
        ASSERT_EQ(umount2(qPrintable(small), MNT_DETACH), 0);
        restartAfter([] {});
        ASSERT_EQ(mount("none", qPrintable(small), "tmpfs", 0, "size=3m"), 0);
        leaveEarlierRun();
    }

    std::optional<LockedIndex> locked(std::in_place, inHome("data/client.db"));
    ASSERT_TRUE(locked->isLocked);
    switchRecording(true);
    Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
    take(DEV_RECORD_STARTED);
    QStringList begun;
    ASSERT_TRUE(waitUntil([&] {
        begun = begunIn(heldBackOn(small));
        return std::any_of(begun.begin(), begun.end(), [&](const QString& path) { return path != earlier; });
    }));
    // Where it was not taken before, it is kept with this run's rows.
    EXPECT_EQ(begun.contains(earlier), GetParam() == LateDisk::Mounted) << begun.join(' ').toStdString();

    locked.reset();
    ASSERT_TRUE(waitUntil([&] { return recordings().size() == 2; }, kUntilTheTestTimesOut));
    EXPECT_EQ(QString(recordings()[0].fileName), earlier);
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(kept); }));
    Halden_Client_UnInit();
    EXPECT_EQ(selectValue(inHome("data/client.db"), "SELECT size FROM recordings WHERE path = " + sqlText(earlier))
                  .toLongLong(),
              5000);
}

INSTANTIATE_TEST_SUITE_P(Ways, RecordingOnLateDisk, testing::Values(LateDisk::Ticked, LateDisk::Mounted),
                         [](const testing::TestParamInfo<LateDisk>& info) {
                             return info.param == LateDisk::Ticked ? "Ticked" : "Mounted";
                         });

// Beside the small disk, the child's other disk is small too, a file system of its own.
class RecordingOnSmallDisks : public RecordingOnSmallDisk {
protected:
    void SetUp() override
    {
        RecordingOnSmallDisk::SetUp();
        if (!small.isEmpty()) {
            ASSERT_EQ(mount("none", qPrintable(other), "tmpfs", 0, "size=3m"), 0) << errno;
        }
    }

    // The disk takes as many files as it holds now, and no further one, or as many more as asked.
    static void limitFiles(const QString& onDisk, const QByteArray& size, int further = 0)
    {
        struct statvfs volume = {};
        ASSERT_EQ(statvfs(qPrintable(onDisk), &volume), 0);
        const QByteArray options =
            "size=" + size + ",nr_inodes=" + QByteArray::number(qulonglong(volume.f_files - volume.f_ffree) + further);
        ASSERT_EQ(mount("none", qPrintable(onDisk), "tmpfs", MS_REMOUNT, options.constData()), 0) << errno;
    }

    static bool isThere(const QString& file) { return QFileInfo::exists(file); }
    static int countThere(const QStringList& files)
    {
        return static_cast<int>(std::count_if(files.begin(), files.end(), isThere));
    }

    // Both disks just below their reserve, the small one with the oldest recordings, the other with later ones.
    struct Recorded {
        QStringList oldest;
        QStringList later;
    };
    Recorded fillAroundRowsOnBoth()
    {
        Recorded recorded{oldFiles(4), oldFilesOn(other, 12, "20200102")};
        fillWith(small + "/foreign");
        fillWith(other + "/foreign");
        restartWithEdits(rowsOn(small, sqlTexts(recorded.oldest))
                         + rowsOn(other, sqlTexts(recorded.later), {}, [](int age) { return 100 + age; }));
        return recorded;
    }

    // The recording of window 0 goes on in its first file, and nothing said that it stopped.
    void expectOneFileUntold()
    {
        EXPECT_EQ(recordings().size(), 1U) << "the file was cut";
        flushMessages();
        EXPECT_TRUE(takeAll(DEV_RECORD_STOPPED).empty());
        EXPECT_TRUE(takeAll(TEXT_NOTICE).empty());
    }

    const QString other = disk.path();
};

// No file can be made for want of them; recycling makes room, and once that has given the disk more than it had, the
// disk is full no longer: nothing more is deleted while it has room beyond its reserve, though it falls back to less
// than it had when it refused.
TEST_F(RecordingOnSmallDisks, AWriteRefusedForWantOfRoomCountsTheDiskFullOnlyUntilItHasMore)
{
    if (ranInChild())
        return;
    ASSERT_EQ(mount("none", qPrintable(small), "tmpfs", MS_REMOUNT, "size=8m"), 0) << errno;
    const QStringList files = oldFiles(24);
    restartWithRows(small, sqlTexts(files));
    ASSERT_NO_FATAL_FAILURE(limitFiles(small, "8m"));
    useDisks({small}, 1, true);
    startRecording();
    const int left = countThere(files);
    EXPECT_LT(left, files.size());

    ASSERT_NO_FATAL_FAILURE(limitFiles(small, "8m", 1000)); // somebody else's empty files are gone
    fillWith(small + "/foreign", -2 * 1024 * 1024);         // and another takes what recycling freed, and more
    ASSERT_TRUE(waitForSeconds(4));
    EXPECT_EQ(countThere(files), left);
    EXPECT_EQ(Halden_Client_isRecording(0), 1);
}

// Without overwriting: the disk that took no file is recorded on again once it can take files, as the other fills.
TEST_F(RecordingOnSmallDisks, ADiskThatTookNoFileIsRecordedOnAgainOnceItTakesThem)
{
    if (ranInChild())
        return;
    ASSERT_NO_FATAL_FAILURE(limitFiles(small, "3m"));
    useDisks({small, other});
    startRecording();
    ASSERT_THAT(recordings()[0].fileName, testing::StartsWith(other.toStdString()));
    ASSERT_NO_FATAL_FAILURE(limitFiles(small, "3m", 1000));
    forgetMessages();

    fillUp(other + "/foreign");
    ASSERT_TRUE(waitUntil([&] {
        const Records found = recordings();
        return found.size() == 2 && QString(found[1].fileName).startsWith(small)
               && recordedPictureCount(found[1].fileName) >= kLiveRate;
    }));
    flushMessages();
    EXPECT_TRUE(takeAll(DEV_RECORD_STOPPED).empty());
    EXPECT_TRUE(takeAll(TEXT_NOTICE).empty());
}

// The disk that holds the oldest recordings cannot be written, and all are at their reserve: recycling deletes on the
// other, and the recording goes on there, neither cut nor told as stopped.
TEST_F(RecordingOnSmallDisks, RecyclingPassesOverADiskThatCannotBeWrittenAndCutsNoRecordingForIt)
{
    if (ranInChild())
        return;
    const auto [readOnly, writable] = fillAroundRowsOnBoth();
    ASSERT_EQ(mount(nullptr, qPrintable(small), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << errno;

    const LogLines log;
    useDisks({small, other}, 1, true);
    startRecording();
    for (int deleted = 0; deleted < 3; ++deleted)
        ASSERT_TRUE(waitForTheNextDeleted(writable));
    EXPECT_EQ(countThere(readOnly), readOnly.size());
    expectOneFileUntold();
    EXPECT_EQ(log.containing(small + "/ - Read-only file system").size(), 1);
}

// The disk that holds the oldest recordings refuses to delete them for a reason of its own, as its folder of
// recordings is read-only, though its flag does not say so: recycling passes it over and deletes on the other. The log
// names it once, also where it is tried again, as the operator acts, and refuses for the same reason.
TEST_F(RecordingOnSmallDisks, ADiskThatRefusesToDeleteForItsOwnReasonIsPassedOverAndNamedOnce)
{
    if (ranInChild())
        return;
    const auto [refusing, writable] = fillAroundRowsOnBoth();
    const QByteArray folder = QFile::encodeName(small + "/Record");
    ASSERT_EQ(mount(folder, folder, nullptr, MS_BIND, nullptr), 0) << errno;
    ASSERT_EQ(mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0) << errno;

    const LogLines log;
    useDisks({small, other}, 1, true);
    startRecording();
    ASSERT_LT(countThere(writable), writable.size());
    stopRecording();
    Halden_Client_StopPreviewByWnd(0);
    fillWith(other + "/foreign-too");
    const int left = countThere(writable);
    startRecording();
    EXPECT_LT(countThere(writable), left);
    EXPECT_EQ(countThere(refusing), refusing.size());
    EXPECT_EQ(log.containing(small + "/ - Read-only file system").size(), 1);
    EXPECT_TRUE(log.containing("recording stopped").isEmpty());
}

// The disk that has room cannot be written, and the other is at its reserve: the stop is told for want of a disk that
// can be written, once, also as the operator ticks it again, and nothing is tried on it.
TEST_F(RecordingOnSmallDisks, AStopForWantOfADiskThatCanBeWrittenIsToldAsSuch)
{
    if (ranInChild())
        return;
    fillWith(other + "/foreign");
    ASSERT_EQ(mount(nullptr, qPrintable(small), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << errno;

    const LogLines log;
    useDisks({small, other});
    startRecordingOrNot();
    EXPECT_EQ(take(TEXT_NOTICE).bytes1, "Recording stopped: the disk is missing or cannot be written");
    useDisks({small, other});
    switchRecording(true); // which is answered anew
    EXPECT_EQ(take(TEXT_NOTICE).bytes1, "Recording stopped: the disk is missing or cannot be written");
    EXPECT_TRUE(log.containing("cannot record to").isEmpty());
    EXPECT_EQ(log.containing(small + "/ - Read-only file system").size(), 1);
    for (const QString& stop : log.containing("recording stopped"))
        EXPECT_TRUE(stop.endsWith(small + "/ missing or cannot be written")) << stop.toStdString();
}

// Several windows record on the disk that fills: their failed writes are logged once for it, and all go on on the
// other.
TEST_F(RecordingOnSmallDisks, AFailedWriteIsLoggedOnceForItsDiskWhateverTheNumberOfWindows)
{
    if (ranInChild())
        return;
    constexpr int kWindows = 2; // the recorder's own channels
    ASSERT_EQ(mount("none", qPrintable(other), "tmpfs", MS_REMOUNT, "size=64m"), 0) << errno;
    ASSERT_EQ(mount("none", qPrintable(small), "tmpfs", MS_REMOUNT, "size=16m"), 0) << errno;
    useDisks({small, other});
    for (int window = 0; window < kWindows; ++window) {
        CronvidUnit plan;
        Halden_Client_GetCronvid(window, &plan);
        plan.enable = true;
        ASSERT_EQ(Halden_Client_SetCronvid(&plan), Success);
        Halden_Client_StartPreview(recorder, window, window + 1, StreamType::Main, 0);
    }
    for (int window = 0; window < kWindows; ++window)
        take(DEV_RECORD_STARTED);
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(small + "/Record").exists(); }));
    const LogLines log;
    fillUp(small + "/foreign");

    const auto isOnOther = [&](int channel) {
        Records found(16);
        int count = 16;
        const std::time_t now = std::time(nullptr);
        Halden_Client_QureyLocalRecordByChannel(recorder, channel, now - 600, now + 600, RecordType::All, found.data(),
                                                &count);
        return count > 0 && QString(found[count - 1].fileName).startsWith(other)
               && recordedPictureCount(found[count - 1].fileName) > 0;
    };
    ASSERT_TRUE(waitUntil([&] {
        for (int channel = 1; channel <= kWindows; ++channel) {
            if (!isOnOther(channel))
                return false;
        }
        return true;
    }));
    EXPECT_EQ(log.containing("cannot write to").size() + log.containing("cannot record to").size(), 1);
    EXPECT_TRUE(log.containing("recording stopped").isEmpty());
}

// As on one disk, though the other disk has room: it cannot be written, and recording does not stop for it.
TEST_F(RecordingOnSmallDisks, AFileThatAloneCanMakeTheRoomBesideADiskThatCannotBeWrittenIsDeletedOnceFinished)
{
    if (ranInChild())
        return;
    ASSERT_EQ(mount(nullptr, qPrintable(small), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << errno;
    useDisks({other, small}, 1, true);
    expectTheFileWrittenAloneMakesTheRoom(other);
}

// All disks at their reserve: recording stays on the disk being written, whose own oldest recordings recycling deletes,
// though the other holds older ones, and the file is not cut. Begun again after a stop, it goes where the oldest are,
// which is no move.
TEST_F(RecordingOnSmallDisks, RecordingStaysOnTheDiskBeingWrittenWhileRecyclingMakesTheRoomThere)
{
    if (ranInChild())
        return;
    // Each smaller than what the recorder writes between two of its passes, so that every pass deletes.
    constexpr int kSize = 4 * 1024;
    const QStringList first = oldFiles(24, "20200101", kSize);
    const QStringList second = oldFilesOn(other, 24, "20200102", kSize);
    fillWith(small + "/foreign");
    fillWith(other + "/foreign");
    // Of each disk, every other one is the oldest.
    restartWithEdits(rowsOn(small, sqlTexts(first), {}, [](int age) { return 2 * age + 1; })
                     + rowsOn(other, sqlTexts(second), {}, [](int age) { return 2 * age + 2; }));

    const LogLines log;
    useDisks({small, other}, 1, true);
    startRecording();
    ASSERT_THAT(recordings()[0].fileName, testing::StartsWith(small.toStdString()));
    for (int deleted = 0; deleted < 3; ++deleted)
        ASSERT_TRUE(waitForTheNextDeleted(first));
    EXPECT_EQ(countThere(second), second.size());
    expectOneFileUntold();

    stopRecording();
    Halden_Client_StopPreviewByWnd(0);
    startRecording();
    ASSERT_TRUE(waitForTheNextDeleted(second));
    EXPECT_TRUE(log.containing("recording moves").isEmpty());
}

// A reader holds the oldest recording for a while after it is deleted, as a player or a backup does. Its room counts
// until the reader lets it go, and then once, as the disk shows it: when somebody else takes the disk under its
// reserve again, the next oldest is deleted at once.
TEST_F(RecordingOnSmallDisks, RoomFreedByADeletionIsCountedOnce)
{
    if (ranInChild())
        return;
    const QStringList files = oldFilesOn(small, 1, "20200101", 1024 * 1024) + oldFilesOn(small, 4, "20200102");
    fillAroundRows(files);
    auto reader = std::make_unique<QFile>(files[0]);
    ASSERT_TRUE(reader->open(QFile::ReadOnly));

    useDisks({small}, 1, true);
    startRecording();
    EXPECT_FALSE(isThere(files[0]));
    ASSERT_TRUE(waitForSeconds(2));
    EXPECT_TRUE(isThere(files[1])) << "the room that the reader holds was not counted";

    reader.reset();
    fillWith(small + "/foreign-too");
    EXPECT_TRUE(waitForTheNextDeleted(files));
}

// Whose kept files a run reads, and where.

// The disk was a mount point when it was chosen, and is none at the start: what anyone who may write the disk below it
// put in its bare folder is neither read nor removed, as nothing is recorded there.
TEST_F(RecordingBesideEarlierRun, AKeptFileInTheBareFolderOfAnUnmountedDiskIsLeftAsItIs)
{
    if (ranInChild())
        return;
    useDisks({small});
    ASSERT_EQ(umount2(qPrintable(small), MNT_DETACH), 0);
    leaveEarlierRun();
    const QByteArray left = heldBackOn(small);
    ASSERT_FALSE(left.isEmpty());
    restartAfter([] {});
    startRecordingOrNot();
    EXPECT_TRUE(take(TEXT_NOTICE).bytes1.contains("missing"));
    EXPECT_TRUE(recordings().empty());
    EXPECT_EQ(heldBackOn(small), left);
    EXPECT_TRUE(QFileInfo::exists(earlier));
}

// The disk goes while the index is locked: what is held back of it is not kept in the bare folder that it leaves,
// though somebody has made a folder of recordings there.
TEST_F(RecordingOnSmallDisk, NothingIsKeptInTheBareFolderOfADiskThatHasGone)
{
    if (ranInChild())
        return;
    useDisks({small});
    const LockedIndex locked(inHome("data/client.db"));
    ASSERT_TRUE(locked.isLocked);
    startRecording();
    ASSERT_TRUE(waitUntil([&] { return !begunIn(heldBackOn(small)).isEmpty(); }));
    const LogLines log;
    ASSERT_EQ(umount2(qPrintable(small), MNT_DETACH), 0);
    ASSERT_TRUE(QDir().mkpath(small + "/Record"));
    take(DEV_RECORD_STOPPED);
    ASSERT_TRUE(waitUntil([&] { return !log.containing("its disk is not mounted").isEmpty(); }));
    EXPECT_EQ(QDir(small + "/Record").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// The disk is unticked and goes while the index is locked. Once the index can be written again, what anyone put in the
// bare folder that the disk left is neither read nor removed, as the disk was a mount point while the index held
// something of it; nor is it once the disk is mounted again, as it is not chosen.
TEST_F(RecordingBesideEarlierRun, AKeptFileInTheBareFolderOfADiskUntickedWhileTheIndexIsLockedIsLeftAsItIs)
{
    if (ranInChild())
        return;
    useDisks({small});
    std::optional<LockedIndex> locked(std::in_place, inHome("data/client.db"));
    ASSERT_TRUE(locked->isLocked);
    startRecording();
    ASSERT_TRUE(waitUntil([&] { return !begunIn(heldBackOn(small)).isEmpty(); }));
    useDisks({disk.path()});
    ASSERT_TRUE(waitUntil([&] { return !begunIn(heldBackOn(disk.path())).isEmpty(); }));
    ASSERT_EQ(umount2(qPrintable(small), MNT_DETACH), 0);
    leaveEarlierRun();
    const QByteArray left = heldBackOn(small);
    const LogLines log;
    locked.reset();
    ASSERT_TRUE(
        waitUntil([&] { return !log.containing("has entered what it held back").isEmpty(); }, kUntilTheTestTimesOut));
    EXPECT_EQ(heldBackOn(small), left);
    EXPECT_TRUE(QFileInfo::exists(earlier));

    // What an earlier run kept on the chosen disk is taken, and only that.
    ASSERT_EQ(mount("none", qPrintable(small), "tmpfs", 0, "size=3m"), 0);
    leaveEarlierRun();
    const QByteArray again = heldBackOn(small);
    leaveEarlierRunOn(disk.path());
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(heldBackFileOn(disk.path())); }));
    EXPECT_EQ(heldBackOn(small), again);
    Halden_Client_UnInit();
    const auto rowsOf = [&](const QString& file) {
        return selectValue(inHome("data/client.db"), "SELECT count(*) FROM recordings WHERE path = " + sqlText(file))
            .toInt();
    };
    EXPECT_EQ(rowsOf(earlierOn(disk.path())), 1);
    EXPECT_EQ(rowsOf(earlier), 0);
}

// Another disk is chosen while the data folder cannot be written: recording follows the settings at once, and they are
// stored once it can be written, so that the next start follows them too.
TEST_P(RecordingWithBlockedIndex, RecordSettingsHoldAtOnceAndAreStoredOnceTheyCan)
{
    if (ranInChild())
        return;
    putDataFolderOnItsOwnDisk();
    useDisks({disk.path()});
    const LogLines log;
    blockIndex();
    useDisks({small});
    switchRecording(true);
    EXPECT_EQ(recordPieces(1).size(), 1);
    RecordSettings held;
    Halden_Client_GetRecordSettings(&held);
    EXPECT_THAT(held.disks, testing::ElementsAre(small.toStdString() + '/'));
    EXPECT_EQ(log.containing("recording settings cannot be stored").size(), 1);

    unblockIndex();
    const auto storedDisks = [&] {
        return selectValue(inHome("data/client.db"), "SELECT value FROM settings WHERE name = 'recording/disks'")
            .toByteArray();
    };
    ASSERT_TRUE(waitUntil([&] { return storedDisks().contains(small.toUtf8()); }, kUntilTheTestTimesOut));
    restart();
    Halden_Client_GetRecordSettings(&held);
    EXPECT_THAT(held.disks, testing::ElementsAre(small.toStdString() + '/'));
}

// Only part of the kept file can be written to the disk, and then nothing more: the log says why, in the system's
// words.
TEST_F(Recording, AKeptFileThatCannotBeWrittenIsLoggedWithTheSystemsReason)
{
    const LockedIndex locked(inHome("data/client.db"));
    ASSERT_TRUE(locked.isLocked);
    startRecording();
    ASSERT_TRUE(waitUntil([&] { return !begunIn(heldBackOn(disk.path())).isEmpty(); }));
    const LogLines log;
    QStringList failed;
    {
        const FullDisk full;
        Halden_Client_StopPreviewByWnd(0); // its finish is to be kept
        ASSERT_TRUE(waitUntil([&] {
            failed = log.containing("cannot keep what the recordings index holds back");
            return !failed.isEmpty();
        }));
    }
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(std::strerror(EFBIG))) << failed[0].toStdString();
}

// How an application folder comes to be at another place.
enum class Elsewhere { Moved, Copied };

// What a run of this application folder kept on the disk, while its index was locked, as the run ended.
class RecordingAfterKeptRun : public Recording, public testing::WithParamInterface<Elsewhere> {
protected:
    void SetUp() override
    {
        Recording::SetUp();
        switchRecording(true);
        {
            const LockedIndex locked(inHome("data/client.db"));
            ASSERT_TRUE(locked.isLocked);
            Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
            take(DEV_RECORD_STARTED);
            ASSERT_TRUE(waitUntil([&] { return !begunIn(heldBackOn(disk.path())).isEmpty(); }));
            Halden_Client_UnInit();
        }
        kept = heldBackOn(disk.path());
        ASSERT_EQ(begunIn(kept).size(), 1) << kept.constData();
    }

    // The application folder there, with its own site.
    void startThere()
    {
        const QString home = QDir::cleanPath(inHome(""));
        const QStringList command = GetParam() == Elsewhere::Moved ? QStringList{"mv", "-T", home, there}
                                                                   : QStringList{"cp", "-a", "-T", home, there};
        const HelperRun run = runHelper(command);
        ASSERT_TRUE(run.succeeded()) << run;
        ASSERT_TRUE(QDir().mkpath(home));
        forgetMessages();
        startIn(there);
        Halden_Client_EnableAutoModDeviceIP(false);
        take(DEV_LOGIN_RESULT);
    }

    const QTemporaryDir elsewhere{"/tmp/talvo-XXXXXX"};
    const QString there = elsewhere.path() + "/application";
    QByteArray kept;
};

// The data folder of a moved application folder takes what it kept; that of its copy does not, and leaves it as it is
// also where it has something to keep on that disk itself, so that the folder that it was copied from takes it.
TEST_P(RecordingAfterKeptRun, OnlyItsOwnDataFolderTakesIt)
{
    const LogLines log;
    startThere();
    startRecording();
    if (GetParam() == Elsewhere::Moved) {
        ASSERT_TRUE(waitUntil([&] { return recordings().size() == 2; }));
        EXPECT_EQ(QString(recordings()[0].fileName), begunIn(kept)[0]);
        EXPECT_FALSE(QFileInfo::exists(heldBackFileOn(disk.path())));
        return;
    }
    ASSERT_EQ(recordings().size(), 1U);
    EXPECT_NE(QString(recordings()[0].fileName), begunIn(kept)[0]);
    {
        const LockedIndex locked(there + "/data/client.db");
        ASSERT_TRUE(locked.isLocked);
        Halden_Client_StopPreviewByWnd(0);
        take(DEV_RECORD_STOPPED);
        Halden_Client_StartPreview(recorder, 0, 1, StreamType::Main, 0);
        take(DEV_RECORD_STARTED);
        ASSERT_TRUE(waitUntil([&] { return !log.containing("another data folder keeps").isEmpty(); }));
    }
    EXPECT_EQ(log.containing("kept by the recordings index of another data folder").size(), 1);
    EXPECT_EQ(heldBackOn(disk.path()), kept);

    Halden_Client_UnInit();
    forgetMessages();
    start();
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(heldBackFileOn(disk.path())); }));
    ASSERT_EQ(recordings().size(), 1U);
    EXPECT_EQ(QString(recordings()[0].fileName), begunIn(kept)[0]);
}

INSTANTIATE_TEST_SUITE_P(Ways, RecordingAfterKeptRun, testing::Values(Elsewhere::Moved, Elsewhere::Copied),
                         [](const testing::TestParamInfo<Elsewhere>& info) {
                             return info.param == Elsewhere::Moved ? "Moved" : "Copied";
                         });

// A data folder of an earlier version, which has no id of its own, starts while another program holds its index.
class RecordingOfEarlierVersion : public Recording {
protected:
    void SetUp() override
    {
        Recording::SetUp();
        restartAfter([&] {
            editDatabase(inHome("data/client.db"), {"DELETE FROM settings WHERE name LIKE 'dataFolder/%'"});
            locked.emplace(inHome("data/client.db"));
        });
        ASSERT_TRUE(locked->isLocked);
        startRecording();
        ASSERT_TRUE(waitUntil([&] { return !begunIn(heldBackOn(disk.path())).isEmpty(); }));
    }

    static QJsonValue dataFolderIn(const QByteArray& kept)
    {
        return QJsonDocument::fromJson(kept).object().value("dataFolder");
    }

    const LogLines log;
    std::optional<LockedIndex> locked;
};

// Its id is stored once the data folder can be written. Until then what it keeps names none, so that the next start
// takes it for its own, also after a kill; and the run's last files name none either.
TEST_F(RecordingOfEarlierVersion, NamesNoIdUntilItIsStored)
{
    EXPECT_TRUE(dataFolderIn(heldBackOn(disk.path())).isUndefined());
    EXPECT_EQ(log.containing("data folder's id cannot be stored").size(), 1);
    locked.reset();
    EXPECT_TRUE(waitUntil(
        [&] {
            return !selectValue(inHome("data/client.db"),
                                "SELECT (SELECT value FROM settings WHERE name = 'dataFolder/id')")
                        .toString()
                        .isEmpty();
        },
        kUntilTheTestTimesOut));
}

// The run ends before its id could be stored: what it kept names none, and the next start, which makes another id,
// takes it.
TEST_F(RecordingOfEarlierVersion, WhatItKeptIsTakenAtTheNextStartThoughItsIdWasNeverStored)
{
    Halden_Client_UnInit();
    const QByteArray kept = heldBackOn(disk.path());
    ASSERT_EQ(begunIn(kept).size(), 1) << kept.constData();
    EXPECT_TRUE(dataFolderIn(kept).isUndefined()) << kept.constData();
    EXPECT_EQ(log.containing("data folder's id could not be stored").size(), 1);
    locked.reset();
    forgetMessages();
    start();
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(heldBackFileOn(disk.path())); }));
    ASSERT_EQ(recordings().size(), 1U);
    EXPECT_EQ(QString(recordings()[0].fileName), begunIn(kept)[0]);
}

// Runs itself again, to be killed.
TEST_F(Recording, AKilledProgramLeavesAFileThatIsFoundAndPlays)
{
    if (qEnvironmentVariableIsSet(kChildFolder)) {
        useDisks({qEnvironmentVariable(kChildFolder)});
        FakePane pane(0);
        startRecording();
        ASSERT_TRUE(pane.waitForPictures(4 * kLiveRate));
        std::printf("\nkilled %d %s\n", pane.pictureCount, qPrintable(inHome("")));
        std::fflush(stdout);
        std::raise(SIGKILL);
    }

    const HelperRun child = runCase({}, "Recording.AKilledProgram*", disk.path());
    ASSERT_FALSE(child.timedOut) << child;
    const QRegularExpressionMatch lastWords = QRegularExpression("\nkilled (\\d+) (.*)\n").match(child.output);
    ASSERT_TRUE(lastWords.hasMatch()) << child;

    Halden_Client_UnInit();
    startIn(lastWords.captured(2));
    const Records found = recordings();
    ASSERT_EQ(found.size(), 1U);
    EXPECT_GE(recordedPictureCount(found[0].fileName), lastWords.captured(1).toInt() - 2 * kLiveRate);
    EXPECT_GE(found[0].endTime - found[0].startTime, 3);
    playThrough(found, found[0].startTime + 1);
}

} // namespace
