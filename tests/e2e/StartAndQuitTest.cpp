/*
 * Runs the program end to end: logging in, opening pages, restarting in another language,
 * installing, and starting from damaged files. Some tests start the build's own program through
 * Operator, others install into a temporary prefix and check or start what lies there. The install
 * helpers use gtest's fatal assertions, which return only from the function they stand in, so
 * tests wrap these helpers in ASSERT_NO_FATAL_FAILURE. Where a test has both, the prefix is
 * declared before the Operator: the Operator is then destroyed first and kills what still runs
 * before the folder is removed.
 */
#include "Helper.h"
#include "Operator.h"
#include "Paths.h"
#include "Waiting.h"

#include <gmock/gmock.h>

#include <QImage>

#include <future>
#include <random>

using testing::IsEmpty;

namespace {

// Creates the folders first, since QFile::open() makes no missing ones. The contents are flushed
// when the file object goes out of scope, so they are on disk when this returns.
void writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(contents);
}

QByteArray noise(int size)
{
    // The size is the seed: noise(500) gives the same bytes on each run, so a failure can be
    // repeated.
    std::minstd_rand random(static_cast<unsigned>(size));
    QByteArray bytes(size, 0);
    std::generate(bytes.begin(), bytes.end(), [&random] { return static_cast<char>(random()); });
    return bytes;
}

TEST(StartAndQuit, AWrongPasswordGetsItsMessageAndTheRightOneEveryPage)
{
    Operator me;
    me.start();
    me.fill(Where("LoginLineEdit").nth(1), "guess");
    me.click("Login");
    // find() throws when the message does not appear in time, which gtest reports as a failure, so
    // no expectation is needed around it.
    me.find("Invalid Password");

    me.logIn();
    // findAll() does not wait, but logIn() has already waited for the home widget. The titles are
    // collected once, and openPage() goes back to that widget for each of them.
    const QList<Thing> buttons = me.findAll(Where("CFunToolButton").in("CHomeWidget"));
    EXPECT_EQ(buttons.size(), 13);
    for (const Thing& button : buttons)
        me.openPage(button.text);
    me.quit();
    // Read after the end, so that warnings written while closing count too.
    EXPECT_THAT(me.warnings(), IsEmpty());
}

void install(const QTemporaryDir& prefix)
{
    const HelperRun installed =
        runHelper({"cmake", "--install", Paths::inProgramFolder(".."), "--prefix", prefix.path()});
    ASSERT_TRUE(installed.succeeded()) << installed;
}

// Starts the program installed into `prefix`, and chooses the language on the client settings page, which asks to
// restart.
void startAndChooseLanguage(const QTemporaryDir& prefix, Operator& me, const QString& language)
{
    me.start(prefix.filePath("bin/talvo"));
    me.logIn();
    me.openPage("System Config");
    me.choose("comboBoxLanguage", language);
    me.click("Apply");
    me.find("Do you want to restart this application immediately?");
}

// Installs the program into `prefix` with a further language, German, that speaks English, and chooses it.
void installAndChooseAnotherLanguage(const QTemporaryDir& prefix, Operator& me)
{
    ASSERT_NO_FATAL_FAILURE(install(prefix));
    const QDir translations(prefix.filePath("lib/talvo/bin/translations"));
    // QFile::copy() never overwrites, so this also fails if the install already has a German.qm.
    ASSERT_TRUE(QFile::copy(translations.filePath("English.qm"), translations.filePath("German.qm")));
    startAndChooseLanguage(prefix, me, "German");
}

// Follows the restart, logs in, and expects the client settings page to show the language, with one program running.
void expectOneProgramSpeaking(Operator& me, const QString& language)
{
    me.followRestart();
    me.logIn();
    me.openPage("System Config");
    EXPECT_EQ(me.find("comboBoxLanguage").text, language);
    EXPECT_EQ(me.instances().size(), 1);
}

TEST(StartAndQuit, TheInstalledProgramRestartsOnceForANewLanguage)
{
    const QTemporaryDir prefix;
    Operator me;
    ASSERT_NO_FATAL_FAILURE(installAndChooseAnotherLanguage(prefix, me));
    me.click("Yes");

    expectOneProgramSpeaking(me, "German");
    me.quit();
    // quit() waits for the process that the Operator follows; this also catches another one left
    // running.
    EXPECT_THAT(me.instances(), IsEmpty());
}

TEST(StartAndQuit, ChineseIsSpokenAfterTheRestartAndEnglishAgainAfterTheNext)
{
    const QTemporaryDir prefix;
    ASSERT_NO_FATAL_FAILURE(install(prefix));
    Operator me;
    ASSERT_NO_FATAL_FAILURE(startAndChooseLanguage(prefix, me, "简体中文"));
    me.click("Yes");

    me.followRestart();
    me.logIn();
    // openPage() looks for the English label "Home", so the page is opened by its translated title
    // here. The home widget is already showing after the login.
    me.click(Where("系统配置").ofKind("CFunToolButton").in("CHomeWidget"));
    EXPECT_EQ(me.find("comboBoxLanguage").text, "简体中文");
    me.choose("comboBoxLanguage", "English");
    me.click("应用");
    me.find("是否立即重启程序？");
    me.click("是");

    expectOneProgramSpeaking(me, "English");
    me.quit();
}

