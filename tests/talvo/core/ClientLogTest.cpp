/*
 * Checks the client's log from the writing of a record to its reading back, in the database file
 * of a logged-in user. write() hands numbered records to ClientLog, and query() gathers the page
 * that CSqlLogManager reports through signals. Tests that compare exact lists call stop() in
 * between, so that no record is still on its way. Others end the run and log in again, or tamper
 * with the file, to see what survives.
 */
#include "ClientLog.h"
#include "FixedText.h"
#include "LoggedIn.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>

using testing::ElementsAre;

namespace {

const QDateTime kStart(QDate(2024, 3, 1), QTime(9, 0));

struct ClientLogTest : LoggedIn {
    struct Page {
        QList<int> channels;
        int index = -1;
        int count = -1;
    };

    void SetUp() override
    {
        LoggedIn::SetUp();
        ASSERT_TRUE(waitUntil([] { return !logged(LogOperation::Login).isEmpty(); }));
    }

    // The channel doubles as the record's number.
    static void write(int number, int subType, const QDateTime& time, int logType = LogType::Operation)
    {
        // The text is longer than the 64 characters that an operation keeps, and the status is set
        // for every kind, so that a test can tell which columns were stored.
        Halden_LogInfo record = ClientLog::operation(subType, 7, number, QString(100, 'x'));
        record.logType = logType;
        record.status = 1;
        ClientLog::setTime(record, time);
        ClientLog::write(record);
    }

    // An hour in March 2024 leaves out the login record, which bears the present time. A subType
    // of 0 matches every kind, and index and count stay -1 if no result is reported.
    static Page query(int direction, int subType = 0, int logType = LogType::Operation, int lastSecond = 3600)
    {
        Page page;
        // Ends both connections on return; otherwise the next query would still write into this
        // call's page, which is gone by then.
        const QObject receiver;
        CSqlLogManager* log = CSqlLogManager::Instance();
        QObject::connect(log, &CSqlLogManager::queryLogInfoResult, &receiver,
                         [&](const Halden_LogInfo& record) { page.channels << record.channel; });
        QObject::connect(log, &CSqlLogManager::getQueryLogInfoNumResult, &receiver, [&](int index, int count) {
            page.index = index;
            page.count = count;
        });
        log->queryLogInfo(2, kStart, kStart.addSecs(lastSecond), logType, subType, -1, direction);
        return page;
    }

    QString path() const { return logic->userFolder() + "/logs.db"; }
};

TEST_F(ClientLogTest, PagesTurnBothWaysThroughTheMatchingRecords)
{
    // Number 0 falls one second before kStart and must never show up. The odd numbers are
    // OpenSound: 300 records, or 150 pages of 2.
    for (int number = 0; number < 600; ++number)
        write(number, number % 2 ? LogOperation::OpenSound : LogOperation::PtzControl, kStart.addSecs(number - 1));
    CSqlLogManager::Instance()->stop();

    // Both ends of the range count: second 0 holds number 1 and second 1 holds number 2. The page
    // is full, yet no other follows.
    EXPECT_THAT(query(LogPage::First, 0, LogType::Operation, 1).channels, ElementsAre(1, 2));
    EXPECT_FALSE(CSqlLogManager::Instance()->hasNextPage());

    EXPECT_THAT(query(LogPage::First, LogOperation::OpenSound).channels, ElementsAre(1, 3));
    Page page;
    while (CSqlLogManager::Instance()->hasNextPage())
        page = query(LogPage::Next, LogOperation::OpenSound);
    // The index counts from 0, so the last of 150 pages is 149. Page 148 starts at number 4 * 148
    // + 1 = 593.
    EXPECT_EQ(page.index, 149);
    EXPECT_THAT(page.channels, ElementsAre(597, 599));
    EXPECT_THAT(query(LogPage::Previous, LogOperation::OpenSound).channels, ElementsAre(593, 595));

    EXPECT_EQ(query(LogPage::Next, 0, LogType::Alarm).index, 0);
    EXPECT_EQ(query(LogPage::Previous, 0, LogType::Alarm).index, 0);
}

TEST_F(ClientLogTest, EachKindKeepsItsOwnColumns)
{
    write(1, ALARM_VIDEO_LOSS, kStart, LogType::Alarm);
    write(2, ALARM_IO, kStart, LogType::Alarm);
    write(3, LogOperation::CallView, kStart, 2);
    write(4, LogOperation::CallView, kStart);
    CSqlLogManager::Instance()->stop();

    // As 0 stands for all kinds, the filter is one higher than the alarm's own value.
    const Page losses = query(LogPage::First, ALARM_VIDEO_LOSS + 1, LogType::Alarm);
    EXPECT_THAT(losses.channels, ElementsAre(1));
    EXPECT_EQ(losses.count, 1);
    // An alarm keeps its status and loses its text; the operation below loses its status and keeps
    // 64 of its 100 characters.
    const Halden_LogInfo alarm = logged(0, LogType::Alarm).value(0);
    EXPECT_EQ(alarm.status, 1);
    EXPECT_STREQ(alarm.info, "");

    const QList<Halden_LogInfo> views = logged(LogOperation::CallView);
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views[0].status, 0);
    EXPECT_EQ(FixedText::read(views[0].info), QString(64, 'x'));
}

