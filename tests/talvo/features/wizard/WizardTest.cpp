/*
 * Checks that the wizard adds the devices found on the network only when its question is answered
 * with yes. SetUp() logs in and feeds two found devices to the search model, and goOnAndAnswer()
 * runs a wizard over them. The singletons are dropped after the test, so their state does not
 * reach the next one.
 */
#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CModelManager.h"
#include "CWizardDlg.h"
#include "FixedText.h"
#include "FunctionWidget.h"
#include "UserSettings.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class Wizard : public testing::Test {
protected:
    void SetUp() override
    {
        CMainIni::setWizardShownTime(1);
        CModelManager* models = CModelManager::Instance();
        ASSERT_EQ(CGlobalLogic::Instance()->userLogin("admin", "", 0, ""), 1);
        for (const QString number : {"21", "22"}) {
            Halden_LanDeviceInfo found;
            FixedText::write(found.ipAddress, "127.0.0." + number);
            FixedText::write(found.serialNo, "camera" + number);
            models->onDeviceSearched(found, 0);
        }
        ASSERT_EQ(searchRows(), 2);
    }

    void TearDown() override
    {
        CGlobalLogic::Uninstance();
        CModelManager::Uninstance();
    }

    static int searchRows() { return CModelManager::Instance()->getModel(MT_LAN_SEARCH)->rowCount(); }

    static void goOnAndAnswer(int button)
    {
        CWizardDlg wizard;
        const QSignalSpy actions(&wizard, &CWizardDlg::sig_action);
        // Queued before onNext(), because the message box blocks there and its own event loop has
        // to run the click. Button 0 is yes and button 1 is no; both lead on to the device
        // manager.
        QTimer::singleShot(
            0, [button] { qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->buttons()[button]->click(); });
        wizard.onNext();
        ASSERT_EQ(actions.size(), 1);
        EXPECT_EQ(actions[0][0].toInt(), FW_DEVICE_MANAGER);
    }
};

TEST_F(Wizard, AddsWhatWasFoundOnlyAfterAYes)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    goOnAndAnswer(1);
    EXPECT_EQ(searchRows(), 2);
    EXPECT_FALSE(logic->userSettings().value(UserSettings::kAutoModifyIp));

    // Yes comes second because it empties the search list that the no has to leave at two rows.
    goOnAndAnswer(0);
    EXPECT_EQ(searchRows(), 0);
    EXPECT_EQ(logic->devicesOfGroup(0).size(), 2);
    EXPECT_TRUE(logic->userSettings().value(UserSettings::kAutoModifyIp));
}

} // namespace