TEST(StartAndQuit, AProgramThatCannotStartAgainSaysSoAndEndsWithAFailure)
{
    const QTemporaryDir prefix;
    Operator me;
    ASSERT_NO_FATAL_FAILURE(installAndChooseAnotherLanguage(prefix, me));
    // Linux lets a running process keep its deleted file, so only the new start fails.
    ASSERT_TRUE(QFile::remove(prefix.filePath("lib/talvo/bin/Talvo")));
    me.click("Yes");

    me.find("Talvo could not be started again. Please start it yourself.");
    me.click("OK");
    // quit() would throw on a code other than 0. Here 1 is wanted, as distinct from the -1 that
    // waitForExit() gives without an exit code.
    EXPECT_EQ(me.waitForExit(), 1);
    EXPECT_THAT(me.instances(), IsEmpty());
}

TEST(StartAndQuit, TheInstalledDesktopEntryStartsTheInstalledProgramWithItsIcon)
{
    const QTemporaryDir prefix;
    ASSERT_NO_FATAL_FAILURE(install(prefix));
    const QString entry = prefix.filePath("share/applications/talvo.desktop");
    const HelperRun validated = runHelper({"desktop-file-validate", entry});
    EXPECT_TRUE(validated.succeeded()) << validated;

    QFile file(entry);
    ASSERT_TRUE(file.open(QFile::ReadOnly | QFile::Text));
    QMap<QString, QString> keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        const int equals = line.indexOf('=');
        // Splits at the first equals sign only, so a value may contain more of them. A heading in
        // brackets has none, gives -1 and is skipped.
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    const QFileInfo command(QString(keys.value("Exec")).remove('"'));
    EXPECT_TRUE(command.isExecutable());
    // Both paths have their symbolic links resolved, so a link that leads to the program counts as
    // the program.
    EXPECT_EQ(command.canonicalFilePath(), QFileInfo(prefix.filePath("lib/talvo/bin/Talvo")).canonicalFilePath());
    EXPECT_TRUE(keys.value("Icon").startsWith(prefix.path() + '/'));
    // An image that cannot be loaded has size 0 x 0, so this also proves that the icon exists and
    // is readable.
    EXPECT_EQ(QImage(keys.value("Icon")).size(), QSize(128, 128));
}

// Installs share no file of the build folder, so that they may run side by side; one is staged under DESTDIR.
TEST(StartAndQuit, InstallsIntoSeveralPrefixesAtOnce)
{
    const QTemporaryDir prefixes[3];
    const QTemporaryDir stage;
    const QString build = Paths::inProgramFolder("..");
    // A future from std::async waits for its task when destroyed. If an assertion ends the test
    // early, the remaining installs finish before the prefixes, declared earlier, are removed.
    std::vector<std::future<HelperRun>> installs;
    for (const QTemporaryDir& prefix : prefixes) {
        HelperOptions options;
        if (&prefix == &prefixes[0])
            options.environment.insert("DESTDIR", stage.path());
        options.limit = std::chrono::minutes(5);
        // Everything is captured by value, because options ends with each turn of the loop while
        // the install still runs.
        installs.push_back(std::async(std::launch::async, [build, options, prefix = prefix.path()] {
            return runHelper({"cmake", "--install", build, "--prefix", prefix}, options);
        }));
    }
    for (std::size_t i = 0; i < installs.size(); ++i) {
        const HelperRun install = installs[i].get();
        ASSERT_TRUE(install.succeeded()) << install;
        // DESTDIR goes in front of the whole prefix: with stage /tmp/a and prefix /tmp/b the files
        // land in /tmp/a/tmp/b. The entry must still name /tmp/b/bin/talvo, as checked below.
        const QString root = i == 0 ? stage.path() + prefixes[i].path() : prefixes[i].path();
        const QString entry = root + "/share/applications/talvo.desktop";
        const HelperRun validated = runHelper({"desktop-file-validate", entry});
        EXPECT_TRUE(validated.succeeded()) << validated;
        QFile file(entry);
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("Exec=\"" + prefixes[i].path().toUtf8() + "/bin/talvo\"\n"));
    }
}

TEST(StartAndQuit, DamagedFilesDoNotKeepTheOperatorOut)
{
    const QString user = Paths::userFolder("admin");
    // The line break ends the noise, so that the section after it starts on a line of its own and
    // its odd values can be read.
    writeFile(Paths::inHome("config.ini"),
              noise(3000) + "\n[GUI]\nwidth=-5\nFontSize=x\nMainTabBarFunctionButtonSize=0\n");
    writeFile(user + "/config.ini", noise(2000) + "\n[Monitor]\nResumePreview=true\n");
    writeFile(user + "/preview.xml", R"(<preview><page PageNo="0" WndCount="-7"><Monitor WndNo="999999"/></page><pa)");
    writeFile(user + "/logs.db", noise(20000));
    writeFile(user + "/map.xml", noise(500));

    Operator me;
    me.start();
    me.logIn();
    for (const char* page : {"Monitor", "Log", "Map"})
        me.openPage(page);
    me.quit();
}

} // namespace
