/*
 * Drives the user management page with clicks and key strokes, then checks the result both on the
 * cards and in the logic behind them. Users that a test needs are added before open(), and each is
 * then reached by card index, the admin being card 0. Checking a password with canLogIn() is a
 * real login that switches the session, so the order of those calls decides whose rights the later
 * lines see.
 */
#include "CUserInfoWidget.h"
#include "CUserManageWidget.h"
#include "FullDisk.h"
#include "Interaction.h"
#include "LoggedIn.h"
#include "SavedPassword.h"

using testing::ElementsAre;

namespace {

struct UsersPage : LoggedIn {
    void open()
    {
        page.emplace();
        page->resize(1400, 500);
        page->show();
    }

    // at() needs an existing index, so a card count that is too low fails here rather than in an
    // expectation.
    CUserInfoWidget& card(int index) { return *page->findChildren<CUserInfoWidget*>().at(index); }
    QLineEdit* field(int index, const char* name) { return child<QLineEdit>(card(index), name); }
    bool canLogIn(const char* name, const char* password)
    {
        return logic->userLogin(name, password, AccountKind::Local, "") == 1;
    }

    // Selecting first lets the first key replace the old name, and typing key by key lets the
    // field turn down single characters.
    void typeName(int index, const char* name)
    {
        field(index, "lineEditName")->selectAll();
        QTest::keyClicks(field(index, "lineEditName"), name);
    }

    // Leaves the user with these two rights.
    void grantMonitorAndLog(int index)
    {
        // The answer must be in place before the click that opens the dialog. The users sent
        // through here hold all rights, so one click on the check box clears the lot before two
        // are ticked again.
        const Answering answering([](QWidget& dialog) {
            child<QCheckBox>(dialog)->click();
            QAbstractItemModel* rights = child<QTableView>(dialog)->model();
            for (const int right : {USER_RIGHT_MONITOR, USER_RIGHT_CLIENT_LOG})
                rights->setData(rights->index(right, 0), Qt::Checked, Qt::CheckStateRole);
            clickButton(dialog, "OK");
        });
        clickButton(card(index), "Click to Setup the User Rights.");
    }

    // Stays empty until open(), so that users can be added before the cards are built.
    std::optional<CUserManageWidget> page;
    Toasts toasts;
};

TEST_F(UsersPage, OperatorsAreAddedUpToFiveUsersAndRemoved)
{
    open();
    // The admin and four more make five, where Add disappears. The new users are called operator,
    // operator2, operator3 and operator4.
    for (int i = 0; i < 4; ++i)
        clickButton(*page, "Add");
    EXPECT_STREQ(card(1).userInfo().userName, "operator");
    EXPECT_STREQ(card(4).userInfo().userName, "operator4");
    EXPECT_FALSE(findButton(*page, "Add"));
    EXPECT_TRUE(child(card(0), "TabCloseButton")->isHidden());

    child<QToolButton>(card(2), "TabCloseButton")->click();
    EXPECT_FALSE(logic->CheckUserExist("operator2"));
    EXPECT_TRUE(findButton(*page, "Add"));
}

TEST_F(UsersPage, AFullDiskIsReportedAndChangesNoCard)
{
    logic->addUser("anna", "", 0);
    open();
    onFullDisk([this] {
        clickButton(*page, "Add");
        child<QToolButton>(card(1), "TabCloseButton")->click();
    });
    EXPECT_THAT(toasts.take(), ElementsAre("The user could not be added.", "The user could not be removed."));
    EXPECT_EQ(page->findChildren<CUserInfoWidget*>().size(), 2);
    EXPECT_TRUE(logic->CheckUserExist("anna"));
}

TEST_F(UsersPage, ANameChangesWithoutThePasswordAndThePasswordWithoutTheRights)
{
    logic->addUser("anna", "old", 1 << USER_RIGHT_PTZ);
    open();
    clickButton(card(1), "Edit");
    typeName(1, "berta");
    clickButton(card(1), "OK");
    EXPECT_TRUE(canLogIn("berta", "old"));
    // Puts the admin back in charge of the next edit, since the check above left berta logged in.
    ASSERT_TRUE(canLogIn("admin", ""));

    clickButton(card(1), "Edit");
    QTest::keyClicks(field(1, "lineEditPassword"), "new");
    EXPECT_FALSE(findButton(card(1), "OK")->isEnabled());
    QTest::keyClicks(field(1, "lineEditConfirmPsw"), "new");
    clickButton(card(1), "OK");
    EXPECT_TRUE(canLogIn("berta", "new"));
    // Answers for berta, who logged in last: the new password has left her single right as it was.
    EXPECT_TRUE(logic->getUserPower(USER_RIGHT_PTZ));
    EXPECT_FALSE(logic->getUserPower(USER_RIGHT_MONITOR));
}

TEST_F(UsersPage, BadNamesAreRefusedWithAReason)
{
    logic->addUser("anna", "", 0);
    open();
    clickButton(card(1), "Edit");
    typeName(1, "a/b");
    EXPECT_EQ(field(1, "lineEditName")->text(), "ab");
    EXPECT_THAT(toasts.take(), ElementsAre(R"(User name can not contain <>.[ ] %"\ /|:*'?)"));

    // The & is refused while typing, and the blank that is left counts as no name once OK is
    // clicked.
    typeName(1, " &");
    clickButton(card(1), "OK");
    EXPECT_THAT(toasts.take(), ElementsAre("user name an not begin with &", "Input username please!"));

    typeName(1, "admin");
    clickButton(card(1), "OK");
    EXPECT_THAT(toasts.take(), ElementsAre("the user was exist"));
    // A refused name falls back to the stored one while the card stays in edit mode, hence the
    // Cancel button.
    EXPECT_EQ(field(1, "lineEditName")->text(), "anna");
    EXPECT_TRUE(findButton(card(1), "Cancel"));
}

TEST_F(UsersPage, TheSavedLoginFollowsItsUser)
{
    CMainIni::setSavePassword(true);
    open();
    clickButton(card(0), "Edit");
    typeName(0, "chief");
    QTest::keyClicks(field(0, "lineEditPassword"), "key");
    QTest::keyClicks(field(0, "lineEditConfirmPsw"), "key");
    clickButton(card(0), "OK");

    sUserinfo login;
    CMainIni::currentUser(login);
    EXPECT_EQ(login.user, "chief");
    EXPECT_EQ(SavedPassword::decipher(login.password), "key");
}

TEST_F(UsersPage, RightsChangeOnlyWhenTheLibraryAcceptsThem)
{
    logic->addUser("anna", "key", kAllUserRights);
    logic->addUser("ben", "", kAllUserRights);
    open();
    grantMonitorAndLog(1);
    // This login also ends the admin's session, which is why the second grant below is refused and
    // ben's card keeps its rights.
    ASSERT_TRUE(canLogIn("anna", "key"));
    EXPECT_TRUE(logic->getUserPower(USER_RIGHT_CLIENT_LOG));
    EXPECT_FALSE(logic->getUserPower(USER_RIGHT_PLAYBACK));

    grantMonitorAndLog(2); // now as an operator
    EXPECT_THAT(toasts.take(), ElementsAre("User edit error!-15"));
    EXPECT_EQ(card(2).userInfo().rights, kAllUserRights);
}

} // namespace
