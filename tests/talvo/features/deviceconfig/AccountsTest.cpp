/*
 * Drives the user manager page and its dialogs against a recorder and a camera, and checks each
 * outcome in the accounts read back from the device rather than in the widgets alone. Most tests
 * prepare groups and users by saving records directly, open the page, and hand the work on a
 * dialog to a callback that runs while the dialog is up. The notices form one shared queue, so it
 * is emptied before an action whose notice is to be checked. After an operation the page reads the
 * accounts again, which is why lists and buttons are waited for and not looked at immediately.
 */
#include "CUserManagerAddGroup.h"
#include "CUserManagerAddUser.h"
#include "CUserManagerConfig.h"
#include "CUserManagerDeleteGroup.h"
#include "CUserManagerModifyPassword.h"
#include "CUserManagerModifyUser.h"
#include "ConfigPageTest.h"
#include "Paths.h"

#include <records/config/Results.h>

#include <QLabel>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTranslator>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ten characters with letters, digits and a special character, so the dialogs' password rule
// accepts it. Accounts made by direct saves and by the dialogs share it, and the login and
// old-password steps rely on that.
constexpr char kPassword[] = "Guard#2024";

// Its helpers come in two kinds: those that talk to the device through the client library, past
// the user interface, and those that work the page and its dialogs as an operator would. A test
// usually arranges with one kind and checks with the other.
class AccountsTest : public ConfigPageTest {
protected:
    // The recorder is selected as a whole, channel -1, while the camera is selected by its channel
    // 0. The page behaves differently for the two: see the test of the default user.
    void openUsers(long device)
    {
        select(device, device == recorder ? -1 : 0);
        open("User Manager");
    }

    // Reads the device anew on each call and gives the caller its own block. Two calls can
    // therefore show the accounts before and after a change.
    static std::unique_ptr<_USER_MANAGE_INFO> accountsOf(long device)
    {
        return read<_USER_MANAGE_INFO>(device, -1, DCC_USER_MANAGER);
    }
    // The result is null when no user has the name. Otherwise treat it as pointing into the given
    // block: where that is a temporary from accountsOf, use or copy the user within the same
    // expression.
    static const _USER_INFO* userOf(const _USER_MANAGE_INFO& accounts, const char* name)
    {
        return records::findAccount(accounts.Users, accounts.UserCount, name);
    }
    // A failed assertion here returns from this helper alone; the test that called it goes on,
    // marked as failed. The client library answers 1 for a save that succeeded.
    static void save(long device, DeviceConfigCommand command, const void* record, int length)
    {
        ASSERT_EQ(logic().saveDeviceConfig_By_Sync(device, -1, command, static_cast<const char*>(record), length), 1);
    }
    // Stores a group without the dialog, so a test can also have names that the dialog's edit
    // would not take.
    static void addGroup(long device, const char* name, const QByteArrayList& rights)
    {
        const auto group = std::make_unique<_USER_GROUP_INFO>();
        records::setText(group->Name, name);
        accounts::setRights(*group, rights);
        save(device, DCC_GROUP_ADD, group.get(), sizeof *group);
    }
    // Stores a user without the dialog, with kPassword as its password. The rights are given
    // separately from the group's, so a user can hold fewer than its group offers.
    static void addUser(long device, const char* name, const char* group, const QByteArrayList& rights)
    {
        const auto user = std::make_unique<_USER_INFO>();
        records::setText(user->Name, name);
        records::setText(user->Group, group);
        records::setText(user->Password, kPassword);
        accounts::setRights(*user, rights);
        save(device, DCC_USER_ADD, user.get(), sizeof *user);
    }

    // Joins the first three columns of each row with spaces: number, user name and group, as in "2
    // gus guards". Expected strings must follow that form, and the number changes with the row.
    QStringList listedUsers() const
    {
        QStringList rows;
        const QAbstractItemModel* model = child<QTableView>(page(), "tableViewUser")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString() + ' ' + model->index(row, 1).data().toString() + ' '
                        + model->index(row, 2).data().toString();
        return rows;
    }

    // Once the page has read the accounts again after the last operation.
    void clickOnPage(const QString& button)
    {
        // The button must exist on the page, since the wait looks at it directly. If it is not
        // enabled in time, the assertion returns without a click, and later checks in the test
        // fail too.
        ASSERT_TRUE(waitUntil([&] { return findButton(page(), button)->isEnabled(); }));
        clickButton(page(), button);
    }

    // Runs the dialog that the page's button opens; the work ends by leaving it open or closed.
    template <class Dialog>
    int inDialog(const QString& button, const std::function<void(Dialog&)>& work)
    {
        // Has to exist before the click, because the dialog is answered while the click is still
        // being handled. The cast lets the work run just for the expected dialog class. The count
        // returned is 0 when the click opened no dialog, which the test of the sixtieth user
        // relies on.
        Answering answering([&](QWidget& widget) {
            if (auto* dialog = qobject_cast<Dialog*>(&widget))
                work(*dialog);
        });
        clickOnPage(button);
        return answering.dialogCount();
    }

