// What single items make of a device's age, its functions and its answers.
#include "RecordingDevice.h"

#include <arpa/inet.h>

namespace {

constexpr int kRestart = ConfigResult::NeedsRestart;

class ItemRules : public testing::Test {
protected:
    // Logs in and gets a record; the calls so far are dropped.
    template <class Record, class... Parameters, class... Arguments>
    std::unique_ptr<Record> fresh(int (*get)(Record*, Parameters...), Arguments... arguments)
    {
        device.login();
        auto record = newRecord<Record>();
        result = get(record.get(), arguments..., id);
        device.calls.clear();
        return record;
    }

    RecordingDevice device;
    const unsigned long id = device.id();
    int result = 0;
};

TEST_F(ItemRules, BuildTimeDecidesWhatOldFirmwareHas)
{
    device.functions().Ptz = device.functions().PtzExtra = 0;
    device.info().analogChannelCount = 1;
    const std::function<bool()> ptz = [&] { return fresh(Ostrel_GetVideoLossAlarmConfigInfo, 0)->header.supportPtz; };
    const std::function<bool()> comm = [&] { return fresh(Ostrel_GetDefaultSetInfo)->canResumeComm; };
    const std::function<bool()> camera = [&] { return fresh(Ostrel_GetAbnormalAlarmConfigInfo)->isIPC; };
    const std::function<bool()> fog = [&] { return fresh(Ostrel_GetCameraParamInfo, 0)->clearFogSupported; };
    const std::function<bool()> recent = [&] { return fresh(Ostrel_GetChannelModeConfigInfo)->RecentBuild; };
    const std::function<bool()> wifiDhcp = [&] {
        tagHalden_NetWifiConfig wifi{};
        device.login();
        return Ostrel_GetNetServiceConfigInfo(reinterpret_cast<char*>(&wifi), NetService::Wifi, id) > 0
               && wifi.dhcpPresent;
    };
    const struct {
        std::function<bool()> has;
        DEVICE_TIME with;
        DEVICE_TIME without;
    } cases[] = {
        {ptz, {2011, 11, 14, 0, 13, 53, 31, 0}, {2011, 11, 14, 0, 13, 53, 32, 0}},
        {comm, {2011, 11, 14, 0, 13, 53, 31, 0}, {2011, 11, 14, 0, 13, 53, 32, 0}},
        {camera, {2012, 5, 31, 0, 0, 0, 0, 0}, {2012, 6, 1, 0, 0, 0, 0, 0}},
        {wifiDhcp, {2012, 6, 22, 0, 0, 0, 0, 0}, {2012, 6, 21, 0, 23, 0, 0, 0}},
        {fog, {2015, 4, 16, 0, 16, 31, 30, 0}, {2015, 4, 16, 0, 16, 31, 29, 0}},
        {recent, {2014, 7, 30, 0, 0, 0, 0, 0}, {2014, 7, 29, 0, 0, 0, 0, 0}},
        {recent, {1393, 5, 9, 0, 0, 0, 0, 0}, {1393, 5, 8, 0, 0, 0, 0, 0}},
        {recent, {1999, 12, 31, 0, 0, 0, 0, 0}, {2000, 1, 1, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : cases) {
        device.info().buildTime = row.with;
        EXPECT_TRUE(row.has()) << &row - cases;
        device.info().buildTime = row.without;
        EXPECT_FALSE(row.has()) << &row - cases;
    }
}

TEST_F(ItemRules, AllChannelSavesNeedTheirVersion)
{
    for (const auto& [version, trace] : {std::pair("V2.62.R07", "w24/255 w21/255 w85 w175"),
                                         {"V2.7", "w24/255 w21/255 w85 w175"},
                                         {"V2.62.R06", ""},
                                         {"V10.00.R00", ""}}) {
        records::setText(device.info().softVersion, version);
        const auto ptz = fresh(Ostrel_GetPTZConfigInfo);
        ptz->ChannelCount = -1;
        MOTION_ALARM_CONFIG_INFO motion{};
        const int expected = *trace ? 1 : ConfigResult::AllChannelsUnsupported;
        EXPECT_EQ(Ostrel_SaveMotionAlarmConfigInfo(&motion, -1, id), expected);
        EXPECT_EQ(Ostrel_SavePTZConfigInfo(ptz.get(), id), expected);
        EXPECT_EQ(device.takeTrace(), trace) << version;
    }
}

TEST_F(ItemRules, AFlagOfLackMeansSupportOnlyWhenItCouldBeRead)
{
    EXPECT_FALSE(fresh(Ostrel_GetAbnormalAlarmConfigInfo)->supportBeep);
    device.functions().NoBeep = 0;
    EXPECT_TRUE(fresh(Ostrel_GetAbnormalAlarmConfigInfo)->supportBeep);
    device.readResults[DeviceBlock::SystemFunction] = -4;
    EXPECT_FALSE(fresh(Ostrel_GetAbnormalAlarmConfigInfo)->supportBeep);
    EXPECT_EQ(result, 0);
}

TEST_F(ItemRules, CameraSaveGoesOnAfterACallForARestart)
{
    device.functions().FisheyeBitrate = 1;
    const auto camera = fresh(Ostrel_GetCameraParamInfo, 0);
    device.writeResults[DeviceBlock::CameraParam] = kRestart;
    EXPECT_EQ(Ostrel_SaveCameraParamInfo(camera.get(), -1, id), kRestart);
    EXPECT_EQ(device.takeTrace(), "w94/0 w145/0 w217/0 w94/1 w145/1 w217/1 w224");

    device.writeResults[DeviceBlock::BroadTrends] = 0;
    EXPECT_EQ(Ostrel_SaveCameraParamInfo(camera.get(), 1, id), 0);
    EXPECT_EQ(Ostrel_SaveCameraParamInfo(camera.get(), 64, id), -1);
    EXPECT_EQ(Ostrel_GetCameraParamInfo(camera.get(), -1, id), -1);
    EXPECT_EQ(device.takeTrace(), "w94/1 w145/1");
}

TEST_F(ItemRules, OverlaysAreWrittenAccordingToTheKindOfDevice)
{
    const struct {
        int analog, digital, type;
        const char* trace;
    } cases[] = {
        {1, 0, kDeviceTypeCamera, "w82 w30 w31 w93/0 w109 w139"},
        {2, 14, 0, "w82 w127 w30 w31 w109 w139"},
        {2, 15, 0, "w82 w127 w30/0 w30/1 w31 w109 w139"},
        {0, 8, 1, "w82 w127 w31 w109 w139"},
    };
    for (const auto& row : cases) {
        device.info().analogChannelCount = row.analog;
        device.info().digitalChannelCount = row.digital;
        device.info().deviceType = row.type;
        EXPECT_EQ(Ostrel_SaveDisplayConfigInfo(fresh(Ostrel_GetDisplayConfigInfo).get(), id), 1);
        EXPECT_EQ(device.takeTrace(), row.trace);
    }

    device.writeResults = {{DeviceBlock::Block127, kRestart}, {DeviceBlock::OsdInfo, 0}};
    EXPECT_EQ(Ostrel_SaveDisplayConfigInfo(fresh(Ostrel_GetDisplayConfigInfo).get(), id), kRestart);
}

TEST_F(ItemRules, AddressesAreCheckedBeforeAnythingIsSent)
{
    const struct {
        const char *mask, *gateway;
        int result;
    } cases[] = {
        {"255.255.255.0", "192.168.1.1", kRestart},
        {"255.255.255.255", "192.168.1.10", kRestart},
        {"255.255.255.0", "192.168.2.1", ConfigResult::BadGateway},
        {"255.0.255.0", "192.168.1.1", ConfigResult::BadNetmask},
        {"0.0.0.0", "192.168.1.1", ConfigResult::BadNetmask},
    };
    device.writeResults[DeviceBlock::DHCP] = kRestart;
    const auto network = fresh(Ostrel_GetNetCommonConfigInfo);
    for (const auto& row : cases) {
        network->NetCommon.Submask = inet_addr(row.mask);
        network->NetCommon.Gateway = inet_addr(row.gateway);
        EXPECT_EQ(Ostrel_SaveNetCommonConfigInfo(network.get(), id), row.result) << row.mask;
        EXPECT_EQ(device.takeTrace(), row.result == kRestart ? "w37 w43 w20 r108 w107 w181" : "");
    }
}

TEST_F(ItemRules, AServiceIsSentWhenItMayDifferFromTheDevices)
{
    device.login();
    tagHalden_NetFTPConfig ftp;
    char* buffer = reinterpret_cast<char*>(&ftp);
    ASSERT_EQ(Ostrel_GetNetServiceConfigInfo(buffer, NetService::FTP, id), 1);
    const int original = ftp.port;
    for (const int port : {original, 2121, original}) {
        ftp.port = port;
        EXPECT_EQ(Ostrel_SaveNetServiceConfigInfo(buffer, NetService::FTP, id), 1);
    }
    EXPECT_EQ(device.takeTrace(), "r44 w44 w44");
    EXPECT_EQ(device.block<tagHalden_NetFTPConfig>(DeviceBlock::FTP).port, original);

    NET_SERVICE_INFO all{};
    buffer = reinterpret_cast<char*>(&all);
    ASSERT_EQ(Ostrel_GetNetServiceConfigInfo(buffer, NetService::All, id), 1);
    device.calls.clear();
    all.Wifi.keyType = all.IPv6.prefixLength = all.VPN.port = all.DDNS[4].enable = 0;
    EXPECT_EQ(Ostrel_SaveNetServiceConfigInfo(buffer, NetService::All, id), 1);
    for (const int index : {7, 1002, int(NetService::VPN), int(NetService::GodEye)})
        EXPECT_EQ(Ostrel_SaveNetServiceConfigInfo(buffer, index, id), -1) << index;
    EXPECT_EQ(device.takeTrace(), "w38 w66 w231");
}

TEST_F(ItemRules, GeneralSaveSendsBothBlocksAndReportsTheWeightierAnswer)
{
    const struct {
        int clock, general, zone, result;
    } cases[] = {{-4, 1, 1, -4}, {-4, kRestart, 1, kRestart}, {1, -5, 1, -5}, {0, 1, 1, 0}, {1, kRestart, -4, -4}};
    const auto general = fresh(Ostrel_GetGeneralConfigInfo);
    for (const auto& row : cases) {
        device.writeResults = {
            {DeviceBlock::Clock, row.clock}, {DeviceBlock::General, row.general}, {DeviceBlock::TimeZone, row.zone}};
        EXPECT_EQ(Ostrel_SaveGeneralConfigInfo(general.get(), id), row.result) << &row - cases;
        EXPECT_EQ(device.takeTrace().substr(0, 7), "w45 w18");
    }
}

TEST_F(ItemRules, OneDigitalChannelCanBeSentToAll)
{
    const auto channels = fresh(Ostrel_GetDigChannelInfo);
    channels->DigitalCount = -1;
    channels->RemoteChannels.channels[0].TourTime = 77;
    EXPECT_EQ(Ostrel_SaveDigChannelInfo(channels.get(), id), 1);
    EXPECT_EQ(device.block<tagHalden_NetDecorderChannelV3>(DeviceBlock::DigitalChannels, 1).TourTime, 77);
}

TEST_F(ItemRules, AnOfflineCamerasAlarmShowsOffButStaysOnTheDevice)
{
    records::setText(device.block<SDK_NetDecorderChnStatusAll>(DeviceBlock::ChannelStatus).channels[1].CurResolution,
                     "Unknown");
    auto& held = device.block<AlarmInBlock[kConfigChannels]>(DeviceBlock::IpcAlarms);
    held[1].enable = 1;

    const auto alarms = fresh(Ostrel_GetAlarmInConfigInfo, 0, 1);
    EXPECT_FALSE(alarms->ipcChannelConnected);
    EXPECT_FALSE(alarms->ipcAlarms[1].enable);
    alarms->ipcAlarms[0].enable = 0;
    EXPECT_EQ(Ostrel_SaveAlarmInConfigInfo(alarms.get(), 0, 1, id), 1);
    EXPECT_EQ(held[0].enable, 0);
    EXPECT_EQ(held[1].enable, 1);
}

TEST_F(ItemRules, AnAlarmInputReadGivesMinusOneOnlyWhenAllWentWell)
{
    fresh(Ostrel_GetAlarmInConfigInfo, 1, 0);
    EXPECT_EQ(result, -1);
    fresh(Ostrel_GetAlarmInConfigInfo, 0, 64);
    EXPECT_LT(result, -1);
    for (const int block : {DeviceBlock::IpcAlarms, DeviceBlock::AlarmIn}) {
        device.readResults = {{block, -1}};
        fresh(Ostrel_GetAlarmInConfigInfo, 0, 0);
        EXPECT_LT(result, -1);
    }
}

TEST_F(ItemRules, VideoAnalysisNeedsTheChannelsAbility)
{
    auto& ability = device.block<AnalyseAbility>(DeviceBlock::AnalyseAbility);
    records::clear(ability.kinds);
    ability.kinds[2][1] = 1;
    for (const int channel : {1, 0, -5, 132}) {
        const auto analysis = fresh(Ostrel_GetVideoAnalyseAlarmConfigInfo, channel);
        EXPECT_EQ(result, channel == 1 ? 1 : ConfigResult::NoVideoAnalysis);
        EXPECT_EQ(Ostrel_SaveVideoAnalyseAlarmConfigInfo(analysis.get(), channel, id), result);
    }
}

TEST_F(ItemRules, TheRunTimeIsReadAgainAfterARefresh)
{
    const auto version = fresh(Ostrel_GetSystemVirsionInfo);
    device.info().deviceRunTime = 90;
    Ostrel_Refresh(id);
    EXPECT_EQ(Ostrel_GetSystemVirsionInfo(version.get(), id), 1);
    EXPECT_EQ(version->deviceRunTime, 90);
}

TEST_F(ItemRules, AnImportHasTheLengthOfItsExportAndNeverMoreThanTheRecord)
{
    const auto image = fresh(Ostrel_GetExportConfigInfo);
    EXPECT_STREQ(image->softVersion, "V4.02.R11");
    EXPECT_EQ(Ostrel_SaveImportConfigInfo(image.get(), id), 1);
    image->length = device.exportLength = 65537;
    EXPECT_EQ(Ostrel_SaveImportConfigInfo(image.get(), id), -1);
    ASSERT_EQ(device.calls.size(), 1U);
    EXPECT_EQ(device.calls[0].size, 100);

    EXPECT_EQ(fresh(Ostrel_GetExportConfigInfo)->length, 0U);
    EXPECT_EQ(result, -1);
}

} // namespace
