/*
 * Checks TestHome by calling its listener methods directly, on an instance that the fixture builds
 * for itself. Each test brackets its work with beginTest() and endTest(), and between them looks
 * at the folders, the environment and the settings that the program would see. What one bracket
 * leaves behind is then looked for in the next. Folders and environment belong to the whole
 * process, so the fixture saves the variables first and puts them back last.
 */
#include "TestHome.h"
#include "CMainIni.h"
#include "Paths.h"

#include <QDir>
#include <QStandardPaths>
#include <gmock/gmock.h>

#include <map>
#include <optional>

using testing::IsEmpty;

namespace {

// Plays the listener's part around the tests that it sees begin and end, and leaves the environment as it found it.
class TestHomeTest : public testing::Test {
protected:
    // The variables are saved before TestHome is built, because its constructor already overwrites
    // them.
    TestHomeTest()
    {
        // These are the variables that TestHome sets or clears. One that it comes to change as
        // well belongs here too, or its value leaks into the tests that follow. An unset variable
        // is kept as nullopt, apart from one that is set but empty.
        for (const char* name : {"TALVO_HOME", "TALVO_SITE", "TALVO_DISCOVERY", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                 "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"})
            m_before[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        m_home.emplace();
    }

    // Also cleans up when an assertion leaves a test before its endTest(): the folder of that test
    // goes along with m_home.
    ~TestHomeTest() override
    {
        m_home.reset();
        for (const auto& [name, value] : m_before)
            value ? qputenv(name, *value) : qunsetenv(name);
    }

    void beginTest() { m_home->OnTestStart(m_test); }
    void endTest() { m_home->OnTestEnd(m_test); }

    // Counts hidden and system entries too, so a stray dot file is noticed. A folder that does not
    // exist gives an empty list as well.
    static QStringList contents(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Creates an empty file and the folders above it. A failed assertion leaves only this
    // function; the calling test goes on, marked as failed.
    static void write(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly)) << qPrintable(path);
    }

private:
    // The keys compare by address, not by text, so the map is for walking through and not for
    // looking up a name.
    std::map<const char*, std::optional<QByteArray>> m_before;
    std::optional<TestHome> m_home;
    // GoogleTest sets the current test before it constructs the fixture, so the pointer is not
    // null here.
    const testing::TestInfo& m_test = *testing::UnitTest::GetInstance()->current_test_info();
};

TEST_F(TestHomeTest, EachTestBeginsInEmptyFoldersOfItsOwnWhichGoWhenItEnds)
{
    // A function and not a value, as the location follows XDG_CONFIG_HOME at the time of each
    // call.
    const auto configFolder = [] { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); };
    const QString programHome = Paths::home();
    beginTest();
    const QString firstHome = Paths::home();
    const QString firstConfig = configFolder();
    write(Paths::userFolder("admin") + "/logs.db");
    write(firstConfig + "/autostart/talvo.desktop");
    endTest();

    EXPECT_FALSE(QFileInfo::exists(firstHome));
    EXPECT_FALSE(QFileInfo::exists(firstConfig));
    EXPECT_EQ(Paths::home(), programHome);
    // The files were written between begin and end, so none may have landed in the folder used
    // outside the tests.
    EXPECT_THAT(contents(programHome), IsEmpty());

    beginTest();
    EXPECT_NE(Paths::home(), firstHome);
    EXPECT_THAT(contents(Paths::home()), IsEmpty());
    EXPECT_NE(configFolder(), firstConfig);
    EXPECT_THAT(contents(configFolder()), IsEmpty());
    endTest();
}

TEST_F(TestHomeTest, WhatATestPointsElsewhereTheNextFindsAsEveryTestBegins)
{
    const QTemporaryDir elsewhere;
    beginTest();
    qputenv("TALVO_HOME", QFile::encodeName(elsewhere.path()));
    qputenv("TALVO_SITE", QFile::encodeName(elsewhere.filePath("site.ini")));
    qputenv("TALVO_DISCOVERY", "eth0");
    endTest();

    beginTest();
    EXPECT_NE(Paths::home(), elsewhere.path());
    EXPECT_THAT(contents(Paths::home()), IsEmpty());
    EXPECT_FALSE(qEnvironmentVariableIsSet("TALVO_SITE"));
    EXPECT_EQ(qgetenv("TALVO_DISCOVERY"), "lo");
    endTest();
}

// The settings that the program reads once, at its start, are read again from each test's own folder.
TEST_F(TestHomeTest, EachTestReadsTheStartUpSettingsOfItsOwnFolder)
{
    beginTest();
    CMainIni::setSavePassword(true);
    CMainIni::setLanguage("Dutch");
    CMainIni::setUser("guard", "00ff", 1);
    endTest();

    beginTest();
    sUserinfo user;
    CMainIni::currentUser(user);
    EXPECT_FALSE(CMainIni::isSavePassword());
    EXPECT_NE(CMainIni::currentLanguage(), "Dutch");
    EXPECT_EQ(user.user, "admin");
    EXPECT_TRUE(user.password.isEmpty());
    EXPECT_EQ(user.type, 0);
    endTest();

    beginTest();
    // Written without the setters, so the language can only have come from the file.
    QFile file(Paths::inHome("config.ini"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write("[Local]\nlanguage=Dutch\n");
    // QFile buffers what is written; until the file is closed, a reader may find it empty.
    file.close();
    EXPECT_EQ(CMainIni::currentLanguage(), "Dutch");
    endTest();
}

} // namespace