    // Clicks OK (or another button) and waits for the notice that follows.
    QString press(QWidget& dialog, const QString& button = "OK")
    {
        // Without this, a notice left over from an earlier step would be returned as the answer to
        // this click.
        takeNotices();
        clickButton(dialog, button);
        return nextNotice();
    }

    // Sends key events instead of setting the text, so the edit's own limits on input apply and it
    // reacts as to an operator. The old text is selected and deleted first, so an empty text
    // leaves the edit empty.
    static void typeInto(QWidget& dialog, const QString& name, const QString& text)
    {
        auto* edit = child<QLineEdit>(dialog, name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Ticks exactly the rights of these names in the dialog's table.
    static void tickOnly(QWidget& dialog, const QStringList& names)
    {
        auto* model = qobject_cast<QStandardItemModel*>(child<QTableView>(dialog, "tableViewRight")->model());
        for (int row = 0; row < model->rowCount(); ++row)
            model->item(row, 0)->setCheckState(names.contains(model->item(row, 1)->text()) ? Qt::Checked
                                                                                           : Qt::Unchecked);
    }
    // Gives the names in the order of the table's rows, not in the order of ticking. Expectations
    // with ElementsAre must list them in that order.
    static QStringList ticked(QWidget& dialog)
    {
        QStringList names;
        auto* model = qobject_cast<QStandardItemModel*>(child<QTableView>(dialog, "tableViewRight")->model());
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->item(row, 0)->checkState() == Qt::Checked)
                names << model->item(row, 1)->text();
        }
        return names;
    }
};

// Creates the same group and user on both devices through the dialogs, then starts the client
// again and logs in as that user. The rights are checked by what the device lets the new login do,
// not just by the stored record.
TEST_F(AccountsTest, ANewGroupAndUserLogInWithExactlyTheirRights)
{
    for (const long device : {recorder, camera}) {
        SCOPED_TRACE(device == recorder ? "recorder" : "camera");
        openUsers(device);
        inDialog<CUserManagerAddGroup>("Add Group", [&](CUserManagerAddGroup& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Add Group Dlg");
            // The count is taken from the device, as the recorder and the camera need not have the
            // same number of rights.
            EXPECT_EQ(ticked(dialog).size(), accountsOf(device)->RightCount) << "a new group has every right";
            typeInto(dialog, "lineEditGroup", "guards");
            tickOnly(dialog, {"NetConfig", "Monitor_01"});
            EXPECT_EQ(press(dialog), "Add Group Success!");
            EXPECT_FALSE(dialog.isVisible());
        });
        // Choosing the group offers its two rights, both ticked. One is then taken away, so the
        // user ends with NetConfig alone and the later checks can tell the user's own rights from
        // its group's.
        inDialog<CUserManagerAddUser>("Add User", [&](CUserManagerAddUser& dialog) {
            typeInto(dialog, "lineEditUserName", "gus");
            typeInto(dialog, "lineEditUserPassword", kPassword);
            typeInto(dialog, "lineEditConfirmPassword", kPassword);
            child<QCheckBox>(dialog, "checkBoxSharable")->setChecked(false);
            child<QComboBox>(dialog, "comboBoxGroup")->setCurrentText("guards");
            EXPECT_THAT(ticked(dialog), ElementsAre("NetConfig", "Monitor_01"));
            tickOnly(dialog, {"NetConfig"});
            EXPECT_EQ(press(dialog), "Add User Success!");
        });
        // The dialog's success notice can come before the page has read the accounts again, so the
        // new row is waited for.
        EXPECT_TRUE(waitUntil([&] { return listedUsers().contains("2 gus guards"); }));
        clickButton(*frame, "Cancel");
    }

    // A new client has nothing in memory from the dialogs, so the lists below must come from what
    // the devices stored.
    restartClient();
    for (const long device : {recorder, camera}) {
        openUsers(device);
        EXPECT_THAT(listedUsers(), ElementsAre("1 admin admin", "2 gus guards"));
        clickButton(*frame, "Cancel");

        // The same device, stored a second time by its serial number, with the new account.
        const long second = logic().addDevice(kDefaultGroupId, LoginType::Uuid, {}, 0, stored(device).serialNo, "gus",
                                              kPassword, "As gus", 0);
        ASSERT_GT(second, 0);
        // Adding the device returns before its login is done. The reads below need a login handle,
        // which is above 0 once the device has accepted the name and password.
        ASSERT_TRUE(waitUntil([&] { return stored(second).loginHandle > 0; }));
        const auto own = read<_USER_MANAGE_INFO>(second, -1, DCC_USER_INFO);
        ASSERT_EQ(own->UserCount, 1) << "without the right to manage accounts it sees only itself";
        EXPECT_THAT(accounts::rightsOf(own->Users[0]), ElementsAre("NetConfig"));
        EXPECT_EQ(own->Users[0].Sharable, 0);
        // NetConfig is the one right that the user holds, and it is enough to read the e-mail
        // settings.
        tagHalden_NetEmailConfig mail{};
        EXPECT_EQ(
            logic().getDeviceConfig_By_Sync(second, -1, DCC_NET_EMAIL, reinterpret_cast<char*>(&mail), sizeof mail, -1),
            1);
        // Read through the administrator's entry, so the block sent below is what the device
        // itself gave. The refusal can then be put down to the missing right and not to the
        // contents.
        const auto general = read<GENERAL_CONFIG_INFO>(device, -1, DCC_GENERAL);
        EXPECT_EQ(logic().saveDeviceConfig_By_Sync(second, -1, DCC_GENERAL, reinterpret_cast<char*>(general.get()),
                                                   sizeof *general),
                  ClientResult::NoPower);
        // Takes away the second entry of the same device, so each pass of the loop leaves just the
        // entries it began with.
        logic().removeDevice(second);
    }
}

