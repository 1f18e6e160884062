// The way of a record between a page and a device.
#include "ConfiguredSite.h"

#include <gmock/gmock.h>

namespace {

using ConfigCommands = ConfiguredSite;

bool isOneOf(int command, std::initializer_list<int> commands)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// What saving an untouched record gives; nothing where there is no such thing.
std::optional<int> untouchedSaveResult(int command)
{
    if (command >= DCC_NET_PHONE && command <= DCC_NET_VPN)
        return ClientResult::InvalidParam;
    if (isOneOf(command, {DCC_STORAGE, DCC_CONFIG_EXPORT_IMPORT, DCC_GENERAL}))
        return std::nullopt;
    if (isOneOf(command,
                {DCC_SYSTEM_FUNCTION, DCC_SYSTEM_VERSION, DCC_NET_DDNS_STATUS, DCC_NET_WIFI_SEARCH, DCC_USER_MANAGER,
                 DCC_USER_INFO, DCC_REMOTE_CHANNEL, DCC_REMOTE_DEVICE_SEARCH, DCC_CHANNEL_STATUS}))
        return ClientResult::NotSupported;
    return ClientResult::Success;
}

TEST_F(ConfigCommands, EveryRecordOfEveryKindOfDeviceIsReadAndSavedBack)
{
    start();
    for (const auto& [device, channel] : {std::pair(m_recorder, -1), {m_recorder, 3}, {m_nvr, 1}, {m_camera, 0}}) {
        for (const ConfigCommandInfo& command : kConfigCommands) {
            if (command.answer == ConfigCommandInfo::SaveOnly || (command.id == DCC_CAMERA_PARAM && device != m_camera))
                continue;
            SCOPED_TRACE(testing::Message() << "command " << command.id << " of " << device << '/' << channel);
            std::vector<char> record(command.recordSize);
            const int flag = command.id == DCC_REMOTE_DEVICE_SEARCH ? SEARCH_ALL : 0;
            ASSERT_EQ(
                Halden_Client_GetDeviceConfig_V2(device, channel, command.id, record.data(), command.recordSize, flag),
                1);
            if (const std::optional<int> expected = untouchedSaveResult(command.id)) {
                EXPECT_EQ(
                    Halden_Client_SetDeviceConfig_V2(device, channel, command.id, record.data(), command.recordSize),
                    *expected);
            }
        }
    }
}

TEST_F(ConfigCommands, AnAnswerEchoesItsRequestAndFillsTheRecordOnlyOnTheCallersThread)
{
    start();
    RECORDSETTING_CONFIG record{};
    ASSERT_EQ(Halden_Client_GetDeviceConfig(m_recorder, -1, DCC_RECORD, bytes(record), sizeof record, -1), 1);
    get<SDK_SystemFunction>(m_recorder, DCC_SYSTEM_FUNCTION); // behind it in the device's queue
    EXPECT_EQ(record.RecordConfig.recordMinutes, 0);

    Answer answer = nextAnswer();
    EXPECT_THAT(answer, testing::FieldsAre(CFG_GOT, m_recorder, -1, DCC_RECORD, 1, sizeof record, testing::_));
    EXPECT_EQ(record.RecordConfig.recordMinutes, 60);

    for (const auto& [minutes, result] : {std::pair(15, 1), {0, -40}}) {
        record.RecordConfig.recordMinutes = minutes;
        ASSERT_EQ(Halden_Client_SetDeviceConfig(m_recorder, 1, DCC_RECORD, bytes(record), sizeof record), 1);
        record.RecordConfig.recordMinutes = 99;
        answer = nextAnswer();
        EXPECT_EQ(std::tuple(answer.code, answer.channel, answer.result), std::tuple(CFG_SAVED, 1, result));
    }
    EXPECT_EQ(get<RECORDSETTING_CONFIG>(m_recorder, DCC_RECORD, 1)->RecordConfig.recordMinutes, 15);
    EXPECT_EQ(get<RECORDSETTING_CONFIG>(m_recorder, DCC_RECORD, 0)->RecordConfig.recordMinutes, 60);
}

TEST_F(ConfigCommands, ARefusedRequestIsAnsweredToo)
{
    start();
    const long absent = Halden_Client_AddDeviceByIP("127.0.0.99", 34567, "admin", "", 0, "Absent", 0);
    const struct {
        long device;
        int command, length, result;
    } cases[] = {
        {absent, DCC_NET_FTP, 472, ClientResult::Offline},
        {9999, DCC_NET_FTP, 472, ClientResult::DeviceNotExist},
        {m_recorder, DCC_NET_FTP, 471, ClientResult::InvalidParam},
        {m_recorder, 14, 472, ClientResult::NotSupported},
    };
    std::vector<char> record(472, 'x');
    for (const auto& row : cases) {
        EXPECT_EQ(Halden_Client_GetDeviceConfig(row.device, 0, row.command, record.data(), row.length, -1), row.result);
        EXPECT_EQ(Halden_Client_SetDeviceConfig(row.device, 0, row.command, record.data(), row.length), row.result);
        for (const int code : {CFG_GOT, CFG_SAVED}) {
            const Answer answer = nextAnswer();
            EXPECT_EQ(std::tuple(answer.code, answer.command, answer.result),
                      std::tuple(code, row.command, row.result));
        }
    }
    EXPECT_EQ(record, std::vector<char>(472, 'x'));
}

TEST_F(ConfigCommands, NothingIsSavedAfterAFailedGetAndAFailedIdentityIsReadAgain)
{
    start("fail=get17:-4");
    tagHalden_NetFTPConfig ftp{};
    const auto getFtp = [&] {
        return Halden_Client_GetDeviceConfig_V2(m_recorder, -1, DCC_NET_FTP, bytes(ftp), sizeof ftp, -1);
    };
    EXPECT_EQ(getFtp(), ClientResult::Timeout);

    describe({});
    SYSTEM_VIRSION_INFO version{};
    ASSERT_TRUE(waitUntil([&] {
        return Halden_Client_GetDeviceConfig_V2(m_recorder, -1, DCC_SYSTEM_VERSION, bytes(version), sizeof version, -1)
               == 1;
    }));
    EXPECT_EQ(version.analogChannelCount, 2);
    EXPECT_EQ(save(m_recorder, DCC_NET_FTP, ftp), ClientResult::Timeout);
    EXPECT_EQ(getFtp(), 1);
    EXPECT_EQ(ftp.port, 21);
    EXPECT_EQ(save(m_recorder, DCC_NET_FTP, ftp), 1);
}

TEST_F(ConfigCommands, ASlowDeviceDoesNotOverwriteTheRecordOfOneChosenLater)
{
    start("delay_ms=150");
    NET_CONFIG_INFO record{};
    for (const long device : {m_recorder, m_camera})
        Halden_Client_GetDeviceConfig(device, -1, DCC_NET_COMMON, bytes(record), sizeof record, -1);
    nextAnswer();
    nextAnswer();
    EXPECT_STREQ(record.NetCommon.HostName, "camera");
}

TEST_F(ConfigCommands, BitRatesFollowAReadAndEachChange)
{
    start();
    const auto info = std::make_unique<ENCODE_CONFIG_INFO>();
    Halden_Client_GetDeviceConfig(m_recorder, 2, DCC_ENCODE, bytes(*info), sizeof *info, -1);
    ASSERT_EQ(nextAnswer().result, 1);
    for (const auto& [stream, rate] : {std::pair(ENCODE_MAIN, 2048), {ENCODE_EXTRA, 512}}) {
        const Answer answer = nextAnswer();
        EXPECT_EQ(std::tuple(answer.code, answer.command, answer.result), std::tuple(CFG_BITRATE_VALUE, stream, rate));
        EXPECT_THAT(answer.rates, testing::Contains(rate));
    }

    SDK_VIDEO_FORMAT& video = records::encodeSlot(*info, 2).settings().MainFormat[0].Video;
    video.Resolution = RESOLUTION_D1;
    int list[kBitRateListSize] = {};
    EXPECT_EQ(Halden_Client_GetDeviceEncodeConfigBitRateValue(m_recorder, 2, bytes(*info), 2, ENCODE_MAIN, list), 1);
    EXPECT_THAT(nextAnswer().rates, testing::ElementsAre(512, 768, 1024, 1536, 2048, 2560));
    EXPECT_EQ(video.BitRate, 1536);

    SDK_VIDEO_FORMAT previous = video;
    video.FPS = 12;
    Halden_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(m_recorder, 2, bytes(*info), 2, bytes(previous),
                                                                  ENCODE_MAIN, list);
    EXPECT_EQ(nextAnswer().result, 1536 * 33 / 59);
}

TEST_F(ConfigCommands, AssembledRecordsHoldAllTheirPieces)
{
    start();
    const auto cloud = get<tagHalden_NetCloudConfig>(m_camera, DCC_NET_CLOUD);
    EXPECT_EQ(std::tuple(cloud->connectStatus, cloud->codeCount, cloud->idCode.size),
              std::tuple(CLOUD_CONNECTED, 1, 21));
    EXPECT_EQ(cloud->idCode.bits[0], 0x7F) << "the top of a finder pattern";

    EXPECT_EQ(get<OUTPUT_MODE_CONFIG_INFO>(m_camera, DCC_OUTPUT_MODE)->generalConfig.General.dateSeparator, 1);
    EXPECT_STREQ(get<MAINTENANCE_CONFIG_INFO>(m_camera, DCC_AUTO_MAINTAIN)->upgrade.upgradeInfo.onlineVersions[0].name,
                 "SIM-CAM_V5.00.R01");

    const auto network = get<NET_CONFIG_INFO>(m_camera, DCC_NET_RTSP);
    network->RTSP.RTSPPort = 8554;
    const auto push = get<tagHalden_NetPMSConfig>(m_camera, DCC_NET_PMS);
    push->pms.port = 81;
    const auto uart = get<UART_PORT_CONFIG_INFO>(m_camera, DCC_UART);
    uart->port.line.baudRate = 1200;
    EXPECT_EQ(save(m_camera, DCC_NET_RTSP, *network) + save(m_camera, DCC_NET_PMS, *push)
                  + save(m_camera, DCC_UART, *uart),
              3);
    EXPECT_EQ(get<NET_CONFIG_INFO>(m_camera, DCC_NET_COMMON)->RTSP.RTSPPort, 8554);
    EXPECT_EQ(get<tagHalden_NetPMSConfig>(m_camera, DCC_NET_PMS)->pms.port, 81);
    EXPECT_EQ(get<UART_PORT_CONFIG_INFO>(m_camera, DCC_UART)->port.line.baudRate, 1200);

    std::vector<SDK_CONFIG_NET_COMMON> found(1750);
    Halden_Client_GetDeviceConfig(m_nvr, 0, DCC_REMOTE_DEVICE_SEARCH, bytes(found[0]), 252'000, -1);
    EXPECT_EQ(nextAnswer().size, -1);
    EXPECT_STREQ(found[5].HostName, "camera");
}

TEST_F(ConfigCommands, ApplyingADomainAnswersInTheCodesOfItsService)
{
    start();
    const auto ddns = get<tagHalden_NetDDNSConfig>(m_recorder, DCC_NET_DDNS);
    const struct {
        bool enable;
        const char* domain;
        int result;
    } steps[] = {
        {false, "gate", -701}, {true, "gate", -910}, {true, "gate", -908}, {true, "yard", -909}, {false, "yard", -601}};
    for (const auto& step : steps) {
        ddns->entries[1].enable = step.enable;
        records::setText(ddns->entries[1].domain, step.domain);
        EXPECT_EQ(save(m_recorder, DCC_NET_DDNS_APPLY, *ddns), step.result);
        EXPECT_STREQ(get<tagHalden_DDNSStatus>(m_recorder, DCC_NET_DDNS_STATUS)->statusText,
                     step.enable ? step.domain : "");
    }
}

} // namespace
