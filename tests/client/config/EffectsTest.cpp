// What the simulated devices do with their configuration.
#include "../devices/Witness.h"
#include "ConfiguredSite.h"
#include "records/config/DeviceBlock.h"
#include "records/config/Results.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>

using records::setText;

namespace {

// In seconds since 1970, up to the year 2096, so entries made after a test sets a clock to 2031
// are still inside.
constexpr halden::TimeSpan kAllTime{0, 4'000'000'000};

// Gives a test two views of the same site. Settings are changed through the client library first,
// then inspect() ends the library and connects straight to a simulated device. watch() needs that
// direct connection, as m_device is null before it, while get() and save() need the library
// running.
class ConfigEffects : public ConfiguredSite {
protected:
    // Ends the library and looks at the recorder itself, which also shows that it has remembered its settings.
    halden::Device& inspect(const halden::Credentials& credentials = {"admin", ""}, const QString& host = "127.0.0.20")
    {
        Halden_Client_UnInit();
        // The network reads the site file and the data folder that the library used, so it meets
        // the devices as the library left them.
        m_network.emplace(
            halden::DeviceNetwork::Options{m_home.filePath("site.ini"), m_home.filePath("data/simulated"), {"none"}});
        m_device = m_network->connect({halden::Vendor::Default, host, 34567, {}, credentials}, m_events);
        // A failed login is reported as a test failure, but the device is returned all the same.
        EXPECT_EQ(m_device->login().code(), 1);
        return *m_device;
    }

    halden::Witness::Seen watch(int channel)
    {
        halden::Witness viewer;
        // The stream is declared after the viewer and so is destroyed first, which keeps it from
        // outliving the object that it reports to.
        const auto stream = m_device->openLive(channel, halden::StreamKind::Main, viewer);
        EXPECT_TRUE(stream && viewer.waitForPictures(1));
        return viewer.seen();
    }

    std::string sourceState(int digitalIndex)
    {
        // The index counts digital channels alone. With two analog channels in front, index 1 is
        // the recorder's fourth channel.
        return get<SDK_NetDecorderChnStatusAll>(m_recorder, DCC_CHANNEL_STATUS)->channels[digitalIndex].Status;
    }

    // Without an argument this still saves the block, with the port that it has just read. The
    // returned port is the one read or given and is not read back after the save, so a second call
    // is needed to see what the recorder kept.
    int ftpPort(std::optional<int> newPort = {})
    {
        const auto ftp = get<tagHalden_NetFTPConfig>(m_recorder, DCC_NET_FTP);
        ftp->port = newPort.value_or(ftp->port);
        EXPECT_EQ(save(m_recorder, DCC_NET_FTP, *ftp), 1);
        return ftp->port;
    }

    // Members are destroyed in reverse order: the device goes before the network that made it, and
    // both go before the witness that receives their events.
    halden::Witness m_events;
    std::optional<halden::DeviceNetwork> m_network;
    std::unique_ptr<halden::Device> m_device;
};

TEST_F(ConfigEffects, EncodingAndNamesShapeTheirChannelsAlone)
{
    start();
    // Channel 1 gets CIF at 5 + 1 = 6 frames a second and channel 3 gets D1 at 5 + 3 = 8. Channels
    // 0 and 2 are left alone and must keep the site file's 320x184 at 25.
    for (const auto& [channel, resolution] : {std::pair(1, RESOLUTION_CIF), {3, RESOLUTION_D1}}) {
        const auto info = get<ENCODE_CONFIG_INFO>(m_recorder, DCC_ENCODE, channel);
        SDK_VIDEO_FORMAT& video = records::encodeSlot(*info, channel).settings().MainFormat[0].Video;
        video.Resolution = resolution;
        video.FPS = 5 + channel;
        // Both rounds write the snapshot quality into the first entry, 1 and then 3, whichever
        // channel is saved. The later save therefore decides what is read back below.
        info->encodeAll.channels[0].SnapFormat[0].Video.Quality = channel;
        EXPECT_EQ(save(m_recorder, DCC_ENCODE, *info, channel), 1);
    }
    const auto snapshots = get<ENCODE_CONFIG_INFO>(m_recorder, DCC_ENCODE_SNAPSHOT, 0);
    EXPECT_EQ(snapshots->encodeAll.channels[0].SnapFormat[0].Video.Quality, 3);
    const auto display = get<OUTPUT_MODE_CONFIG_INFO>(m_recorder, DCC_OUTPUT_MODE);
    setText(display->channelNames.names[2], "Tür");
    EXPECT_EQ(save(m_recorder, DCC_OUTPUT_MODE, *display), 1);
    // Sixty-four characters leave no room among them for a terminating zero, and the whole block
    // is refused. The name saved just before must survive this.
    std::fill_n(display->channelNames.names[0], 64, 'x');
    EXPECT_EQ(save(m_recorder, DCC_OUTPUT_MODE, *display), -40);

    EXPECT_EQ(inspect().channels()->at(2).name, "Tür");
    // The site file's size counts as CIF, and stays for as long as that does.
    const std::pair<QSize, int> expected[] = {{{320, 184}, 25}, {{320, 184}, 6}, {{320, 184}, 25}, {{704, 576}, 8}};
    for (int channel = 0; channel < 4; ++channel) {
        const auto seen = watch(channel);
        EXPECT_EQ(std::pair(seen.newest.size, seen.frameRate), expected[channel]) << channel;
    }
}

TEST_F(ConfigEffects, AccountsDecideLoginsAndRights)
{
    start();
    _USER_GROUP_INFO group{2, "", "guards", {"Monitor_01", "Monitor_02"}};
    // The user asks for two rights, but its group holds Monitor_01 and Monitor_02 and not Account.
    // Account is dropped when the user is added, so the count read back is 1.
    _USER_INFO user{2, {"Monitor_01", "Account"}, "guards", "", "gus", "first", 0, 1, {}};
    // The group has to exist before its first user, and it can't be deleted while that user
    // belongs to it.
    EXPECT_EQ(save(m_recorder, DCC_USER_ADD, user), ConfigResult::NoSuchGroup);
    EXPECT_EQ(save(m_recorder, DCC_GROUP_ADD, group), 1);
    EXPECT_EQ(save(m_recorder, DCC_USER_ADD, user), 1);
    EXPECT_EQ(save(m_recorder, DCC_GROUP_DELETE, group), ConfigResult::GroupNotEmpty);

    const auto accounts = get<_USER_MANAGE_INFO>(m_recorder, DCC_USER_MANAGER);
    EXPECT_EQ(accounts->Users[1].RightCount, 1) << "no more than the group's";
    // The first account is the built-in one. It can neither be deleted nor have its rights cut
    // down to one.
    EXPECT_EQ(save(m_recorder, DCC_USER_DELETE, accounts->Users[0]), ConfigResult::UserReserved);
    _CONF_MODIFYUSER change{"admin", accounts->Users[0]};
    change.User.RightCount = 1;
    EXPECT_EQ(save(m_recorder, DCC_USER_MODIFY, change), ConfigResult::UserReserved);

    logInAs(m_recorder, "gus", "first");
    // Without the Account right the list holds just the user's own entry, although the recorder
    // has two accounts by now.
    EXPECT_EQ(get<_USER_MANAGE_INFO>(m_recorder, DCC_USER_INFO)->UserCount, 1);
    EXPECT_EQ(save(m_recorder, DCC_USER_MODIFY, _CONF_MODIFYUSER{"gus", user}), ClientResult::NoPower);
    EXPECT_EQ(save(m_recorder, DCC_SNAPSHOT, *get<SDK_SnapshotConfig>(m_recorder, DCC_SNAPSHOT)),
              ClientResult::NoPower);
    tagHalden_NetEmailConfig mail{};
    EXPECT_EQ(Halden_Client_GetDeviceConfig_V2(m_recorder, -1, DCC_NET_EMAIL, bytes(mail), sizeof mail, -1),
              ClientResult::NoPower);
    // Changing its own password is still open to a user who may not modify accounts, not even its
    // own.
    EXPECT_EQ(save(m_recorder, DCC_PASSWORD_MODIFY, _CONF_MODIFY_PSW{"gus", "first", "second"}), 1);

    halden::Device& device = inspect({"gus", "second"});
    // Monitor_01 stands for channel 0, counted from zero, so the first channel plays and the
    // second is refused. The reboot is refused too, as the user was given no right to it.
    watch(0);
    EXPECT_EQ(device.openLive(1, halden::StreamKind::Main, m_events).error(), halden::Error::NoRight);
    EXPECT_EQ(device.reboot().error(), halden::Error::NoRight);
}

TEST_F(ConfigEffects, TheStoredAccountFollowsChangesToItself)
{
    start();
    _USER_INFO user{2, {"Account", "ShutDown"}, "admin", "", "gus", "first", 0, 1, {}};
    ASSERT_EQ(save(m_recorder, DCC_USER_ADD, user), 1);
    logInAs(m_recorder, "gus", "first");
    // The library has to take the new password into its stored login, because the reboot below
    // makes it log in again.
    EXPECT_EQ(save(m_recorder, DCC_PASSWORD_MODIFY, _CONF_MODIFY_PSW{"gus", "first", "second"}), 1);
    // Neither a refused change nor a change to another account may touch the stored login. If
    // "third" or "another's" were stored for this user, the login after the reboot would fail and
    // the wait would time out.
    EXPECT_EQ(save(m_recorder, DCC_PASSWORD_MODIFY, _CONF_MODIFY_PSW{"gus", "wrong", "third"}),
              ConfigResult::WrongPassword);
    EXPECT_EQ(save(m_recorder, DCC_PASSWORD_MODIFY, _CONF_MODIFY_PSW{"admin", "", "another's"}), 1);
    reboot(m_recorder);

    // Read before the save, since the new login may be complete by the time the save returns.
    const auto before = deviceInfo(m_recorder).loginHandle;
    setText(user.Name, "gustav");
    EXPECT_EQ(save(m_recorder, DCC_USER_MODIFY, _CONF_MODIFYUSER{"gus", user}), 1);
    ASSERT_TRUE(waitUntil([&] { return deviceInfo(m_recorder).loginHandle > before; }));
    // This user holds the Account right and so sees both accounts, its own under the new name.
    EXPECT_EQ(get<_USER_MANAGE_INFO>(m_recorder, DCC_USER_INFO)->UserCount, 2);
}

TEST_F(ConfigEffects, TheMailTestNeedsARecipientAndTheLogCanBeCleared)
{
    start();
    const auto mail = get<tagHalden_NetEmailConfig>(m_recorder, DCC_NET_EMAIL);
    setText(mail->serverName, "mail.example");
    // The server's name is set but there is no recipient yet, which is enough for the mail test to
    // fail.
    EXPECT_EQ(save(m_recorder, DCC_NET_EMAIL_TEST, *mail), ClientResult::ConnectFailed);
    setText(mail->recipient, "guard@example");
    // Each call returns 1 on success, hence the sum of 2.
    EXPECT_EQ(save(m_recorder, DCC_NET_EMAIL, *mail) + save(m_recorder, DCC_NET_EMAIL_TEST, *mail), 2);

    halden::Device& device = inspect();
    // The single entry is from saving the mail settings. The two mail tests leave none.
    EXPECT_THAT(*device.readLog(halden::LogType::Config, kAllTime), testing::SizeIs(1));
    EXPECT_TRUE(device.writeBlock({DeviceBlock::ClearLog, DeviceBlock::kWholeDevice}, nullptr, 0));
    EXPECT_THAT(*device.readLog(halden::LogType::Config, kAllTime), testing::IsEmpty());
}

TEST_F(ConfigEffects, ChannelStatusFollowsTheSources)
{
    // The site file counts channels from one, so this is digital index 1, the one that the test
    // goes on to configure.
    start("offline_channels=4");
    EXPECT_EQ(sourceState(1), "Offline");
    const struct {
        const char *address, *password;
        int current;
        const char* state;
    } cases[] = {
        {"127.0.0.22", "lens", 0, "NoConfig"},  {"127.0.0.23", "lens", 1, "NoConnect"},
        {"127.0.0.20", "", 1, "ForbitLocalIP"}, {"127.0.0.22", "wrong", 1, "LoginFailed"},
        {"127.0.0.22", "lens", 1, "Connected"},
    };
    const auto channels = get<DIGIT_CHANNEL_CONFIG_INFO>(m_recorder, DCC_DIGITAL_CHANNEL);
    // A reference into the record, so that a change made through it goes out with the next save of
    // the whole block.
    tagHalden_NetDecorderChannelV3& channel = channels->RemoteChannels.channels[1];
    for (const auto& row : cases) {
        channel.CurrentConfig = row.current;
        setText(channel.Configs[0].Address, row.address);
        setText(channel.Configs[0].Password, row.password);
        ASSERT_EQ(save(m_recorder, DCC_DIGITAL_CHANNEL, *channels), 1);
        EXPECT_EQ(sourceState(1), row.state);
    }

    // A source that is another device tells the sizes of its own pictures, largest and present, and a camera of the
    // recorder's own tells those of the recorder's channel.
    const auto sizes = [&](int digitalIndex) {
        const auto status = get<SDK_NetDecorderChnStatusAll>(m_recorder, DCC_CHANNEL_STATUS);
        const tagHalden_NetDecorderChnStatus& entry = status->channels[digitalIndex];
        return std::pair<std::string, std::string>(entry.MaxResolution, entry.CurResolution);
    };
    using Sizes = std::pair<std::string, std::string>;
    const auto encoding = get<ENCODE_CONFIG_INFO>(m_camera, DCC_ENCODE, 0);
    // The camera's main stream goes to D1, which the recorder must report as 704x576 for the
    // channel that shows this camera. Digital index 0 shows one of the recorder's own and stays at
    // 320x184.
    records::encodeSlot(*encoding, 0).settings().MainFormat[0].Video.Resolution = RESOLUTION_D1;
    ASSERT_EQ(save(m_camera, DCC_ENCODE, *encoding), 1);
    EXPECT_EQ(sizes(1), Sizes("704x576", "704x576"));
    EXPECT_EQ(sizes(0), Sizes("320x184", "320x184"));

    // The camera moves away.
    const auto found = get<SDK_NetDevList>(m_recorder, DCC_REMOTE_DEVICE_SEARCH, -1, SEARCH_PRIVATE);
    // The test counts on the camera being the last device in the list.
    const tagHalden_NetworkCommon_V2& camera = found->Devices[found->Count - 1];
    SDK_IPSetCfg move{0, 0, {}, "admin", "wrong", IPSET_PASSWORD_PLAIN};
    setText(move.NetCommon.MAC, camera.MAC);
    move.NetCommon.HostIP = inet_addr("127.0.0.30");
    move.NetCommon.Submask = camera.Submask;
    move.NetCommon.Gateway = camera.Gateway;
    EXPECT_EQ(save(m_recorder, DCC_REMOTE_DEVICE_NET, move), ClientResult::InvalidPassword);
    setText(move.Password, "lens");
    EXPECT_EQ(save(m_recorder, DCC_REMOTE_DEVICE_NET, move), 1);
    EXPECT_EQ(sourceState(1), "NoConnect");

    // Without a MAC address the request is for the camera that the channel shows, and for no other.
    setText(channel.Configs[0].Address, "127.0.0.30");
    ASSERT_EQ(save(m_recorder, DCC_DIGITAL_CHANNEL, *channels), 1);
    ASSERT_EQ(sourceState(1), "Connected");
    SDK_IPSetCfg again = move;
    records::clear(again.NetCommon.MAC);
    again.NetCommon.HostIP = inet_addr("127.0.0.31");
    // Digital index 0 shows a camera of the recorder's own, so there is no device here that could
    // be moved. Index 1 shows the right one.
    again.Channel = 0;
    EXPECT_EQ(save(m_recorder, DCC_REMOTE_DEVICE_NET, again), ClientResult::DeviceNotExist);
    again.Channel = 1;
    setText(again.Password, "wrong");
    EXPECT_EQ(save(m_recorder, DCC_REMOTE_DEVICE_NET, again), ClientResult::InvalidPassword);
    // A refused request must leave the camera where it was, so the channel stays connected.
    EXPECT_EQ(sourceState(1), "Connected");
    setText(again.Password, "lens");
    EXPECT_EQ(save(m_recorder, DCC_REMOTE_DEVICE_NET, again), 1);
    EXPECT_EQ(sourceState(1), "NoConnect");
    setText(channel.Configs[0].Address, "127.0.0.31");
    ASSERT_EQ(save(m_recorder, DCC_DIGITAL_CHANNEL, *channels), 1);
    EXPECT_EQ(sourceState(1), "Connected");

    // A request that gives the device's present address, or its serial id as a NAT source has it, is for that
    // device only, whatever its channel shows.
    const struct {
        const char* source;
        const char* named;
        const char* moveTo;
        int channel;
        int result;
        const char* state;
    } named[] = {
        {"127.0.0.31", "127.0.0.33", "127.0.0.32", 1, ClientResult::DeviceNotExist, "Connected"},
        {"127.0.0.31", "127.0.0.31", "127.0.0.32", 0, 1, "NoConnect"},
        {"127.0.0.32", "CAM1", "127.0.0.34", 1, 1, "NoConnect"},
    };
    for (const auto& row : named) {
        setText(channel.Configs[0].Address, row.source);
        ASSERT_EQ(save(m_recorder, DCC_DIGITAL_CHANNEL, *channels), 1);
        ASSERT_EQ(sourceState(1), "Connected") << row.source;
        // Copied from the request without a MAC address and with the right password, so that the
        // host name decides which device is meant.
        SDK_IPSetCfg request = again;
        request.Channel = row.channel;
        request.NetCommon.HostIP = inet_addr(row.moveTo);
        setText(request.NetCommon.HostName, row.named);
        EXPECT_EQ(save(m_recorder, DCC_REMOTE_DEVICE_NET, request), row.result) << row.named;
        EXPECT_EQ(sourceState(1), row.state) << row.named;
    }
}

TEST_F(ConfigEffects, DiskOperationsChangeTheDisksAndAFormatErasesTheRecordings)
{
    start();
    auto disks = get<STORAGEDEVICEINFO_CONFIG>(m_recorder, DCC_STORAGE);
    // Less free space than the disk's full size shows that there are recordings for the format to
    // erase.
    EXPECT_LT(disks->storage.disks[0].partitions[0].freeSize, 1000 * 1024);
    // The second disk has 500 * 1024 units, so 400 + 100 fits exactly, while 500 * 1024 + 1 is one
    // too many. There is no third disk, and the first has no second partition, so those two
    // formats fail. The last request formats the first disk's only partition.
    const std::pair<DISK_CONTROL, int> requests[] = {
        {{DISK_ACTION_PARTITION, 1, 0, 0, 400 * 1024, 100 * 1024, {}}, 1},
        {{DISK_ACTION_SET_TYPE, 1, 0, PARTITION_READ_ONLY, 0, 0, {}}, 1},
        {{DISK_ACTION_PARTITION, 1, 0, 0, 500 * 1024, 1, {}}, -1},
        {{DISK_ACTION_FORMAT, 2, 0, 0, 0, 0, {}}, -1},
        {{DISK_ACTION_FORMAT, 0, 1, 0, 0, 0, {}}, -1},
        {{DISK_ACTION_FORMAT, 0, 0, 0, 0, 0, {}}, 1},
    };
    for (const auto& [request, result] : requests) {
        disks->diskControl = request;
        EXPECT_EQ(save(m_recorder, DCC_STORAGE, *disks), result);
    }

    // Shows that the accepted requests took effect on the second disk and that the refused
    // partitioning changed nothing.
    const STORAGE_DISK second = get<STORAGEDEVICEINFO_CONFIG>(m_recorder, DCC_STORAGE)->storage.disks[1];
    EXPECT_EQ(std::tuple(second.partitionCount, second.partitions[0].type, second.partitions[1].totalSize),
              std::tuple(2, PARTITION_READ_ONLY, 100 * 1024));
    // The search ends an hour before now, so that anything recorded since the format is not
    // counted.
    const halden::TimeSpan beforeTheTest{0, std::time(nullptr) - 3600};
    EXPECT_THAT(*inspect().findRecords(0, beforeTheTest, halden::RecordType::All), testing::IsEmpty());
}

TEST_F(ConfigEffects, ChannelModeAndAddressWaitForAReboot)
{
    start();
    const auto modes = get<CHANNEL_MODE_CONFIG>(m_recorder, DCC_CHANNEL_MODE);
    modes->ChannelModes.CurrentMode = 1;
    EXPECT_EQ(save(m_recorder, DCC_CHANNEL_MODE, *modes), ClientResult::SavedNeedsReboot);
    // The old mode is still in force, with two analog channels. After the reboot there are four,
    // and no digital ones.
    EXPECT_EQ(get<SYSTEM_VIRSION_INFO>(m_recorder, DCC_SYSTEM_VERSION)->analogChannelCount, 2);
    reboot(m_recorder);
    EXPECT_EQ(get<SYSTEM_VIRSION_INFO>(m_recorder, DCC_SYSTEM_VERSION)->analogChannelCount, 4);
    EXPECT_EQ(deviceInfo(m_recorder).digitalChannels, 0);

    const auto network = get<NET_CONFIG_INFO>(m_recorder, DCC_NET_COMMON);
    // This address belongs to the NVR. The next one is free and is accepted, but it too waits for
    // a reboot.
    network->NetCommon.HostIP = inet_addr("127.0.0.21");
    EXPECT_EQ(save(m_recorder, DCC_NET_COMMON, *network), ClientResult::InvalidParam) << "taken";
    network->NetCommon.HostIP = inet_addr("127.0.0.40");
    EXPECT_EQ(save(m_recorder, DCC_NET_COMMON, *network), ClientResult::SavedNeedsReboot);

    // The recorder is still found at its old address here. It is rebooted over that connection,
    // which is then replaced by one to the new address.
    ASSERT_TRUE(inspect().reboot());
    m_device = m_network->connect({halden::Vendor::Default, "127.0.0.40", 34567, {}, {"admin", ""}}, m_events);
    // Logging in is tried repeatedly, because the recorder may not be back yet.
    EXPECT_TRUE(waitUntil([&] { return m_device->login(); }));
}

TEST_F(ConfigEffects, ExportImportAndDefaultsMoveWholeGroupsOfSettings)
{
    start();
    // The port is changed before the export, so that the image differs from the defaults in a way
    // that can be recognized later.
    ftpPort(2121);
    const auto image = get<DEVICEIMPORTANDEXPORT_CONFIG>(m_recorder, DCC_CONFIG_EXPORT_IMPORT);

    RESUME_DEFAULT_INFO defaults{};
    defaults.resumeSelection.alarmConfig = true;
    EXPECT_EQ(save(m_recorder, DCC_RESTORE_DEFAULT, defaults), 1);
    // Restoring the alarm settings alone must leave the network ones as they are. The port returns
    // to 21 once the network groups are selected as well.
    EXPECT_EQ(ftpPort(), 2121);
    defaults.resumeSelection.netService = defaults.resumeSelection.netCommonConfig = true;
    EXPECT_EQ(save(m_recorder, DCC_RESTORE_DEFAULT, defaults), 1);
    EXPECT_EQ(ftpPort(), 21);

    EXPECT_EQ(save(m_camera, DCC_CONFIG_EXPORT_IMPORT, *image), ClientResult::InvalidParam) << "another model";
    // Flips one bit in the middle of the image. The same operation two lines further down flips it
    // back.
    image->configData[image->length / 2] ^= 1;
    EXPECT_EQ(save(m_recorder, DCC_CONFIG_EXPORT_IMPORT, *image), ClientResult::InvalidParam) << "damaged";
    image->configData[image->length / 2] ^= 1;
    EXPECT_EQ(save(m_recorder, DCC_CONFIG_EXPORT_IMPORT, *image), ClientResult::SavedNeedsReboot);
    // Ending and starting the library takes the place of the reboot that the import asked for.
    start();
    EXPECT_EQ(ftpPort(), 2121);
}

TEST_F(ConfigEffects, ClockAndAlarmSwitchesActAndOnlyRealChangesAreLogged)
{
    start("alarms=motion:1, motion:2");
    const auto general = get<GENERAL_CONFIG_INFO>(m_recorder, DCC_GENERAL);
    general->General.clock = {2031, 5, 6, 0, 7, 8, 0, 0};
    EXPECT_EQ(save(m_recorder, DCC_GENERAL, *general), 1);
    // The clock runs on from 07:08:00, so the hour is compared and not the exact time.
    EXPECT_EQ(get<GENERAL_CONFIG_INFO>(m_recorder, DCC_GENERAL)->General.clock.hour, 7);

    // Both blocks are saved just as they were read, which must not count as a change in the log.
    EXPECT_EQ(save(m_recorder, DCC_ENCODE, *get<ENCODE_CONFIG_INFO>(m_recorder, DCC_ENCODE)), 1);
    EXPECT_EQ(save(m_recorder, DCC_OUTPUT_MODE, *get<OUTPUT_MODE_CONFIG_INFO>(m_recorder, DCC_OUTPUT_MODE)), 1);
    // Channel 0 is the source "motion:1" of the site file, which counts from one. With its
    // detection off, just the alarm of "motion:2" may arrive, reported as channel 1.
    const auto motion = get<MOTION_ALARM_CONFIG_INFO>(m_recorder, DCC_MOTION_DETECT, 0);
    motion->motionBlock.enable = false;
    EXPECT_EQ(save(m_recorder, DCC_MOTION_DETECT, *motion, 0), 1);

    const auto log = inspect().readLog(halden::LogType::Config, kAllTime);
    // Setting the clock succeeded as well, yet it leaves no entry.
    EXPECT_THAT(*log, testing::ElementsAre(testing::Field(&halden::LogEntry::detail, "Motion")));
    ASSERT_TRUE(waitUntil([&] { return !m_events.seen().alarms.empty(); }));
    EXPECT_THAT(m_events.seen().alarms, testing::ElementsAre(std::tuple(halden::AlarmKind::Motion, 1, true)));
}

} // namespace