// One long story on the recorder, in which the steps build on each other: the user is renamed,
// gets a new password under the new name, keeps its group from being deleted, and is deleted last.
TEST_F(AccountsTest, ChangesAndDeletesGiveTheirMessages)
{
    addGroup(recorder, "guards", {"NetConfig", "Monitor_01"});
    addGroup(recorder, "spare", {"QueryLog"});
    addGroup(recorder, "idle", {"QueryLog"});
    addUser(recorder, "gus", "guards", {"Monitor_01"});
    // The record carries the user's present name beside the new contents. The user is copied out
    // of the block within this statement, while the block still exists.
    _CONF_MODIFYUSER memo{"gus", *userOf(*accountsOf(recorder), "gus")};
    records::setText(memo.User.Memo, "night shift at the east gate"); // longer than the edit takes
    memo.User.Sharable = 0;
    save(recorder, DCC_USER_MODIFY, &memo, sizeof memo);
    // Taken after the memo and the sharing flag were stored, so the comparison below covers them
    // as well.
    const _USER_INFO before = *userOf(*accountsOf(recorder), "gus");
    openUsers(recorder);

    inDialog<CUserManagerModifyUser>("Modify User", [&](CUserManagerModifyUser& dialog) {
        child<QComboBox>(dialog, "comboBoxUserName")->setCurrentText("gus");
        EXPECT_FALSE(child<QCheckBox>(dialog, "checkBoxSharable")->isChecked()) << "as stored";
        EXPECT_EQ(child<QLineEdit>(dialog, "lineEditDescribe")->text(), "night shift at the east gate");
        EXPECT_THAT(ticked(dialog), ElementsAre("Monitor_01"));
        typeInto(dialog, "lineEditUser", "gustav");
        EXPECT_EQ(press(dialog, "Modify"), "Modify User Success!");
    });
    // The expected record is the stored one with just the name replaced. Comparing all the bytes
    // shows that the dialog sent back the password, the rights, and the memo that is longer than
    // its edit takes, without changing them.
    _USER_INFO expected = before;
    records::setText(expected.Name, "gustav");
    EXPECT_TRUE(bytesOf(*userOf(*accountsOf(recorder), "gustav")) == bytesOf(expected)) << "only the name changed";
    EXPECT_TRUE(waitUntil([&] { return listedUsers().contains("2 gustav guards"); }));

    // A wrong old password leaves the dialog open with its entries. Below, the old password alone
    // is typed again, and the new one and its confirmation are used as they stand.
    inDialog<CUserManagerModifyPassword>("Modify Password", [&](CUserManagerModifyPassword& dialog) {
        child<QComboBox>(dialog, "comboBoxUserName")->setCurrentText("gustav");
        typeInto(dialog, "lineEditOldPassword", "Wrong#2024");
        typeInto(dialog, "lineEditNewPassword", "Night#2025");
        typeInto(dialog, "lineEditConfirmPassword", "Night#2025");
        EXPECT_EQ(press(dialog), "The Password is Error!");
        EXPECT_TRUE(dialog.isVisible());
        typeInto(dialog, "lineEditOldPassword", kPassword);
        EXPECT_EQ(press(dialog), "Modify Password Success!");
        EXPECT_FALSE(dialog.isVisible());
    });
    // Logs in through a second entry of the same device, which shows that the device took the new
    // password and not merely that the dialog said so.
    const long asGustav = logic().addDevice(kDefaultGroupId, LoginType::Uuid, {}, 0, stored(recorder).serialNo,
                                            "gustav", "Night#2025", "As gustav", 0);
    ASSERT_TRUE(waitUntil([&] { return stored(asGustav).loginHandle > 0; })) << "the new password logs in at once";
    logic().removeDevice(asGustav);

    inDialog<CUserManagerDeleteGroup>("Delete Group", [&](CUserManagerDeleteGroup& dialog) {
        auto* groups = child<QComboBox>(dialog, "comboBoxGroup");
        // The renamed user still belongs to this group, so it cannot be deleted and stays chosen.
        groups->setCurrentText("guards");
        EXPECT_EQ(press(dialog), "It exists Users in this Group!");
        EXPECT_EQ(groups->currentText(), "guards");
        groups->setCurrentText("spare");
        EXPECT_EQ(press(dialog), "Delete Group Success!");
        // Unlike the password dialog, this one stays open after a success, so a second group can
        // be deleted in the same run.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(groups->findText("spare") >= 0);
        // Checks that the list and the name shown still belong together after an entry before this
        // one was taken out.
        groups->setCurrentText("idle"); // the group that followed the deleted one
        EXPECT_EQ(child<QLineEdit>(dialog, "lineEditGroupName")->text(), "idle");
        EXPECT_EQ(press(dialog), "Delete Group Success!");
        // Three groups were added to the two that the recorder had, which makes five; without
        // "spare" and "idle" three are left, "guards" among them.
        EXPECT_EQ(groups->count(), 3);
    });
    const auto accounts = accountsOf(recorder);
    EXPECT_EQ(accounts->GroupCount, 3);
    EXPECT_TRUE(records::findAccount(accounts->Groups, accounts->GroupCount, "guards"));

    auto* table = child<QTableView>(page(), "tableViewUser");
    takeNotices();
    // No row is selected yet, so the page asks for a user instead of asking for confirmation.
    clickOnPage("Delete User");
    EXPECT_EQ(nextNotice(), "Please Select One User!");
    // Row 0 is the administrator and row 1 is gustav.
    table->selectRow(1);
    {
        // Lives for this block alone, so that it is gone before the one that answers Yes is made.
        Answering no("No");
        clickOnPage("Delete User");
    }
    EXPECT_TRUE(userOf(*accountsOf(recorder), "gustav"));
    // Stays until the end of the test and so also confirms the attempt to delete the administrator
    // further down.
    Answering yes("Yes");
    clickOnPage("Delete User");
    EXPECT_EQ(nextNotice(), "Delete User Success!");
    EXPECT_TRUE(waitUntil([&] { return listedUsers() == QStringList{"1 admin admin"}; }));
    table->selectRow(0);
    clickOnPage("Delete User");
    EXPECT_EQ(nextNotice(), "Delete User Failed!") << "the administrator is reserved";
}

