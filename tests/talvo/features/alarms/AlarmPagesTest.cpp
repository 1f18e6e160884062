#include "CAlarmConfigWidget.h"
#include "CAlarmInfoWidget.h"
#include "CAlarmPromptConfig.h"
#include "CModelManager.h"
#include "FullDisk.h"
#include "Interaction.h"
#include "LoggedIn.h"

using testing::ElementsAre;

namespace {

struct AlarmPages : LoggedIn {
    void TearDown() override
    {
        LoggedIn::TearDown();
        CModelManager::Uninstance();
    }

    static QAbstractItemModel* alarms() { return CModelManager::Instance()->getModel(MT_ALARM_LIST); }
};

TEST_F(AlarmPages, AnAppliedKindReachesTheListAndTheLog)
{
    CMainIni::EnableSoundVL(true);
    CMainIni::SetPreRecordTime(25);
    CModelManager::Instance();
    CAlarmConfigWidget page;
    page.show();
    Toasts toasts;
    child<QCheckBox>(page, "checkBoxEnableIOAlarm")->click();
    clickButton(page, "Apply");
    EXPECT_THAT(toasts.take(), ElementsAre("Success!"));
    EXPECT_TRUE(CMainIni::isEnableSoundVL()) << "a hidden setting was lost";
    EXPECT_EQ(CMainIni::GetPreRecordTime(), 25);

    connectRecorder();
    writeFile(sitePath(), QByteArray(kSite) + "alarms = motion:1, input:2\n");
    ASSERT_TRUE(waitUntil([] { return !logged(ALARM_IO + 1, LogType::Alarm).isEmpty(); }));
    ASSERT_EQ(alarms()->rowCount(), 1);
    EXPECT_EQ(alarms()->index(0, AlarmColumn::Device).data().toString(), "Gate");
}

TEST_F(AlarmPages, OnAFullDiskAKindHoldsForThisRunOnly)
{
    CAlarmConfigWidget page;
    page.show();
    Toasts toasts;
    child<QCheckBox>(page, "checkBoxEnableIOAlarm")->click();
    onFullDisk([&] { clickButton(page, "Apply"); });
    EXPECT_THAT(toasts.take(), ElementsAre("The settings could not be saved."));
    EXPECT_TRUE(CMainIni::isEnableIOAlarm());
}

TEST_F(AlarmPages, WhatWasNotAppliedIsGoneAtTheNextShowing)
{
    CAlarmConfigWidget page;
    page.show();
    auto* masking = child<QCheckBox>(page, "checkBoxBlindDetect");
    masking->click();
    page.hide();
    page.show();
    EXPECT_FALSE(masking->isChecked());
}

TEST_F(AlarmPages, TheCounterFollowsWhatTheOperatorProcesses)
{
    CModelManager* models = CModelManager::Instance();
    CMainIni::EnableMotionDetect(true);
    const long device = addRecorder();
    for (int channel = 0; channel < 3; ++channel)
        deliver(CLIENT_MSG_ALARM, ALARM_MOTION, device, channel, 1700000000);
    models->onProcessSatusChanged(0, true);

    CAlarmInfoWidget page;
    page.show();
    const auto doubleClick = [&](int row, int column) {
        emit child<QTableView>(page)->doubleClicked(alarms()->index(row, column));
    };
    EXPECT_TRUE(findButton(page, "2/3"));
    doubleClick(0, AlarmColumn::Time);
    EXPECT_TRUE(findButton(page, "2/3"));
    doubleClick(0, AlarmColumn::Status);
    clickButton(page, "3/3");
    EXPECT_TRUE(findButton(page, "0/3"));
    clickButton(page, "Clear List");
    EXPECT_TRUE(findButton(page, "0/0"));
}

TEST_F(AlarmPages, SoundChoicesAreKeptForTheUser)
{
    CAlarmPromptConfig page;
    page.show();
    child<QComboBox>(page)->setCurrentIndex(1);
    child<QCheckBox>(page, "checkBoxLoop")->click();
    child<QLineEdit>(page, "DiskFullPath")->setText("/sounds/full, loud.wav");
    clickButton(page, "Apply");
    EXPECT_EQ(logic->userSettings().read("AlarmSoundPath/isLoop").toString(), "1");

    const CAlarmPromptConfig again;
    EXPECT_EQ(child<QComboBox>(again)->currentText(), "Sub Stream");
    EXPECT_EQ(child<QLineEdit>(again, "DiskFullPath")->text(), "/sounds/full, loud.wav");
}

} // namespace
