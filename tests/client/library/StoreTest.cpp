/*
 * Runs a client on its own home folder and checks through the public calls what it keeps of users,
 * devices, groups and plans. The tests repeat one cycle: change something, stop or restart the
 * client, then read the state back through the same calls or straight from the database and data
 * folder. Files are spoilt or edited between UnInit and start, while the client is down. Messages
 * queue up across calls, so a test takes or flushes them before it draws a conclusion from their
 * absence.
 */
#include "EditedFiles.h"
#include "FixedText.h"
#include "ReplaceFile.h"
#include "RunningClient.h"

namespace {

using namespace ClientResult;
using testing::ElementsAre;

class Store : public RunningClient {
protected:
    // Fills in the local account kind and an empty last argument, so a test varies just the name
    // and the password. Returns the client's result code.
    static int logIn(const char* name, const char* password)
    {
        return Halden_Client_UserLogin(name, password, AccountKind::Local, "");
    }

    // Gives the new device's id on success and an error code otherwise, both as one int. Port and
    // credentials are the same for all, so the tests tell devices apart by name and address.
    static int addDevice(const char* name, const char* address, long groupId = kDefaultGroupId)
    {
        return Halden_Client_AddDeviceByIP(address, kPort, "admin", "", VendorKind::Default, name, groupId);
    }

    // Walks the client's own first/next cursor and keeps its order, which the ElementsAre checks
    // rely on. A group without devices gives an empty list.
    static std::vector<std::string> namesIn(long groupId)
    {
        std::vector<std::string> names;
        Halden_DeviceInfo device;
        for (int more = Halden_Client_GetFirstDevice(&device, groupId); more;
             more = Halden_Client_GetNextDevice(&device, groupId))
            names.emplace_back(device.deviceName);
        return names;
    }

    QString database() const { return inHome("data/client.db"); }