// Goes through the checks that the dialogs make before they send, one bad entry at a time, and
// compares the whole account block before and after to show that the device was left as it was.
TEST_F(AccountsTest, BadEntriesAreRefusedAndNothingIsSent)
{
    const auto before = accountsOf(recorder);
    openUsers(recorder);
    struct Case {
        const char* name;
        const char* password;
        const char* confirmation;
        QStringList rights;
        const char* notice;
        // Stays null where the notice is about the rights or about an existing name; the focus is
        // then not checked.
        const char* focused = nullptr; // the field that the notice names
    };
    const char* badName = "User name can not contain .[ ] %\\ can not begin with &, also can not be empty";
    const char* badPassword = "Password must be minimum 8 digit and maximum 16 digit with the combination of "
                              "character, number and special character";
    const char* mismatch = "The Password is not the same with the Confirm Password !";
    // The cases also fix the order of the checks. "short" against "other" breaks two rules, and
    // the mismatch is told first. "Gua#201" has 7 characters, one too few; "Guard2024" has no
    // special character; "Guard 2024!" has a length within the limits and a special character, but
    // also a space.
    const Case cases[] = {
        {"a.b", kPassword, kPassword, {"QueryLog"}, badName, "lineEditUserName"},
        {" &x", kPassword, kPassword, {"QueryLog"}, badName, "lineEditUserName"},
        {"   ", kPassword, kPassword, {"QueryLog"}, badName, "lineEditUserName"},
        {"a\"b", kPassword, kPassword, {"QueryLog"}, badName, "lineEditUserName"},
        {"gus", kPassword, "Guard#2025", {"QueryLog"}, mismatch, "lineEditConfirmPassword"},
        {"gus", "short", "other", {"QueryLog"}, mismatch, "lineEditConfirmPassword"},
        {"gus", "Gua#201", "Gua#201", {"QueryLog"}, badPassword, "lineEditUserPassword"},
        {"gus", "Guard2024", "Guard2024", {"QueryLog"}, badPassword, "lineEditUserPassword"},
        {"gus", "Guard 2024!", "Guard 2024!", {"QueryLog"}, badPassword, "lineEditUserPassword"},
        {"gus", kPassword, kPassword, {}, "Empty Authority"},
        {"admin", kPassword, kPassword, {"QueryLog"}, "The User is Existing!"},
    };
    inDialog<CUserManagerAddUser>("Add User", [&](CUserManagerAddUser& dialog) {
        auto* memo = child<QLineEdit>(dialog, "lineEditDescribe");
        // Each of these letters takes two bytes in UTF-8, so twenty would need 40. The edit stops
        // at 15 letters, which is 30 bytes, because a sixteenth would make 32 and the field has
        // 31. A limit counted in characters would fail here.
        for (int letter = 0; letter < 20; ++letter)
            memo->insert(QString(QChar(0xE9))); // as typed, which the key clicks cannot do
        EXPECT_EQ(memo->text().toUtf8().size(), 30) << "the field's 31 bytes";
        child<QComboBox>(dialog, "comboBoxGroup")->setCurrentText("user");
        for (const Case& entry : cases) {
            SCOPED_TRACE(entry.name);
            typeInto(dialog, "lineEditUserName", entry.name);
            typeInto(dialog, "lineEditUserPassword", entry.password);
            typeInto(dialog, "lineEditConfirmPassword", entry.confirmation);
            // Set again for each case, since the case with no rights clears the marks that the
            // case after it needs.
            tickOnly(dialog, entry.rights);
            // Puts the focus on a field that no case names. Finding it on the named field
            // afterwards proves that the refusal moved it there.
            memo->setFocus();
            EXPECT_EQ(press(dialog), entry.notice);
            EXPECT_TRUE(dialog.isVisible());
            if (entry.focused) {
                EXPECT_EQ(dialog.focusWidget(), child<QLineEdit>(dialog, entry.focused));
            }
        }
    });
    // The group dialog has its own texts for the same kinds of mistake: a forbidden character, and
    // a name that the recorder already has.
    inDialog<CUserManagerAddGroup>("Add Group", [&](CUserManagerAddGroup& dialog) {
        typeInto(dialog, "lineEditGroup", "a[b");
        EXPECT_EQ(press(dialog), "Group name can not contain .[ ] %\\ can not begin with &, also can not be empty");
        typeInto(dialog, "lineEditGroup", "user");
        EXPECT_EQ(press(dialog), "This Group is Existing!");
    });
    EXPECT_TRUE(bytesOf(*accountsOf(recorder)) == bytesOf(*before));
}

