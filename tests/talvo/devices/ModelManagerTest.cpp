#include "CMainIni.h"
#include "CSearchDeviceThread.h"
#include "InstallationTest.h"

#include <QSignalSpy>

using testing::ElementsAre;

namespace {

constexpr char kCamera[] = "[Dome]\naddress=127.0.0.21\nstored=true\n";
constexpr char kRecorder[] = "[Office]\nkind=hybrid\naddress=127.0.0.20\nstored=true\nanalog=1\ndigital=2\n"
                             "names=Gate,Yard,Roof\n";

class ModelManagerTest : public InstallationTest {
protected:
    static bool showsChannels(long id, const QStringList& names)
    {
        return waitUntil([&] { return childTexts(models().findDeviceItem(MT_DEVICE_TREE, id)) == names; });
    }
};

} // namespace

TEST_F(ModelManagerTest, FollowsADeviceOfflineAndBack)
{
    constexpr char kDark[] = "[Dark]\naddress=127.0.0.22\nstored=true\nonline=false\n";
    start(QByteArray(kRecorder) + kDark);
    const long id = idOf("Office");
    ASSERT_TRUE(showsChannels(id, {"Gate", "Yard", "Roof"}));
    EXPECT_EQ(statusOf(idOf("Dark")), "Offline");
    EXPECT_EQ(cell(MT_BATCH_UPGRADE, idOf("Dark"), UpgradeColumn::Status), "Offline");

    writeSite(QByteArray(kRecorder) + "online=false\n" + kDark);
    ASSERT_TRUE(showsChannels(id, {}));
    EXPECT_EQ(statusOf(id), "Offline");
    EXPECT_TRUE(showsIcon(models().findDeviceItem(MT_ALARM_TREE, id), "DVR_Disconnected"));
    EXPECT_EQ(models().GetChannelNameByIDAndChannelNo(id, 1), "Yard");
    EXPECT_EQ(models().GetChannelNameByIDAndChannelNo(id, 3), "Channel4");

    writeSite(QByteArray(kRecorder) + kDark);
    ASSERT_TRUE(showsChannels(id, {"Gate", "Yard", "Roof"}));
    EXPECT_EQ(cell(MT_BATCH_UPGRADE, id, UpgradeColumn::Status), "Connected");
}

TEST_F(ModelManagerTest, PollRefreshesTheChannelsOfRecordersAndStopsAtOnce)
{
    start(QByteArray(kCamera) + kRecorder + "offline_channels=3\n");
    const long id = idOf("Office");
    ASSERT_TRUE(waitUntil([&] { return models().getDecoderStatusByIDAndChannelNo(id, 2) == 0; }));
    EXPECT_EQ(models().getDecoderStatusByIDAndChannelNo(id, 1), 1);
    ASSERT_TRUE(showsChannels(id, {"Gate", "Yard", "Roof"}));

    models().findChannelItem(MT_DEVICE_TREE, id, 0)->setText("stale");
    const QSignalSpy nameRequests(&models(), &CModelManager::getChannelName);
    models().StartJudgeDeviceStatusThread();
    EXPECT_TRUE(showsChannels(id, {"Gate", "Yard", "Roof"}));

    const QDeadlineTimer wellBeforeNextRound(20'000);
    models().StopJudgeDeviceStatusThread();
    EXPECT_FALSE(wellBeforeNextRound.hasExpired());
    EXPECT_EQ(nameRequests.size(), 1);
}

TEST_F(ModelManagerTest, RemovingAGroupTakesItsDevicesOutOfEveryModel)
{
    start("[Dome]\naddress=127.0.0.21\n");
    const long group = logic().addGroup("Yard");
    const long id = logic().addDevice(group, LoginType::Address, "127.0.0.21", 34567, {}, "admin", {}, "Dome", 0);
    ASSERT_TRUE(waitUntil([&] { return models().findDeviceItem(MT_SOURCE_TREE, id); }));
    EXPECT_EQ(cell(MT_ADDED_DEVICES, id, AddedColumn::Group), "Yard");

    logic().removeGroup(group);
    for (int type = MT_DEVICE_TREE; type <= MT_BATCH_UPGRADE; ++type) {
        EXPECT_FALSE(models().findDeviceItem(static_cast<ModelType>(type), id)) << type;
        EXPECT_FALSE(models().findGroupItem(static_cast<ModelType>(type), group)) << type;
    }
    EXPECT_EQ(models().getModel(MT_BATCH_UPGRADE)->rowCount(), 0);
}

TEST_F(ModelManagerTest, AFullAlarmListStartsOver)
{
    start(kCamera);
    const int limit = CMainIni::_nAlarmInfoNum;
    CMainIni::_nAlarmInfoNum.setForThisRun(2);
    const QSignalSpy counts(&models(), &CModelManager::updateUnprocessedAlarmNum);
    Halden_LogInfo alarm;
    alarm.deviceId = idOf("Dome");
    for (int count = 0; count < 3; ++count)
        models().onAlarmInfo(alarm);
    CMainIni::_nAlarmInfoNum.setForThisRun(limit);

    EXPECT_EQ(counts, (QList<QVariantList>{{1, 1}, {2, 2}, {0, 0}, {1, 1}}));
    EXPECT_THAT(column(MT_ALARM_LIST, AlarmColumn::Number), ElementsAre("1"));
    EXPECT_THAT(column(MT_ALARM_LIST, AlarmColumn::Device), ElementsAre("Dome"));
}

TEST_F(ModelManagerTest, ASearchEndsWithItsThreadObject)
{
    constexpr int kAnHour = 3600 * 1000;
    start();
    auto search = std::make_unique<CSearchDeviceThread>();
    const QSignalSpy ended(&logic(), &CGlobalLogic::searchDeviceEnded);
    search->startSearch(kAnHour, SEARCH_DEVICE_LAN);
    search.reset();
    EXPECT_EQ(ended.size(), 1);
}