    // A file that is missing or can't be opened reads as empty, so a comparison with known bytes
    // fails instead of stopping the test.
    static QByteArray contentsOf(const QString& path)
    {
        QFile file(path);
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The files of the data folder that were set aside as that.
    QStringList setAside(const QString& file, const char* kind) const
    {
        // For client.db and damaged the pattern is client.db.damaged-*. Full paths are returned,
        // because the tests open, remove and look for them in log lines.
        QStringList paths;
        for (const QString& name : QDir(inHome("data")).entryList({file + '.' + kind + "-*"}, QDir::Files))
            paths << inHome("data/" + name);
        return paths;
    }

    // Joins all files of the data folder, so a search also covers whatever SQLite keeps beside the
    // database at that moment. On the way it checks that neither group nor others may read any of
    // them.
    QByteArray storedBytes() const
    {
        QByteArray bytes;
        for (const QFileInfo& entry : QDir(inHome("data")).entryInfoList(QDir::Files)) {
            EXPECT_FALSE(entry.permissions() & (QFile::ReadGroup | QFile::ReadOther)) << qPrintable(entry.fileName());
            QFile file(entry.filePath());
            EXPECT_TRUE(file.open(QFile::ReadOnly));
            bytes += file.readAll();
        }
        return bytes;
    }
};

TEST_F(Store, LoginChecksThePasswordAndGivesTheUsersRights)
{
    // Takes the message of the login that came before this test's own. Otherwise the take after
    // night's login could be satisfied by the old one.
    take(PLAY_LOGIN_DONE);
    // Rights are a mask with one bit per right. This user gets the playback bit alone, which is
    // why playback later reads 1 and record 0.
    ASSERT_GT(Halden_Client_AddUser("night", "owl", 1 << USER_RIGHT_PLAYBACK), 0);
    EXPECT_EQ(logIn("nobody", ""), UserNotExist);
    EXPECT_EQ(logIn("night", ""), InvalidPassword);
    EXPECT_EQ(Halden_Client_UserLogin("night", "owl", AccountKind::Cloud, "cloud"), NotSupported);
    // Night has no record right, so a 1 here shows that the earlier user is still the one logged
    // in after three refused logins.
    EXPECT_EQ(Halden_Client_GetUserPower(USER_RIGHT_RECORD), 1) << "a failed login changes nothing";

    EXPECT_EQ(logIn("night", "owl"), Success);
    take(PLAY_LOGIN_DONE);
    EXPECT_TRUE(QFileInfo(inHome("data/users/night")).isDir());
    Halden_UserInfo user;
    ASSERT_EQ(Halden_Client_GetLoginedUser(&user), Success);
    // The logged-in user's own record carries the real password, while the user list gives a
    // placeholder.
    EXPECT_STREQ(user.password, "owl");
    EXPECT_EQ(Halden_Client_GetUserPower(USER_RIGHT_PLAYBACK), 1);
    EXPECT_EQ(Halden_Client_GetUserPower(USER_RIGHT_RECORD), 0);

    // From here each call needs a right that night lacks. RemoveUser reports its refusal as 0, the
    // others as NoPower.
    EXPECT_EQ(Halden_Client_AddUser("friend", "", kAllUserRights), NoPower);
    EXPECT_EQ(Halden_Client_EditUser("night", "night", kUnchangedPassword, kAllUserRights), NoPower);
    EXPECT_EQ(Halden_Client_RemoveUser("night"), 0);
    EXPECT_EQ(Halden_Client_SendPTZCommand(0, Ptz::Up, 5, 0), NoPower);
    const long device = 1;
    EXPECT_EQ(Halden_Client_StartDeviceBatchUpgrade("/fw.bin", 7, &device, 1), NoPower);
    EXPECT_EQ(Halden_Client_StartDeviceUpgrade(device, "/fw.bin", 7, 0), NoPower);
    // Progress would arrive as a message, so pending ones are delivered first; an empty queue then
    // means that neither upgrade began.
    flushMessages();
    EXPECT_TRUE(takeAll(CFG_UPGRADE_PROGRESS).empty()) << "nothing was started";
}

TEST_F(Store, UsersKeepTheirFoldersAndPasswordsThroughEdits)
{
    // The name becomes a folder under data/users, so empty names, dot names, both kinds of slash
    // and control characters such as a newline are refused.
    for (const char* name : {"", ".", "..", "../admin", "a/b", "a\\b", "a\nb"})
        EXPECT_EQ(Halden_Client_AddUser(name, "", 0), InvalidParam) << name;
    EXPECT_EQ(Halden_Client_AddUser("admin", "", 0), UserNameExists);
    EXPECT_EQ(Halden_Client_RemoveUser("admin"), 0);

    ASSERT_GT(Halden_Client_AddUser("night", "owl", 0), 0);
    // A marker inside the folder: finding maps under day after the rename proves that the folder
    // moved along and wasn't made anew.
    ASSERT_TRUE(QDir().mkpath(inHome("data/users/night/maps")));
    Halden_UserInfo listed;
    ASSERT_EQ(Halden_Client_GetFirstUser(&listed), Success);
    ASSERT_EQ(Halden_Client_GetNextUser(&listed), Success);
    // The list hands out a placeholder for the password. Passing it back in an edit keeps the
    // stored one, which is why day can still log in with owl.
    EXPECT_STREQ(listed.password, kUnchangedPassword);
    EXPECT_EQ(Halden_Client_EditUser("night", "admin", listed.password, 0), UserNameExists);
    // Text that begins like a control-character marker but isn't the placeholder is refused, not
    // stored as a new password. Night keeps its name, so the next edit still finds it.
    EXPECT_EQ(Halden_Client_EditUser("night", "day", "\1\1half-deleted", 0), InvalidParam);
    EXPECT_EQ(Halden_Client_EditUser("night", "day", listed.password, 0), Success);
    // The cursor stood on the second and last user; the edits in between don't send it back to the
    // start, and 0 marks the end.
    EXPECT_EQ(Halden_Client_GetNextUser(&listed), 0);
    EXPECT_TRUE(QFileInfo::exists(inHome("data/users/day/maps")));
    EXPECT_EQ(logIn("day", "owl"), Success);

    // Day has no rights, so the administrator must be back before users can be edited or removed.
    ASSERT_EQ(logIn("admin", ""), Success);
    // Rights of 0 are accepted for the administrator but take nothing away, as the next check
    // shows.
    EXPECT_EQ(Halden_Client_EditUser("admin", "admin", "", 0), Success);
    EXPECT_EQ(Halden_Client_GetUserPower(USER_RIGHT_EMAP), 1) << "an administrator keeps every right";
    EXPECT_EQ(Halden_Client_RemoveUser("day"), 1);
    EXPECT_EQ(Halden_Client_CheckUserExist("day"), 0);
    EXPECT_FALSE(QFileInfo::exists(inHome("data/users/day")));
    // The removed user's folder isn't deleted: it moves to removed-users under its name and a
    // suffix.
    EXPECT_EQ(QDir(inHome("data/removed-users")).entryList({"day-*"}).size(), 1);
}

// A name from a restored or edited file would put the user's folder, and the map kept in it, anywhere.
TEST_F(Store, AStoredUserNameThatNamesAnotherFolderIsNeverUsed)
{
    ASSERT_TRUE(QDir().mkpath(inHome("evu/maps")));
    Halden_Client_UnInit();
    // NULL lets SQLite give each copy a new id. The administrator's password hash is copied too,
    // so the empty password would fit and a refused login must be due to the name.
    const QString copyOfAdministrator = "INSERT INTO users SELECT NULL, '%1', password_hash, has_password, 1, rights"
                                        " FROM users WHERE name = 'admin'";
    QStringList copies;
    // The two usable names stand between bad ones: one bad name first, two together in the middle
    // and one at the end, so the list has to skip in each position.
    for (const char* name : {"../../evu", "night", "..", "a/b", "day", "/tmp"})
        copies << copyOfAdministrator.arg(name);
    editDatabase(database(), copies);
    const LogLines log;
    start();
    EXPECT_EQ(log.containing("../../evu").size(), 1);

    EXPECT_EQ(logIn("../../evu", ""), UserNotExist);
    EXPECT_EQ(Halden_Client_CheckUserExist("../../evu"), 0);
    // The new name would be acceptable; the edit fails because the old one isn't recognised. So no
    // folder is moved into data/users, and the one outside stays.
    EXPECT_EQ(Halden_Client_EditUser("../../evu", "evu", kUnchangedPassword, 0), UserNotExist);
    EXPECT_EQ(Halden_Client_RemoveUser("../../evu"), 0);
    EXPECT_TRUE(QFileInfo::exists(inHome("evu/maps")));
    EXPECT_FALSE(QFileInfo::exists(inHome("data/users/evu")));
    // The list passes over them, however many stand together or come last, and keeps its order.
    std::vector<std::string> listed;
    Halden_UserInfo user;
    for (int more = Halden_Client_GetFirstUser(&user); more > 0; more = Halden_Client_GetNextUser(&user))
        listed.emplace_back(user.userName);
    EXPECT_THAT(listed, ElementsAre("admin", "night", "day"));

    // With no user left that can be read, the store begins as a new one does.
    Halden_Client_UnInit();
    // Puts a dot before each name, so night becomes .night and admin becomes .admin, and no
    // acceptable name is left.
    editDatabase(database(), {"UPDATE users SET name = '.' || name"});
    start();
    EXPECT_EQ(logIn(".night", ""), UserNotExist);
}

// Each such file is named once in the log, and set aside with what it may still hold.
TEST_F(Store, ADamagedOrNewerDatabaseIsSetAsideAndTheClientStartsAfresh)
{
    const struct {
        const char* kind;
        std::function<void(const QString&)> spoil;
        const char* reason;
    } cases[] = {
        {"damaged", [](const QString& path) { ASSERT_TRUE(replaceFile(path, QByteArray(4096, 'x'))); },
         "not a database"},
        // Written with a rollback journal, as another program or version may leave it: a file set aside keeps its
        // bytes.
        {"newer",
         [](const QString& path) {
             editDatabase(path, {"PRAGMA journal_mode = DELETE", "PRAGMA user_version = 7"});
         },
         "version is 7"},
        {"damaged",
         [](const QString& path) {
             // The tables stay while the version says 0, as in a file that was never set up. That
             // counts as damage, not as a new database.
             editDatabase(path, {"PRAGMA journal_mode = DELETE", "PRAGMA user_version = 0"});
         },
         "no known schema"},
    };
    // Puts a group into the first database. Each later round must get id 2 for the same name
    // again; a surviving North would give GroupExists instead.
    ASSERT_EQ(Halden_Client_AddGroup("North"), 2);
    for (const auto& spoilt : cases) {
        SCOPED_TRACE(spoilt.reason);
        Halden_Client_UnInit();
        spoilt.spoil(database());
        // Read after the spoiling and before the start, so the comparison below shows that the
        // client moved the file without changing it.
        const QByteArray spoiltBytes = contentsOf(database());
        const LogLines log;
        start();
        const QStringList lines = log.containing(database());
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].contains(spoilt.reason)) << qPrintable(lines[0]);
        const QStringList aside = setAside("client.db", spoilt.kind);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(lines[0].contains(aside[0]));
        EXPECT_EQ(contentsOf(aside[0]), spoiltBytes);
        // A companion left beside the file would mean that SQLite had opened it under its new name
        // or that changes were still kept apart from it.
        for (const char* companion : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(QFileInfo::exists(aside[0] + companion)) << companion;
        EXPECT_EQ(Halden_Client_AddGroup("North"), 2) << "a new file";
        EXPECT_EQ(selectValue(database(), "PRAGMA journal_mode").toString(), "wal") << "the new file is ours";
        // Two of the cases are set aside as damaged, so a file left from the first would make the
        // count in the third 2 instead of 1.
        ASSERT_TRUE(QFile::remove(aside[0]));
    }
}

TEST_F(Store, ADamagedKeyIsSetAsideAndOnlyThePasswordsItSealedAreLost)
{
    const long camera = connectCamera();
    Halden_Client_UnInit();
    const QString key = inHome("data/client.key");
    // The word is five bytes long, which the log line must report; the key made in its place has
    // 32.
    ASSERT_TRUE(replaceFile(key, "short"));
    const LogLines log;
    start();
    const QStringList lines = log.containing(key);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("5 bytes")) << qPrintable(lines[0]);
    EXPECT_EQ(setAside("client.key", "damaged").size(), 1);
    EXPECT_EQ(QFileInfo(key).size(), 32);