// The recorder goes offline while the dialog is filled in. The operator has to be told so after
// OK, and must not lose what was typed.
TEST_F(AccountsTest, AUserForADeviceThatWentAwayIsToldOfAndKeptInTheDialog)
{
    openUsers(recorder);
    inDialog<CUserManagerAddUser>("Add User", [&](CUserManagerAddUser& dialog) {
        typeInto(dialog, "lineEditUserName", "night");
        typeInto(dialog, "lineEditUserPassword", kPassword);
        typeInto(dialog, "lineEditConfirmPassword", kPassword);
        takeNotices();
        changeRecorder("online = false\n");
        // Takes the notice of the loss itself, so the same text seen after OK is a new notice and
        // not this one.
        ASSERT_EQ(nextNotice(), "Office Offline");

        clickButton(dialog, "OK");
        QStringList told;
        // Other notices may come first, so they are gathered until the expected one is among them;
        // the check below then makes sure that it is the last.
        ASSERT_TRUE(waitUntil([&] { return (told += takeNotices()).contains("Office Offline"); }))
            << told.join('|').toStdString();
        EXPECT_EQ(told.last(), "Office Offline") << "the last word, which no other notice replaces";
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(child<QLineEdit>(dialog, "lineEditUserName")->text(), "night");
        EXPECT_EQ(child<QLineEdit>(dialog, "lineEditUserPassword")->text(), kPassword);
        clickButton(dialog, "Cancel");
    });
    // Drops the offline setting again, so the recorder comes back and its accounts can be read.
    changeRecorder({});
    const auto accounts = std::make_unique<_USER_MANAGE_INFO>();
    // The read fails until the client is logged in again, so it is repeated until it answers 1.
    // The check for the user would mean nothing on a block that was never filled.
    ASSERT_TRUE(waitUntil([&] {
        return logic().getDeviceConfig_By_Sync(recorder, -1, DCC_USER_MANAGER, reinterpret_cast<char*>(accounts.get()),
                                               sizeof *accounts, -1)
               == 1;
    }));
    EXPECT_FALSE(userOf(*accounts, "night"));
}

// Tests both sides of the limit: the last free place can be taken through the dialog, and after
// that the dialog no longer opens.
TEST_F(AccountsTest, TheSixtiethUserIsTheLast)
{
    const auto accounts = accountsOf(recorder);
    // The recorder starts with the administrator alone, so the loop adds user1 to user58. That
    // makes 59, one below the limit of 60, and leaves one place for the dialog.
    for (int user = accounts->UserCount; user < accounts::kMostUsers - 1; ++user)
        addUser(recorder, qPrintable(QString("user%1").arg(user)), "user", {"QueryLog"});
    openUsers(recorder);
    inDialog<CUserManagerAddUser>("Add User", [&](CUserManagerAddUser& dialog) {
        typeInto(dialog, "lineEditUserName", "last");
        typeInto(dialog, "lineEditUserPassword", kPassword);
        typeInto(dialog, "lineEditConfirmPassword", kPassword);
        EXPECT_EQ(press(dialog), "Add User Success!");
    });
    // The page counts by the accounts it has read, so the refusal below is tried once it lists all
    // 60.
    EXPECT_TRUE(waitUntil([&] { return listedUsers().size() == accounts::kMostUsers; }));
    takeNotices();
    // The dialog must not open at all, so the work is empty and the number of dialogs is what
    // counts.
    EXPECT_EQ(inDialog<CUserManagerAddUser>("Add User", [](auto&) {}), 0);
    EXPECT_EQ(nextNotice(), "The number of users isn't more than 60 !");
}

