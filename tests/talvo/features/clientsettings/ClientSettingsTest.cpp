#include "AutoStart.h"
#include "CSystemConfigWidget.h"
#include "FullDisk.h"
#include "Interaction.h"
#include "LoggedIn.h"
#include "Paths.h"
#include "ProgramLanguage.h"
#include "SavedPassword.h"
#include "UserSettings.h"

#include <QSignalSpy>

using testing::ElementsAre;

namespace {

struct ClientSettings : LoggedIn {
    void SetUp() override
    {
        LoggedIn::SetUp();
        ASSERT_TRUE(waitUntil([] { return !logged(LogOperation::Login).isEmpty(); }));
        page.show();
    }

    QCheckBox* box(const char* name) { return child<QCheckBox>(page, name); }
    QComboBox* choice(const char* name) { return child<QComboBox>(page, name); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(page, name); }

    void showAgain()
    {
        page.hide();
        page.show();
    }

    static QString savedPassword()
    {
        sUserinfo login;
        CMainIni::currentUser(login);
        return login.password;
    }

    CSystemConfigWidget page;
    Toasts toasts;
};

TEST_F(ClientSettings, ApplyStoresEachSettingWhereItsReadersLook)
{
    const QSignalSpy capture(&page, &CSystemConfigWidget::sig_autoCapture);
    choice("comboBoxLogRetentionTime")->setCurrentText("90days");
    choice("comboBoxAlarmInfoNum")->setCurrentText("60000");
    for (const char* name : {"checkBoxAutoCapture", "checkBoxAutoSelectStream", "checkBoxResumeLastPreviewStatus",
                             "checkBoxAutoSyncSystemTime"})
        box(name)->click();
    edit("lineEditPicturePath")->setText(Paths::inHome("stills"));

    edit("lineEditAutoCapture")->setText("29");
    clickButton(page, "Apply");
    EXPECT_THAT(toasts.take(), ElementsAre("Auto capture time interval must be more than 30 seconds"));
    EXPECT_FALSE(logic->userSettings().value(UserSettings::kAutoStream));

    edit("lineEditAutoCapture")->setText("30");
    onFullDisk([this] { clickButton(page, "Apply"); });
    EXPECT_THAT(toasts.take(), ElementsAre("The settings could not be saved."));
    clickButton(page, "Apply");
    EXPECT_THAT(toasts.take(), ElementsAre("Success!"));
    ASSERT_EQ(capture.size(), 1);
    EXPECT_EQ(capture[0], QVariantList({true, 30}));
    EXPECT_EQ(CSqlLogManager::Instance()->logMaxSaveDays(), 90);
    EXPECT_EQ(CMainIni::_nAlarmInfoNum, 60000);
    EXPECT_TRUE(logic->userSettings().value(UserSettings::kAutoStream));
    EXPECT_TRUE(logic->userSettings().value(UserSettings::kResumePreview));
    EXPECT_FALSE(CMainIni::GetAutoSyncSystemTime());
    EXPECT_EQ(QDir(logic->getCapturePath()), QDir(Paths::inHome("stills")));

    // Default stores some settings at once, and only shows the others.
    clickButton(page, "Default");
    EXPECT_FALSE(box("checkBoxAutoSelectStream")->isChecked());
    showAgain();
    EXPECT_EQ(choice("comboBoxLogRetentionTime")->currentText(), "30days");
    EXPECT_TRUE(box("checkBoxAutoSyncSystemTime")->isChecked());
    EXPECT_TRUE(box("checkBoxAutoSelectStream")->isChecked());
}

TEST_F(ClientSettings, ForgettingThePasswordEndsEverythingThatNeedsIt)
{
    ASSERT_GT(logic->modifyUser("admin", "admin", "s3cret", kAllUserRights), 0);
    box("checkBoxAutoStartApp")->setChecked(true);
    clickButton(page, "Apply");
    EXPECT_EQ(SavedPassword::decipher(savedPassword()), "s3cret");
    EXPECT_TRUE(CMainIni::isAutoLogin());
    EXPECT_TRUE(AutoStart::isEnabled());

    showAgain();
    box("checkBoxRememberPassword")->click();
    clickButton(page, "Apply");
    EXPECT_EQ(savedPassword(), "");
    EXPECT_FALSE(CMainIni::isAutoLogin());
    EXPECT_FALSE(AutoStart::isEnabled());
}

TEST_F(ClientSettings, ANewLanguageIsKeptWhetherOrNotTheProgramRestarts)
{
    const QSignalSpy restart(&page, &CSystemConfigWidget::restartRequested);
    QComboBox* language = choice("comboBoxLanguage");
    EXPECT_EQ(language->currentText(), "English");
    language->addItem("Russian", "Russian");

    for (const auto& [name, answer] : {std::pair("Russian", "No"), std::pair("English", "Yes")}) {
        const Answering answering(answer);
        EXPECT_EQ(restart.size(), 0);
        language->setCurrentText(name);
        clickButton(page, "Apply");
        EXPECT_EQ(answering.dialogCount(), 1);
        EXPECT_EQ(CMainIni::currentLanguage(), name);
    }
    EXPECT_EQ(restart.size(), 1);
    EXPECT_THAT(toasts.take(), testing::IsEmpty());
}

TEST_F(ClientSettings, TheLanguageListNamesEachLanguageInItsOwnScript)
{
    for (const QString language : {"English", "SimpChinese"}) {
        ProgramLanguage inUse;
        inUse.use(language);
        const CSystemConfigWidget translated;

        const QComboBox* box = child<QComboBox>(translated, "comboBoxLanguage");
        QStringList shown;
        for (int index = 0; index < box->count(); ++index)
            shown << box->itemText(index) + '=' + box->itemData(index).toString();
        EXPECT_THAT(shown, testing::UnorderedElementsAre("English=English", "简体中文=SimpChinese"))
            << language.toStdString();
    }
}

TEST_F(ClientSettings, ARefusedFolderIsNoSuccess)
{
    edit("lineEditDownloadPath")->setText('/' + QString(600, 'd'));
    clickButton(page, "Apply");
    EXPECT_THAT(toasts.take(), ElementsAre("Download Path: Invalid Param"));
}

} // namespace