    Halden_DeviceInfo device;
    ASSERT_EQ(Halden_Client_GetDeviceInfo(camera, &device), Success);
    // The password can't be opened without the old key and comes back empty, while the serial
    // number isn't sealed and survives.
    EXPECT_STREQ(device.password, "");
    EXPECT_STREQ(device.serialNo, "CAM1");
}

TEST_F(Store, SecretsLastButAreNeverWrittenInTheClear)
{
    const long camera = connectCamera();
    Halden_Client_AddUser("night", "clementine-9", 0);
    tagHalden_CronvidDevice slot;
    slot.index = 1;
    slot.deviceId = camera;
    FixedText::write(slot.password, kCameraPassword);
    ASSERT_EQ(Halden_Client_AddCronvidDevice(slot), Success);

    // Read while the client is still running. The hash prefix must be found first, as it proves
    // that the user's record is in these bytes and the absence checks mean something.
    const QByteArray bytes = storedBytes();
    EXPECT_TRUE(bytes.contains("$argon2id$"));
    EXPECT_FALSE(bytes.contains("clementine-9") || bytes.contains(kCameraPassword));

    Halden_Client_UnInit();
    // A clean stop leaves no SQLite companion files behind. The entries come sorted by name, which
    // ElementsAre needs.
    EXPECT_THAT(QDir(inHome("data")).entryList(QDir::Files), ElementsAre("client.db", "client.key"));
    restart();
    Halden_DeviceInfo device;
    ASSERT_EQ(Halden_Client_GetDeviceInfo(camera, &device), Success);
    EXPECT_STREQ(device.password, kCameraPassword);
    EXPECT_STREQ(device.serialNo, "CAM1");
    // Login handles belong to one run and aren't restored with the device.
    EXPECT_EQ(device.loginHandle, 0);
}

