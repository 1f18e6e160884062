/*
 * Checks how settings are loaded, bounded and written back, mostly by putting raw bytes into the
 * file and reading them through CMainIni. CMainIni holds values in memory that initData() loads
 * afresh, so a test calls it again to see what really reached the file. SettingsFile and QSettings
 * go to the file beside CMainIni, to plant values or to look at the result. The last tests cover
 * the saved password's cipher and a file shared by two threads.
 */
#include "CMainIni.h"
#include "Paths.h"
#include "SavedPassword.h"
#include "UserSettings.h"
#include "Waiting.h"

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <thread>

namespace {

// Replaces the whole file, so nothing stored by an earlier test remains in it. It has to be closed
// before initData(), or buffered bytes could still be missing when it is read.
void startWith(const QByteArray& content)
{
    QFile file(SettingsFile::global().path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    CMainIni::initData();
}

QStringList storedKeys()
{
    return QSettings(SettingsFile::global().path(), QSettings::IniFormat).allKeys();
}

TEST(Settings, TheExitSaveWritesItsOwnKeysAndLeavesTheOthers)
{
    startWith("[GUI]\nFontSize=14\nwidth=1300\n[AlarmGlobal]\nSoundFileMD=/no/such.mp3\n");
    // Only the width is stored, so the height is the default of 720.
    EXPECT_EQ(CMainIni::lastSize(), QSize(1300, 720));
    // Changes the file behind CMainIni, which loaded 14. The exit save must not put the 14 back.
    SettingsFile::global().write("GUI/FontSize", 9);

    CMainIni::saveData();
    // The save writes 27 keys of its own, and GUI/FontSize is the one it leaves alone.
    EXPECT_EQ(storedKeys().size(), 27 + 1);
    EXPECT_THAT(storedKeys(), testing::IsSupersetOf({"Gui/showtheme", "GUI/theme", "AlarmGlobal/PreRecordTime"}));
    EXPECT_EQ(SettingsFile::global().read("GUI/FontSize").toInt(), 9);
    EXPECT_EQ(SettingsFile::global().read("AlarmGlobal/SoundFileMD").toString(), "");
}

TEST(Settings, ASetterOutlastsTheRunWithoutTheExitSave)
{
    startWith("");
    CMainIni::setThemeName("light");
    CMainIni::EnableIOAlarm(true);
    EXPECT_TRUE(CMainIni::isEnableIOAlarm());

    // Loads the values again from the file, so only what the setters already wrote can come back.
    CMainIni::initData();
    EXPECT_EQ(CMainIni::currentThemeName(), "light");
    EXPECT_TRUE(CMainIni::isEnableIOAlarm());
    EXPECT_FALSE(CMainIni::isEnableVideoLoss());
}

TEST(Settings, ADamagedFileGivesDefaultsAndValuesInRange)
{
    // The length is given because the bytes contain a null, at which a plain C string would end.
    // The levels run from 1 to 7, so 99 reads as 7 and -5 as 1, while the font name is cut from
    // 400 to 255 characters.
    startWith(QByteArray("\xff\0[[GUI\n=\n", 10) + "[Local]\nFluencyLevel=99\n[GUI]\nFont=" + QByteArray(400, 'f'));
    EXPECT_EQ(CMainIni::currentThemeName(), "default");
    EXPECT_EQ(CMainIni::GetFluencyLevel(), 7);
    EXPECT_EQ(CMainIni::currentGUIFont().size(), 255);
    CMainIni::SetFluencyLevel(-5);
    EXPECT_EQ(CMainIni::GetFluencyLevel(), 1);
}

TEST(Settings, AbsurdSizesReadAsTheirDefaults)
{
    // 4294967306 is 2^32 + 10 and would pass for 10 if it were cut to 32 bits. QSettings reads the
    // value with the comma as a list, not as a number.
    for (const QByteArray value : {"-5", "0", "x", "", "1,2", "99999", "4294967306"}) {
        startWith("[GUI]\nFontSize=" + value + "\nwidth=" + value + "\nMainTabBarFunctionButtonSize=" + value + '\n');
        EXPECT_EQ(CMainIni::currentGUIFontSize(), 10) << value.constData();
        EXPECT_EQ(CMainIni::lastSize().width(), 1080) << value.constData();
        EXPECT_EQ(CMainIni::currentMainTabBarFunctionButtonSize(), 100) << value.constData();
    }
}

TEST(Settings, APreRecordTimeOutsideItsTenSecondsReadsAsNone)
{
    // 0 to 10 is the valid range, and what lies outside reads as 0 instead of the nearest bound.
    // 4294967301 is 2^32 + 5, which would look like a valid 5 if cut to 32 bits.
    const std::pair<const char*, int> cases[] = {{"-2147483648", 0}, {"-1", 0},  {"11", 0},
                                                 {"4294967301", 0},  {"1e3", 0}, {"x", 0},
                                                 {"0", 0},           {"10", 10}, {"7", 7}};
    for (const auto& [stored, read] : cases) {
        startWith(QByteArray("[AlarmGlobal]\nPreRecordTime=") + stored + '\n');
        EXPECT_EQ(CMainIni::GetPreRecordTime(), read) << stored;
    }
}

TEST(Settings, AFullDiskLosesOnlyTheNewValue)
{
    const QString licence(300, 'l');
    const QByteArray content = "[GUI]\nloginlicence=" + licence.toLatin1() + "\ntheme=light\n";
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Going over the file size limit raises this signal, which would end the program by default.
    // Ignored, it lets the write fail with an error as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // No room at all, room up to the middle of a line, and up to the end of one.
    for (const int room : {0, 200, content.size()}) {
        startWith(content);
        // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
        // before the next round writes its file.
        const rlimit full{static_cast<rlim_t>(room), limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        CMainIni::setLanguage("Dutch");
        CMainIni::saveData();
        setrlimit(RLIMIT_FSIZE, &limit);

        // The new language holds for this run although the file could not take it. The file keeps
        // its two old keys whole, and no partly written neighbour of config.ini stays behind.
        EXPECT_EQ(CMainIni::currentLanguage(), "Dutch");
        EXPECT_THAT(storedKeys(), testing::ElementsAre("GUI/loginlicence", "GUI/theme")) << room;
        EXPECT_EQ(SettingsFile::global().read("GUI/loginlicence").toString(), licence);
        EXPECT_EQ(QDir(Paths::home()).entryList({"config.ini?*"}), QStringList());
    }
}

TEST(Settings, EachWriteIsReadBackHoweverSoonItFollowsTheLast)
{
    startWith(QByteArray("\xff\0[[GUI\n=\na//b=\\\n", 18));
    for (int round = 0; round < 21; ++round) {
        // The level runs through 1 to 7 three times, so it differs from the one before in each
        // round and a stale read shows. One digit replaces another, so the length of the file does
        // not give the change away.
        CMainIni::SetFluencyLevel(1 + round % 7);
        ASSERT_EQ(CMainIni::GetFluencyLevel(), 1 + round % 7);
    }
}

TEST(Settings, PerUserKeysFollowTheSavedLogin)
{
    startWith("[System]\nMaxAlarmInfoNum=500\n");
    EXPECT_EQ(CMainIni::_nAlarmInfoNum, 500);

    CMainIni::setUser("anna", {}, 0);
    CMainIni::SetMaxAlarmInfoNum(60000);
    EXPECT_EQ(SettingsFile::ofUser("anna").value(UserSettings::kMaxAlarmInfoNum), 60000);
    EXPECT_EQ(SettingsFile::global().read("System/MaxAlarmInfoNum").toInt(), 500);

    CMainIni::setUser("ben", {}, 0);
    // Written past CMainIni, so the getter has to go to ben's file. A stored 0 reads as 30000, and
    // neither anna's 60000 nor the global 500 shows through.
    SettingsFile::ofUser("ben").setValue(UserSettings::kMaxAlarmInfoNum, 0);
    EXPECT_EQ(CMainIni::GetAlarmInfoNum(), 30000);
    EXPECT_EQ(CMainIni::_nAlarmInfoNum, 30000);
}

TEST(Settings, ASavedUserNameThatNamesAnotherFolderIsIgnored)
{
    const QString home = Paths::home() + '/';
    // Refused are separators, a leading dot, control characters (U+0085 is one too) and 64
    // characters, where 63 still pass below. The admin then stands in, for the folder as well as
    // for the name.
    for (const QString& name :
         {QStringLiteral("../../x"), QStringLiteral(".."), QStringLiteral(".x"), QStringLiteral("a/b"),
          QStringLiteral("a\\b"), QStringLiteral("a\tb"), QStringLiteral("a\u0085b"), QString(64, 'x')}) {
        QSettings(SettingsFile::global().path(), QSettings::IniFormat).setValue("Login/username", name);
        CMainIni::initData();
        sUserinfo saved;
        CMainIni::currentUser(saved);
        EXPECT_EQ(saved.user, "admin") << name.toStdString();
        EXPECT_EQ(CMainIni::GetPlatePicturePath(), Paths::userFolder("admin") + "/platePicture");
    }
    for (const QString& name : {QStringLiteral("anna"), QString::fromUtf8("Zoë Ångström"), QString(63, 'x')}) {
        QSettings(SettingsFile::global().path(), QSettings::IniFormat).setValue("Login/username", name);
        CMainIni::initData();
        CMainIni::SetMaxAlarmInfoNum(60000);
        EXPECT_EQ(SettingsFile::ofUser(name).value(UserSettings::kMaxAlarmInfoNum), 60000) << name.toStdString();
        EXPECT_TRUE(SettingsFile::ofUser(name).path().startsWith(home));
    }
}

TEST(SavedPassword, ComesBackAtEveryPadding)
{
    // Hex digits come two to a byte and in blocks of 8 bytes, with padding added even to a full
    // block: 7 bytes fit one block, 8 bytes take two. The last password has 15 characters but 19
    // bytes in UTF-8, hence 24 bytes and 48 digits.
    const std::pair<QString, int> cases[] = {{"", 16}, {"1234567", 16}, {"12345678", 32}, {"pässwörd ✓ long", 48}};
    for (const auto& [password, digits] : cases) {
        const QString hex = SavedPassword::encipher(password);
        EXPECT_THAT(hex.toStdString(), testing::MatchesRegex("[0-9A-F]{" + std::to_string(digits) + "}"));
        EXPECT_EQ(SavedPassword::decipher(hex), password);
    }
}

TEST(SavedPassword, ABadCipherTextLeavesTheOutputAlone)
{
    // An odd digit count and 6 bytes cannot form whole blocks. The first and last cases are 1 and
    // 13 whole blocks and must be refused as well.
    for (const std::string& hex : {std::string("0123456789abcdef"), std::string("ABC"), std::string(12, 'A'),
                                   std::string(2 * std::size_t{104}, 'A')}) {
        char text[256] = "untouched";
        EXPECT_FALSE(DecryptStringEX(hex.c_str(), text)) << hex;
        EXPECT_STREQ(text, "untouched");
    }
}

} // namespace

// Each file comes into being as another thread reads it, which must not make this program forget what it holds.
TEST(Settings, AWriteIsKeptWhileAnotherThreadReadsTheFile)
{
    constexpr int kFiles = 200;
    std::atomic<int> current = 0;
    std::atomic<bool> isDone = false;
    const auto pathOf = [](int file) { return QString("%1/users/%2/config.ini").arg(Paths::home()).arg(file); };
    // No ASSERT may stand between here and join(), since returning with the thread still joinable
    // would terminate the program. Losses are counted instead and checked at the end.
    std::thread reader([&] {
        while (!isDone)
            (void)SettingsFile(pathOf(current)).value(UserSettings::kMinLeaveSpace);
    });
    int lost = 0;
    for (int file = 0; file < kFiles; ++file) {
        // Set before the file exists, so that the reader can be looking for it while it is
        // created.
        current = file;
        const SettingsFile settings(pathOf(file));
        settings.setValue(UserSettings::kMinLeaveSpace, 1);
        settings.setValue(UserSettings::kMaxLeaveSpace, 2);
        // The first value is checked after the second write, which must not have dropped it.
        lost += settings.value(UserSettings::kMinLeaveSpace) != 1 || settings.value(UserSettings::kMaxLeaveSpace) != 2;
    }
    // Has to precede join(), as the reader loops until it sees this.
    isDone = true;
    reader.join();
    EXPECT_EQ(lost, 0);
}