// The same dialog class adds and modifies groups; here it shows an existing one. The rights alone
// are edited, and the name, at 17 characters longer than its edit takes by typing, must go back
// whole.
TEST_F(AccountsTest, ModifyingAGroupKeepsWhatWasNotEdited)
{
    // Longer than the edit takes, as another client may have named it.
    const char longName[] = "night-guards-east";
    addGroup(recorder, longName, {"QueryLog", "Monitor_01"});
    openUsers(recorder);
    inDialog<CUserManagerAddGroup>("Modify Group", [&](CUserManagerAddGroup& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Modify Group Dlg");
        child<QComboBox>(dialog, "comboBoxGroupName")->setCurrentText(longName);
        EXPECT_EQ(child<QLineEdit>(dialog, "lineEditGroup")->text(), longName);
        EXPECT_THAT(ticked(dialog), ElementsAre("QueryLog", "Monitor_01"));
        tickOnly(dialog, {"QueryLog"});
        EXPECT_EQ(press(dialog), "Modify Group Success!");
    });
    const auto accounts = accountsOf(recorder);
    // Looked up by the full name, so a name cut short on its way through the dialog would not be
    // found.
    const _USER_GROUP_INFO* group = records::findAccount(accounts->Groups, accounts->GroupCount, longName);
    ASSERT_TRUE(group);
    EXPECT_THAT(accounts::rightsOf(*group), ElementsAre("QueryLog"));
}

// Both devices store a user named "default". The recorder, opened as a whole, shows it; the
// camera, opened by its channel, leaves it out of the table and of the dialog's list.
TEST_F(AccountsTest, OnAChannelTheDefaultUserIsNotOffered)
{
    for (const long device : {recorder, camera})
        addUser(device, "default", "user", {"QueryLog"});
    const std::tuple<long, QStringList> cases[] = {{recorder, {"admin", "default"}}, {camera, {"admin"}}};
    for (const auto& [device, offered] : cases) {
        openUsers(device);
        EXPECT_EQ(listedUsers().size(), offered.size());
        // The copy in the capture is needed because a lambda in C++17 cannot capture a structured
        // binding by its name alone.
        inDialog<CUserManagerModifyPassword>("Modify Password", [&, offered = offered](auto& dialog) {
            const auto* users = child<QComboBox>(dialog, "comboBoxUserName");
            QStringList names;
            for (int item = 0; item < users->count(); ++item)
                names << users->itemText(item);
            EXPECT_EQ(names, offered);
        });
        clickButton(*frame, "Cancel");
    }
}

// A read that fails must leave an empty list and no way to start an operation, so that nothing is
// sent on the strength of accounts that were not read.
TEST_F(AccountsTest, AFailedReadLeavesNothingToActOn)
{
    // The page is opened once while reads still work, so any rows it keeps from then would show up
    // in the check for an empty list.
    openUsers(recorder);
    clickButton(*frame, "Cancel");
    changeRecorder("fail = get1:-11\n");
    const auto accounts = std::make_unique<_USER_MANAGE_INFO>();
    // The recorder takes up its changed settings some time later, so the page is not opened until
    // a direct read has failed.
    ASSERT_TRUE(waitUntil([&] {
        return logic().getDeviceConfig_By_Sync(recorder, -1, DCC_USER_MANAGER, reinterpret_cast<char*>(accounts.get()),
                                               sizeof *accounts, -1)
               != 1;
    }));
    takeNotices();
    open("User Manager");
    // Just the beginning is compared, because the text of the error follows it.
    EXPECT_TRUE(nextNotice().startsWith("User Manager Get Config "));
    EXPECT_THAT(listedUsers(), IsEmpty());
    EXPECT_FALSE(findButton(page(), "Add User")->isEnabled());
    EXPECT_FALSE(findButton(*frame, "OK")) << "the page has nothing to apply";
    clickButton(*frame, "Cancel");
    EXPECT_TRUE(showsMenu());
}

// The user chosen for deletion disappears while the confirmation is on the screen. The Yes must
// then not delete anything, least of all the user who has moved into the selected row.
TEST_F(AccountsTest, AUserGoneWhileTheQuestionStoodIsNotDeleted)
{
    addUser(recorder, "gus", "user", {"QueryLog"});
    openUsers(recorder);
    child<QTableView>(page(), "tableViewUser")->selectRow(1);
    // This work runs while the question is open, so the list changes between the click on the
    // button and the answer.
    Answering yes([&](QWidget& question) {
        // Another client deletes the user, and the page reads the accounts again.
        save(recorder, DCC_USER_DELETE, userOf(*accountsOf(recorder), "gus"), sizeof(_USER_INFO));
        static_cast<CUserManagerConfig&>(page()).onRefrush();
        // Yes is clicked after the page shows the administrator alone; answered earlier, the page
        // would still hold the deleted user.
        EXPECT_TRUE(waitUntil([&] { return listedUsers().size() == 1; }));
        clickButton(question, "Yes");
    });
    takeNotices();
    clickOnPage("Delete User");
    // A request sent would be answered before the accounts are read again.
    clickOnPage("Refresh");
    ASSERT_TRUE(waitUntil([&] { return findButton(page(), "Refresh")->isEnabled(); }));
    EXPECT_THAT(takeNotices(), IsEmpty());
}