TEST_F(Store, DevicesAndGroupsFollowTheirRules)
{
    const int group = Halden_Client_AddGroup("North");
    EXPECT_EQ(group, 2);
    EXPECT_EQ(Halden_Client_AddGroup("North"), GroupExists);
    EXPECT_LT(Halden_Client_RemoveGroup(kDefaultGroupId), 0);

    const int first = addDevice("One", "10.0.0.1");
    const int second = addDevice("Two", "10.0.0.2", group);
    EXPECT_EQ(addDevice("One", "10.0.0.3"), DeviceNameExists);
    EXPECT_EQ(addDevice("Three", "10.0.0.1"), DeviceAddressExists);
    EXPECT_EQ(addDevice("Three", "10.0.0.3", 99), GroupNotExist);
    EXPECT_THAT(namesIn(kAllGroups), ElementsAre("One", "Two"));

    Halden_DeviceInfo device;
    ASSERT_EQ(Halden_Client_GetDeviceInfo(first, &device), Success);
    // Changes the local copy; the stored device keeps its name until an edit is accepted, and Two
    // is already taken.
    FixedText::write(device.deviceName, "Two");
    EXPECT_EQ(Halden_Client_EditDevice(first, &device), DeviceNameExists);
    FixedText::write(device.deviceName, "Uno");
    EXPECT_EQ(Halden_Client_EditDevice(first, &device), Success);
    EXPECT_EQ(take(DEV_INFO_CHANGED).deviceId, first);

    EXPECT_EQ(Halden_Client_RemoveGroup(group), Success);
    // The device still answers under the removed group's id during this run; it moves to the
    // default group at a later start.
    EXPECT_THAT(namesIn(group), ElementsAre("Two"));
    EXPECT_EQ(Halden_Client_RemoveDevice(second), Success);
    EXPECT_EQ(Halden_Client_RemoveDevice(second), DeviceNotExist);
    EXPECT_EQ(Halden_Client_GetDeviceInfo(second, &device), DeviceNotExist);
    EXPECT_STREQ(device.deviceName, "Uno") << "untouched";

    restart();
    const int south = Halden_Client_AddGroup("South");
    // Ids aren't given out again, even after the newest group or device was removed and the client
    // restarted. An old id therefore can't come to mean something else.
    EXPECT_GT(south, group);
    EXPECT_GT(addDevice("Two", "10.0.0.2", south), second);
    Halden_Client_RemoveGroup(south);
    restart();
    EXPECT_THAT(namesIn(kDefaultGroupId), ElementsAre("Uno", "Two")) << "a device never goes missing with its group";
}