TEST_F(ClientLogTest, TheLastRecordOfARunIsThereInTheNext)
{
    ClientLog::write(ClientLog::operation(LogOperation::Logout));
    // Nothing waits between the write and the end of the run, so ending it has to store what is
    // still pending.
    TearDown();
    logIn();
    const QList<Halden_LogInfo> logouts = logged(LogOperation::Logout);
    ASSERT_EQ(logouts.size(), 1);
    EXPECT_EQ(logouts[0].deviceId, -1);
}

TEST_F(ClientLogTest, ARefusedRecordIsLostAlone)
{
    {
        // The scope ends before removeDatabase() because Qt wants no connection object in use by
        // then. The trigger is stored in the file, so it also meets inserts from the log's own
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "saboteur");
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec("create trigger refuse before insert on operateLogInfo when new.ChannelID = 1 "
                                       "begin select raise(abort, 'refused'); end"));
    }
    QSqlDatabase::removeDatabase("saboteur");

    for (int number = 0; number < 3; ++number)
        write(number, LogOperation::PtzControl, kStart);
    CSqlLogManager::Instance()->stop();
    EXPECT_THAT(query(LogPage::First).channels, ElementsAre(0, 2));
}

TEST_F(ClientLogTest, FollowsAUserWhoIsRenamed)
{
    write(0, LogOperation::PtzControl, kStart);
    // Record 0 has to be stored under the old name first, or the test would not show that old
    // records move along.
    ASSERT_TRUE(waitUntil([] { return !logged(LogOperation::PtzControl).isEmpty(); }));
    ASSERT_GT(logic->modifyUser("admin", "chief", kUnchangedPassword, kAllUserRights), 0);
    write(1, LogOperation::PtzControl, kStart);
    CSqlLogManager::Instance()->stop();
    EXPECT_THAT(query(LogPage::First).channels, ElementsAre(0, 1));
    EXPECT_FALSE(QFile::exists(Paths::userFolder("admin")));
}

TEST_F(ClientLogTest, ADamagedFileIsSetAsideAndLoggingGoesOn)
{
    constexpr int kPageSize = 4096;
    const QFileInfo file(path());
    TearDown();
    QFile stored(file.filePath());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray sound = stored.readAll();

    // In turn: no valid header, a cut inside the second page, a sound first page with garbage
    // behind it, and a column renamed at equal length, which leaves a readable file that does not
    // fit the log.
    const QByteArray damages[] = {
        QByteArray(sound.size(), 'Z'),
        sound.left(kPageSize + 100),
        sound.left(kPageSize).leftJustified(sound.size(), 'Z'), // shows only when a record is stored
        QByteArray(sound).replace("ChannelID", "ChannelIZ"),
    };
    int setAside = 0;
    for (const QByteArray& damaged : damages) {
        // The run must end before its file is replaced. In the first round it has ended already,
        // so TearDown() has to bear a second call.
        TearDown();
        writeFile(file.filePath(), damaged);
        logIn();
        write(++setAside, LogOperation::PtzControl, kStart);
        CSqlLogManager::Instance()->stop();
        EXPECT_THAT(query(LogPage::First).channels, ElementsAre(setAside));
        EXPECT_EQ(file.dir().entryList({"logs.db.damaged-*[0-9]"}).size(), setAside);
    }
}

TEST_F(ClientLogTest, TheRetentionCutCountsBackFromTheNewestRecord)
{
    // The newest alarm is on day 40, so the cut falls on day 10, which is just kept, while day 9
    // goes. Counted from today, all four would go.
    for (const int day : {0, 9, 10, 40})
        write(day, ALARM_IO, kStart.addDays(day), LogType::Alarm);
    CSqlLogManager* log = CSqlLogManager::Instance();
    log->stop();
    log->SetLogMaxSaveDays(30);
    log->DeleteLogInfo();
    const QList<Halden_LogInfo> kept = logged(0, LogType::Alarm);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].channel, 10);
}

// Stands for a translation: the log's own texts in capitals.
struct Capitals : QTranslator {
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        // A null string tells Qt that this translator has no text, so the source text is used.
        return QByteArray(context) == "CGlobalLogic" ? QString(text).toUpper() : QString();
    }
};

TEST(ClientLogTexts, AreStoredInEnglishAndShownInTheOperatorsLanguage)
{
    Capitals translation;
    QCoreApplication::installTranslator(&translation);
    // The stored text is made while the translation is installed and must be English all the same.
    // In a view's text only the prefix is translated, never the name, even if it reads like a
    // stream type.
    const struct {
        QString stored;
        const char* english;
        const char* shown;
    } cases[] = {
        {ClientLog::previewText(true), "Stream Type:Main Stream", "STREAM TYPE:MAIN STREAM"},
        {ClientLog::previewText(false), "Stream Type:Sub Stream", "STREAM TYPE:SUB STREAM"},
        {ClientLog::playbackSourceText(0), "Local Playback", "LOCAL PLAYBACK"},
        {ClientLog::playbackSourceText(1), "Device Playback", "DEVICE PLAYBACK"},
        {ClientLog::playbackSourceText(-1), "Unknow", "UNKNOW"},
        {ClientLog::viewText("Main Stream"), "View Name : Main Stream", "VIEW NAME : Main Stream"},
        {"2024-03-01 09:00:00-10:00:00", "2024-03-01 09:00:00-10:00:00", "2024-03-01 09:00:00-10:00:00"},
        {"Main Stream", "Main Stream", "Main Stream"},
    };
    for (const auto& [stored, english, shown] : cases) {
        EXPECT_EQ(stored, english);
        EXPECT_EQ(ClientLog::shown(stored), shown);
    }
    QCoreApplication::removeTranslator(&translation);
}

} // namespace