// Moving a user to another group ticks the rights that the user has and the new group offers. From
// NetConfig and Monitor_01 against QueryLog and Monitor_01, that leaves Monitor_01.
TEST_F(AccountsTest, AnotherGroupOffersItsOwnRights)
{
    addGroup(recorder, "guards", {"NetConfig", "Monitor_01"});
    addGroup(recorder, "spare", {"QueryLog", "Monitor_01"});
    addUser(recorder, "gus", "guards", {"NetConfig", "Monitor_01"});
    openUsers(recorder);
    inDialog<CUserManagerModifyUser>("Modify User", [&](CUserManagerModifyUser& dialog) {
        child<QComboBox>(dialog, "comboBoxUserName")->setCurrentText("gus");
        child<QComboBox>(dialog, "comboBoxGroup")->setCurrentText("spare");
        EXPECT_THAT(ticked(dialog), ElementsAre("Monitor_01")) << "what the user holds of the new group's rights";
        // QueryLog starts unticked although the new group has it, so it has to be ticked by hand
        // to be stored.
        tickOnly(dialog, {"QueryLog", "Monitor_01"});
        EXPECT_EQ(press(dialog, "Modify"), "Modify User Success!");
    });
    const auto accounts = accountsOf(recorder);
    const _USER_INFO* user = userOf(*accounts, "gus");
    ASSERT_TRUE(user);
    EXPECT_STREQ(user->Group, "spare");
    EXPECT_THAT(accounts::rightsOf(*user), ElementsAre("QueryLog", "Monitor_01"));
}

// Modify sends only the entry shown: before another is, the operator is asked whether to send its edits first. Yes
// sends them and shows the other, No drops them, Cancel stays.
TEST_F(AccountsTest, AnotherEntryAsksToSaveTheEditsOfTheOneShown)
{
    addGroup(recorder, "guards", {"NetConfig", "Monitor_01"});
    addGroup(recorder, "spare", {"QueryLog"});
    addGroup(recorder, "idle", {"QueryLog"});
    addUser(recorder, "gus", "guards", {"Monitor_01"});
    addUser(recorder, "ida", "guards", {"Monitor_01"});
    // This and the next lambda capture nothing, which lets them be stored as plain function
    // pointers in the table below.
    const auto hasUser = [](const _USER_MANAGE_INFO& block, const QString& name) {
        return userOf(block, name.toLatin1().constData()) != nullptr;
    };
    const auto hasGroup = [](const _USER_MANAGE_INFO& block, const QString& name) {
        return records::findAccount(block.Groups, block.GroupCount, name.toStdString()) != nullptr;
    };
    // Holds what differs between the user and the group dialog, so one run of steps serves both.
    // `first` is the entry edited and `second` the one chosen after it, and both must exist on the
    // recorder.
    struct Dialog {
        const char* button;
        const char* chooser;
        const char* nameEdit;
        const char* first;
        const char* second;
        const char* ok;
        const char* success;
        bool (*stored)(const _USER_MANAGE_INFO&, const QString& name);
    };
    openUsers(recorder);
    for (const Dialog& dialog : {Dialog{"Modify User", "comboBoxUserName", "lineEditUser", "gus", "ida", "Modify",
                                        "Modify User Success!", hasUser},
                                 Dialog{"Modify Group", "comboBoxGroupName", "lineEditGroup", "spare", "idle", "OK",
                                        "Modify Group Success!", hasGroup}}) {
        // Cancel and No leave the recorder as it was, and Yes renames the entry and then names it
        // back. Each answer therefore starts from the same accounts, as the checks after the
        // dialog confirm.
        for (const QString answer : {"Cancel", "No", "Yes"}) {
            SCOPED_TRACE(QString("%1, %2").arg(dialog.button, answer).toStdString());
            const QString renamed = QString(dialog.first) + "x";
            // Takes a plain widget, so the same work fits both dialog classes.
            const auto work = [&](QWidget& form) {
                auto* entries = child<QComboBox>(form, dialog.chooser);
                const auto shownName = [&] { return child<QLineEdit>(form, dialog.nameEdit)->text(); };
                entries->setCurrentText(dialog.first);
                typeInto(form, dialog.nameEdit, renamed);
                takeNotices();
                {
                    // Answers the question that the change of entry brings up, and is gone before
                    // the later changes, which should bring up none.
                    Answering reply(answer);
                    entries->setCurrentText(dialog.second);
                    EXPECT_THAT(reply.questions(),
                                ElementsAre(QString("Save the changes of %1 first?").arg(dialog.first)));
                }
                if (answer == "Cancel") {
                    EXPECT_EQ(entries->currentText(), dialog.first);
                    EXPECT_EQ(shownName(), renamed);
                    clickButton(form, "Cancel");
                    return;
                }
                EXPECT_EQ(entries->currentText(), dialog.second);
                EXPECT_EQ(shownName(), dialog.second);
                if (answer == "No") {
                    // Going back shows the stored name again, for example "gus" and not "gusx".
                    entries->setCurrentText(dialog.first);
                    EXPECT_EQ(shownName(), dialog.first) << "the edits are dropped";
                    clickButton(form, "Cancel");
                    return;
                }
                EXPECT_EQ(nextNotice(), dialog.success);
                EXPECT_TRUE(form.isVisible());
                EXPECT_TRUE(dialog.stored(*accountsOf(recorder), renamed));
                // The entry now goes by its new name, also in its next change.
                entries->setCurrentText(renamed);
                EXPECT_EQ(shownName(), renamed);
                // Renames the entry back by its new name. If the dialog still sent the old one,
                // the recorder could not find the entry to change.
                typeInto(form, dialog.nameEdit, dialog.first);
                EXPECT_EQ(press(form, dialog.ok), dialog.success);
            };
            // One side is made a QString so that the texts are compared; two plain character
            // pointers would compare by address.
            if (dialog.chooser == QString("comboBoxUserName"))
                inDialog<CUserManagerModifyUser>(dialog.button, work);
            else
                inDialog<CUserManagerAddGroup>(dialog.button, work);
            const auto block = accountsOf(recorder);
            EXPECT_TRUE(dialog.stored(*block, dialog.first));
            EXPECT_FALSE(dialog.stored(*block, renamed));
        }
    }
}

