#include "CGlobalLogic.h"
#include "CLoginDlg.h"
#include "CMainIni.h"
#include "FullDisk.h"
#include "Interaction.h"
#include "Paths.h"
#include "Waiting.h"

#include <QLineEdit>
#include <gmock/gmock.h>

namespace {

struct LoginTest : testing::Test {
    void TearDown() override { CGlobalLogic::Uninstance(); }

    static QLineEdit* userField(const CLoginDlg& dialog) { return dialog.findChildren<QLineEdit*>().at(0); }
    static QLineEdit* passwordField(const CLoginDlg& dialog) { return dialog.findChildren<QLineEdit*>().at(1); }

    static bool logIn(const QString& user, const QString& password, bool remember = false)
    {
        CLoginDlg dialog;
        dialog.show();
        userField(dialog)->setText(user);
        passwordField(dialog)->setText(password);
        findButton(dialog, "Remember Password")->setChecked(remember);
        QTest::keyClick(passwordField(dialog), Qt::Key_Return);
        return dialog.result() == QDialog::Accepted;
    }
};

TEST_F(LoginTest, RefusalsGetTheirMessageAndStoreNothing)
{
    Toasts toasts;
    EXPECT_FALSE(logIn("", ""));
    EXPECT_FALSE(logIn("admin", "wrong", true));
    EXPECT_THAT(toasts.take(), testing::ElementsAre("Identification failed: user is empty!", "Invalid Password"));
    EXPECT_FALSE(CMainIni::isSavePassword());

    EXPECT_TRUE(logIn("admin", ""));
    EXPECT_EQ(CGlobalLogic::Instance()->currentUserName(), "admin");
}

// The program starts while the data folder is full: a login is refused as the library's, while it is still full, and
// one once there is room goes in, with no new start.
TEST_F(LoginTest, ALoginOnceTheDataFolderHasRoomStartsTheLibraryThatCouldNotStart)
{
    ASSERT_TRUE(logIn("admin", ""));
    CGlobalLogic::Uninstance();
    onFullDisk([] { CGlobalLogic::Instance(); });

    Toasts toasts;
    EXPECT_FALSE(onFullDisk([] { return logIn("admin", ""); }));
    EXPECT_TRUE(logIn("admin", ""));
    EXPECT_THAT(toasts.take(), testing::ElementsAre("Invalid Param"));
    EXPECT_EQ(CGlobalLogic::Instance()->currentUserName(), "admin");
}

TEST_F(LoginTest, ARememberedPasswordServesTheNextLoginUntilItIsForgotten)
{
    const QString password = QString::fromUtf8("sésame-ouvre-toi");
    ASSERT_TRUE(logIn("admin", ""));
    ASSERT_GT(CGlobalLogic::Instance()->addUser("night", password, 1), 0);

    ASSERT_TRUE(logIn("night", password, true));
    QFile settings(Paths::inHome("config.ini"));
    ASSERT_TRUE(settings.open(QFile::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("ouvre"));
    EXPECT_TRUE(CLoginDlg().onAccept());

    ASSERT_TRUE(logIn("night", password, false));
    CLoginDlg next;
    EXPECT_EQ(userField(next)->text(), "night");
    EXPECT_EQ(passwordField(next)->text(), "");
    EXPECT_FALSE(next.onAccept());
}

} // namespace