TEST_F(Store, TheSitesStarterDeviceIsStoredOnceAndConnectsWhenStartUpEnds)
{
    setSite("recorder", "stored", "true");
    restart();
    Halden_DeviceInfo device;
    ASSERT_EQ(Halden_Client_GetFirstDevice(&device, kAllGroups), 1);
    // Delivers what is pending, so the empty result shows that the stored device waits with its
    // login until the call below.
    flushMessages();
    EXPECT_TRUE(takeAll(DEV_LOGIN_RESULT).empty());
    Halden_Client_EnableAutoModDeviceIP(false);
    EXPECT_EQ(take(DEV_LOGIN_RESULT).result, Success);

    // The site's setting is still there at the next start, yet the removed device must not return.
    Halden_Client_RemoveDevice(device.deviceId);
    restart();
    EXPECT_TRUE(namesIn(kAllGroups).empty());
}

TEST_F(Store, PlansAndFoldersLast)
{
    tagHalden_CronvidDevice planned[kCronvidSlots];
    // Slots are filled out of order, and device -1 empties slot 2 again. Slots 1 and 3 remain.
    for (const auto& [index, deviceId] : {std::pair(3, 30), {1, 10}, {2, 20}, {2, -1}}) {
        planned[0].index = index;
        planned[0].deviceId = deviceId;
        EXPECT_EQ(Halden_Client_AddCronvidDevice(planned[0]), Success);
    }
    tagHalden_CronvidTime week;
    week.deviceId = 10;
    week.channel = 2;
    week.days[6].periods[5].endSecond = 77;
    EXPECT_EQ(Halden_Client_AddCronvidTime(&week), 1);
    CronvidUnit plan;
    plan.startSecond = 3600;
    EXPECT_EQ(Halden_Client_SetCronvid(&plan), Success);
    EXPECT_EQ(Halden_Client_SetCapturePath("/srv/pictures/"), Success);
    EXPECT_EQ(Halden_Client_SetDownloadPath("relative"), InvalidParam);

    restart();
    ASSERT_EQ(Halden_Client_GetAllCronvidDevices(planned, 0), 2);
    // Slots come back in index order: device 10 from slot 1 plus index 3 gives 13. The reverse
    // order would give 30 + 1 = 31.
    EXPECT_EQ(planned[0].deviceId + planned[1].index, 13);
    // The struct is cleared first, so the 77 found below must come from the store. Channel 1 has
    // no plan and gives 0.
    EXPECT_EQ(Halden_Client_GetCronvidTimeByIDandChannel(&(week = {}), 10, 1), 0);
    EXPECT_EQ(Halden_Client_GetCronvidTimeByIDandChannel(&week, 10, 2), 1);
    EXPECT_EQ(week.days[6].periods[5].endSecond, 77);
    Halden_Client_RemoveCronvidTime(10, 2);
    EXPECT_EQ(Halden_Client_GetCronvidTimeByIDandChannel(&week, 10, 2), 0);

    CronvidUnit forAll;
    forAll.window = -1;
    Halden_Client_GetCronvid(0, &forAll);
    EXPECT_EQ(forAll.startSecond, 3600);
    // The query fills in the times but leaves the window as the caller set it.
    EXPECT_EQ(static_cast<int>(forAll.window), -1);
    // Storing a plan that isn't valid drops it. Reading then gives the default, a valid plan for
    // the whole day, although 3600 was still in the struct passed in.
    plan.valid = 0;
    Halden_Client_SetCronvid(&plan);
    Halden_Client_GetCronvid(0, &plan);
    EXPECT_EQ(std::tuple(plan.valid, plan.startSecond, plan.endSecond), std::tuple(1, 0, kLastSecondOfDay));

    char folder[512];
    Halden_Client_GetCapturePath(folder, sizeof folder);
    // The trailing slash is dropped when the path is stored.
    EXPECT_STREQ(folder, "/srv/pictures");
    Halden_Client_GetDownloadPath(folder, sizeof folder);
    // The refused relative path left the default folder in place.
    EXPECT_EQ(folder, inHome("downloads"));
}

} // namespace