// A change that the device refuses as another entry is shown is told with the name of the entry, which keeps its edits:
// shown again, they are still its edits, and leaving it again asks about them.
TEST_F(AccountsTest, ARefusedChangeOfAnEntryLeftNamesItAndKeepsItsEdits)
{
    addGroup(recorder, "guards", {"Monitor_01"});
    addUser(recorder, "gus", "guards", {"Monitor_01"});
    addUser(recorder, "ida", "guards", {"Monitor_01"});
    openUsers(recorder);
    // Set before the edit, so the first Yes below meets a refusal.
    refuseSaves(recorder, true);
    inDialog<CUserManagerModifyUser>("Modify User", [&](CUserManagerModifyUser& form) {
        auto* entries = child<QComboBox>(form, "comboBoxUserName");
        entries->setCurrentText("gus");
        typeInto(form, "lineEditUser", "gusx");
        takeNotices();
        {
            Answering yes("Yes");
            entries->setCurrentText("ida");
        }
        const QString notice = nextNotice();
        // By now another entry is shown, so the notice has to begin with the name of the one that
        // it is about.
        EXPECT_TRUE(notice.startsWith("gus: ")) << notice.toStdString();
        entries->setCurrentText("gus");
        EXPECT_EQ(child<QLineEdit>(form, "lineEditUser")->text(), "gusx");
        {
            // The edit came back unsaved, so leaving it must ask again, under the stored name
            // "gus" and not the edited "gusx".
            Answering cancel("Cancel");
            entries->setCurrentText("ida");
            EXPECT_THAT(cancel.questions(), ElementsAre("Save the changes of gus first?"))
                << "the kept edit was taken for what the device holds";
        }
        EXPECT_EQ(entries->currentText(), "gus");
        // From here on the recorder accepts saves, and the same edit goes through without being
        // typed again.
        refuseSaves(recorder, false);
        {
            Answering yes("Yes");
            entries->setCurrentText("ida");
        }
        EXPECT_EQ(nextNotice(), "Modify User Success!");
        EXPECT_TRUE(userOf(*accountsOf(recorder), "gusx"));
        {
            // Answers Cancel should a question come up after all. Once the save was accepted, the
            // new name is the stored one, so going to the entry and away again must pass without a
            // question.
            Answering cancel("Cancel");
            entries->setCurrentText("gusx");
            entries->setCurrentText("ida");
            EXPECT_THAT(cancel.questions(), IsEmpty()) << "asked about what the device took";
        }
        clickButton(form, "Cancel");
    });
}

// The dialogs share form parts and checks with their bases, whose texts are translated in the bases' own contexts.
TEST_F(AccountsTest, EveryDialogSpeaksTheLanguageOfTheProgram)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(Paths::inProgramFolder("translations/SimpChinese.qm")));
    QCoreApplication::installTranslator(&chinese);
    // The page's buttons are found by the text they show, so their names have to be translated in
    // the page's own context before they are clicked.
    const auto translated = [](const char* source) {
        return QCoreApplication::translate("CUserManagerConfig", source);
    };
    // Three Latin letters in a row count as text left in English; shorter ones such as "OK" pass.
    const QRegularExpression english("[A-Za-z]{3,}");
    openUsers(recorder);
    for (const char* button :
         {"Modify User", "Modify Group", "Modify Password", "Add User", "Add Group", "Delete Group"}) {
        SCOPED_TRACE(button);
        Answering answering([&](QWidget& dialog) {
            QStringList texts{dialog.windowTitle()};
            // Covers push buttons as well as check boxes, which share this base class; the labels
            // follow separately.
            for (const QAbstractButton* control : dialog.findChildren<QAbstractButton*>())
                texts << control->text();
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                texts << label->text();
            EXPECT_THAT(texts.filter(english), IsEmpty());
        });
        clickOnPage(translated(button));
        // Without this the test would pass even if a button opened nothing, as the check of the
        // texts would never run.
        EXPECT_EQ(answering.dialogCount(), 1);
    }
    // The name is good and the two passwords agree, so what comes is the notice about the password
    // rule, a text that no widget of the dialog shows and the loop above cannot see.
    inDialog<CUserManagerAddUser>(translated("Add User"), [&](CUserManagerAddUser& dialog) {
        typeInto(dialog, "lineEditUserName", "gus");
        typeInto(dialog, "lineEditUserPassword", "short");
        typeInto(dialog, "lineEditConfirmPassword", "short");
        EXPECT_FALSE(press(dialog, QCoreApplication::translate("CUserManagerAddUser", "OK")).contains(english));
    });
}

} // namespace
