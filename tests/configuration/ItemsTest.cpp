// Every item against one table: the blocks that it reads and writes, and what it does when any one of them fails.
#include "RecordingDevice.h"

namespace {

using Operation = std::function<int(char* record, unsigned long login)>;

// One row of the table below. Both operations work on the same raw buffer of `size` bytes, so a
// save sends what the get left there. The two strings are compared whole with a recorded trace,
// which makes the order, the repeats and the channels of the calls part of the expectation. An
// empty `save` stands for an item that is only read.
struct Item {
    const char* name;
    std::size_t size;
    Operation get;
    const char* reads;
    Operation save = {};
    const char* writes = "";
    std::set<int> dispensable = {}; // blocks whose failed read does not fail the get
};

// googletest prints a parameter through this operator; without it a failure message would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const Item& item)
{
    return out << item.name;
}

// Gives functions with different record types and extra arguments one common signature. The record
// type is deduced from the function, the arguments are bound by copy, and the login goes last:
// `op(Ostrel_GetRecordConfigInfo, 3)` ends up calling `Ostrel_GetRecordConfigInfo(record, 3,
// login)`. The separate parameter packs let an argument convert to what the function declares. A
// function that takes its record elsewhere than first does not fit.
template <class Record, class... Parameters, class... Arguments>
Operation op(int (*function)(Record*, Parameters...), Arguments... arguments)
{
    return [=](char* record, unsigned long login) {
        return function(reinterpret_cast<Record*>(record), arguments..., login);
    };
}

std::vector<Item> allItems()
{
    // Takes its query ahead of the record, an order that `op` cannot express, so it is wrapped by
    // hand with a value-initialised query.
    const auto getLog = [](char* list, unsigned long login) {
        return Ostrel_GetLogInfo({}, reinterpret_cast<SDK_LogList*>(list), login);
    };
    // In a trace, "r23/3" is a read of block 23 for channel 3, and a block without a slash was
    // called with channel -1. Get and save may differ in their channel: Masking reads "r25/0" but
    // is saved with -1 and so writes "w25". A block may be both dispensable and written, such as
    // 152 of DigitalChannels; only its failed read is forgiven, not its failed write. Row names
    // become part of test names, so they must be unique and made of letters, digits or
    // underscores.
    return {
        {"Record",
         sizeof(RECORDSETTING_CONFIG),
         op(Ostrel_GetRecordConfigInfo, 3),
         "r167 r124 r23/3",
         op(Ostrel_SaveRecordConfigInfo, 3),
         "w124 w23/3",
         {167}},
        {"Snapshot", sizeof(SDK_SnapshotConfig), op(Ostrel_GetSnapshotConfigInfo, 1), "r58/1",
         op(Ostrel_SaveSnapshotConfigInfo, 1), "w58/1"},
        {"AnalogMotion",
         sizeof(MOTION_ALARM_CONFIG_INFO),
         op(Ostrel_GetMotionAlarmConfigInfo, 1),
         "r13/-2 r24/1",
         op(Ostrel_SaveMotionAlarmConfigInfo, 1),
         "w24/1",
         {13}},
        {"DigitalMotion",
         sizeof(MOTION_ALARM_CONFIG_INFO),
         op(Ostrel_GetMotionAlarmConfigInfo, 2),
         "r13/0 r24/2",
         {},
         "",
         {13}},
        {"Masking",
         sizeof(SHELTER_ALARM_CONFIG_INFO),
         op(Ostrel_GetShelterAlarmConfigInfo, 0),
         "r14/0 r25/0",
         op(Ostrel_SaveShelterAlarmConfigInfo, -1),
         "w25",
         {14}},
        {"VideoLoss", sizeof(VIDEO_LOSS_ALARM_CONFIG_INFO), op(Ostrel_GetVideoLossAlarmConfigInfo, 1), "r26/1",
         op(Ostrel_SaveVideoLossAlarmConfigInfo, 1), "w26/1"},
        {"VideoAnalysis", sizeof(VIDEO_ANALYSE_ALARM_CONFIG_INFO), op(Ostrel_GetVideoAnalyseAlarmConfigInfo, 0),
         "r120 r112/0", op(Ostrel_SaveVideoAnalyseAlarmConfigInfo, -1), "w112/255"},
        {"AlarmIn",
         sizeof(ALARM_IN_CONFIG_INFO),
         op(Ostrel_GetAlarmInConfigInfo, 0, 1),
         "r157 r27/1 r102",
         op(Ostrel_SaveAlarmInConfigInfo, 0, 1),
         "w27/1 w157",
         {102}},
        {"AlarmOut", sizeof(ALARM_OUT_CONFIG_INFO), op(Ostrel_GetAlarmOutConfigInfo), "r28",
         op(Ostrel_SaveAlarmOutConfigInfo), "w28"},
        {"Abnormal", sizeof(ABNORMAL_ALARM_CONFIG_INFO), op(Ostrel_GetAbnormalAlarmConfigInfo), "r97 r98 r99 r101 r100",
         op(Ostrel_SaveAbnormalAlarmConfigInfo), "w97 w98 w99 w101 w100"},
        {"Camera",
         sizeof(CAMERA_PARAM_INFO),
         op(Ostrel_GetCameraParamInfo, 1),
         "r94/1 r145/1 r95/0 r217",
         op(Ostrel_SaveCameraParamInfo, 1),
         "w94/1 w145/1 w217/1",
         {95}},
        {"Display",
         sizeof(OUTPUT_MODE_CONFIG_INFO),
         op(Ostrel_GetDisplayConfigInfo),
         "r30 r31 r82 r128 r127 r109 r139 r79 r102",
         op(Ostrel_SaveDisplayConfigInfo),
         "w82 w127 w30 w31 w109 w139",
         {139, 79, 102}},
        {"LocalEncode",
         sizeof(ENCODE_CONFIG_INFO),
         op(Ostrel_GetEncodeConfigInfo, 1),
         "r50 r54 r116 r179 r174 r102 r79 r10/0 r19 r132 r131 r249",
         op(Ostrel_SaveEncodeConfigInfo),
         "w19/0 w19/1 w68/0 w68/1 w117 w54 w50/0 w116 w131 w249",
         {116, 179, 174, 102, 79, 10, 132, 131}},
        {"DigitalEncode",
         sizeof(ENCODE_CONFIG_INFO),
         op(Ostrel_GetEncodeConfigInfo, 3),
         "r50 r54 r116 r179 r174 r102 r79 r10/0 r19 r132 r131 r173/1 r173/1 r172/1 r249",
         op(Ostrel_SaveEncodeConfigInfo),
         "w19/0 w19/1 w117 w54 w50/0 w116 w131 w249 w172/1",
         {116, 179, 174, 10, 132, 131}},
        {"DigitalChannels",
         sizeof(DIGIT_CHANNEL_CONFIG_INFO),
         op(Ostrel_GetDigChannelInfo),
         "r151 r152 r79 r168",
         op(Ostrel_SaveDigChannelInfo),
         "w79/0 w79/1 w152 w168",
         {151, 152}},
        {"RemoteChannel", sizeof(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO), op(Ostrel_GetDigRemoteChannelInfo), "r20"},
        {"ChannelNames", sizeof(SDK_ChannelNameConfigAll), op(Ostrel_GetChannelName), "r31"},
        {"ChannelStates", sizeof(SDK_NetDecorderChnStatusAll), op(Ostrel_GetDecorderChannelState), "r102"},
        {"ChannelMode",
         sizeof(CHANNEL_MODE_CONFIG),
         op(Ostrel_GetChannelModeConfigInfo),
         "r179 r103",
         op(Ostrel_SaveChannelModeConfigInfo),
         "w103",
         {179}},
        {"LocalSearch", sizeof(LocalDeviceList), op(Ostrel_SearchLocalDeviceList, SEARCH_PRIVATE), "r129"},
        {"Search", sizeof(SDK_NetDevList), op(Ostrel_SearchDeviceList, SEARCH_ALL), "r65536",
         op(Ostrel_ModifyDeviceCommNetInfo), "w161"},
        {"Disks", sizeof(STORAGEDEVICEINFO_CONFIG), op(Ostrel_GetDiskInfo), "r34", op(Ostrel_SetDiskCtlInfo), "w29"},
        {"General",
         sizeof(GENERAL_CONFIG_INFO),
         op(Ostrel_GetGeneralConfigInfo),
         "r48/0 r64/0 r18 r165",
         op(Ostrel_SaveGeneralConfigInfo),
         "w45 w18 w165",
         {48, 64}},
        {"Network",
         sizeof(NET_CONFIG_INFO),
         op(Ostrel_GetNetCommonConfigInfo),
         "r20 r37 r43 r181 r108 r107 r81",
         op(Ostrel_SaveNetCommonConfigInfo),
         "w37 w43 w20 r108 w107 w181",
         {108}},
        {"AllServices",
         sizeof(NET_SERVICE_INFO),
         op(Ostrel_GetNetServiceConfigInfo, NetService::All),
         "r36 r15 r38 r39 r40 r41 r42 r57 r59 r60 r65 r44 r37 r66 r69 r81 r75 r76 r104 r110 r122 r126 r137 r138 r160 "
         "r143 r158 r159 r163 r231",
         op(Ostrel_SaveNetServiceConfigInfo, NetService::All),
         "",
         {36, 15, 38, 39,  40,  41,  42,  57,  59,  60,  65,  44,  37,  66, 69,
          81, 75, 76, 104, 110, 122, 126, 137, 138, 160, 143, 158, 159, 163}},
        {"Wifi", sizeof(tagHalden_NetWifiConfig), op(Ostrel_GetNetServiceConfigInfo, NetService::Wifi), "r37 r66",
         op(Ostrel_SaveNetServiceConfigInfo, NetService::Wifi)},
        {"Push",
         sizeof(tagHalden_NetPMSConfig),
         op(Ostrel_GetNetServiceConfigInfo, NetService::PMS),
         "r138 r160",
         {},
         "",
         {160}},
        {"Vpn", sizeof(tagHalden_NetVPNConfig), op(Ostrel_GetNetServiceConfigInfo, NetService::VPN), "r126"},
        {"Keyboard", sizeof(tagHalden_NetKeyBoardConfig), op(Ostrel_GetNetServiceConfigInfo, NetService::Keyboard),
         "r136 r135"},
        {"Email", sizeof(tagHalden_NetEmailConfig), op(Ostrel_GetNetServiceConfigInfo, NetService::Email), "r39",
         op(Ostrel_SaveNetServiceConfigInfo, NetService::EmailTest), "w134"},
        {"WifiScan", sizeof(SDK_NetWifiDeviceAll), op(Ostrel_SearchWifiDevices), "r67"},
        {"Ptz",
         sizeof(PTZ_CONFIG_INFO),
         op(Ostrel_GetPTZConfigInfo),
         "r175 r11/0 r21 r85",
         op(Ostrel_SavePTZConfigInfo),
         "w21/0 w21/1 w85 w175",
         {175, 11}},
        {"Uart", sizeof(UART_CONFIG_INFO), op(Ostrel_GetUartConfigInfo), "r22", op(Ostrel_SaveUartConfigInfo), "w22"},
        {"Defaults", sizeof(RESUME_DEFAULT_INFO), op(Ostrel_GetDefaultSetInfo), "", op(Ostrel_ResumeDefault), "w33"},
        {"Accounts", sizeof(_USER_MANAGE_INFO), op(Ostrel_GetUserManagerConfigInfo), "r1 r187", {}, "", {187}},
        {"AutoMaintain", sizeof(AUTOMAINTAIN_CONFIG), op(Ostrel_GetAutoMaintainConfigInfo), "r32 r233",
         op(Ostrel_SaveAutoMaintainConfigInfo), "w32 w233"},
        {"Export", sizeof(DEVICEIMPORTANDEXPORT_CONFIG), op(Ostrel_GetExportConfigInfo), "r51",
         op(Ostrel_SaveImportConfigInfo), "w52"},
        {"Upgrade", sizeof(UPGRADE_CONFIG), op(Ostrel_GetUpgradeConfigInfo), "r192", {}, "", {192}},
        {"Version", sizeof(SYSTEM_VIRSION_INFO), op(Ostrel_GetSystemVirsionInfo), "r114 r80", {}, "", {80}},
        {"Log", sizeof(SDK_LogList), getLog, "r35"},
    };
}

// googletest builds a new fixture for each test and row, so each starts with a fresh device that
// has no login yet and with a zeroed record.
class EveryItem : public testing::TestWithParam<Item> {
protected:
    // Requests, and a block that recorders are sent without ever being asked for it, have nothing to compare with.
    void expectNothingChanged() const
    {
        // No row reads these blocks, so the device still holds its initial noise for them and
        // nearly any write counts as a change. A new row that writes a block without reading it
        // needs its number here, unless the device is set up with the very content that gets
        // written.
        const std::set<int> writeOnly = {29, 33, 45, 52, 117, 134, 161};
        // Works on the calls noted so far, so it has to run before `takeTrace()`, which empties
        // the list. Reads pass, since `changed` is set for writes alone.
        for (const RecordingDevice::Call& call : device.calls)
            EXPECT_TRUE(!call.changed || writeOnly.count(call.block)) << "changed block " << call.block;
    }

    int get() { return item.get(record.data(), device.id()); }
    // Without a save the result is 1 and no call is made, which agrees with the empty `writes` of
    // such a row and lets the tests treat all rows alike.
    int save() { return item.save ? item.save(record.data(), device.id()) : 1; }

    // Must stay declared ahead of `record`: members are initialised in the order of declaration,
    // and the buffer takes its length from the item.
    const Item& item = GetParam();
    std::vector<char> record = std::vector<char>(item.size);
    RecordingDevice device;
};

// The plain round trip: what was read goes back untouched, so each write must carry the bytes that
// the device already holds, apart from the blocks that are only written.
TEST_P(EveryItem, ReadsItsBlocksAndWritesThemBackUnchanged)
{
    EXPECT_EQ(get(), -1) << "before the login";
    device.login();
    // A null record is refused even with a valid login. The trace compared below starts at the
    // login, so it also proves that this refusal reached no block.
    EXPECT_EQ(item.get(nullptr, device.id()), -1);

    EXPECT_EQ(get(), 1);
    // Taking the trace empties it, so that the one compared after the save holds writes alone.
    EXPECT_EQ(device.takeTrace(), item.reads);
    EXPECT_EQ(save(), 1);
    expectNothingChanged();
    EXPECT_EQ(device.takeTrace(), item.writes);
}

// Runs get and save again and again, with a later call failing each time, until a round has fewer
// calls than the index. For AlarmOut, round 0 fails "r28", round 1 fails "w28", and round 2 sees
// both succeed and ends the loop.
TEST_P(EveryItem, ReportsEachFailedCallOrKeepsItsBlockOutOfTheSave)
{
    for (device.failingCall = 0;; ++device.failingCall) {
        // The index is put aside during the login, since -1 matches no call. `login()` empties the
        // list afterwards, so index 0 is the first call of the get. Restoring the index is also
        // what lets the loop's increment go on from it.
        const int failing = std::exchange(device.failingCall, -1);
        device.login();
        device.failingCall = failing;
        // Wipes what the previous round read; otherwise an old value could hide that a block was
        // not filled this time.
        std::fill(record.begin(), record.end(), '\0');

        int result = get();
        // A save follows only a successful get, and its result then replaces that of the get. A
        // get that fails is therefore judged by its own error.
        if (result > 0)
            result = save();
        // Checked after the round because the number of calls is known only then. With the index
        // beyond the last call nothing failed, and there is no entry to look at.
        if (failing >= static_cast<int>(device.calls.size()))
            break;

        const RecordingDevice::Call failed = device.calls[failing];
        SCOPED_TRACE("failing block " + std::to_string(failed.block));
        // The device's own error must come through unchanged, unless a dispensable block failed
        // while being read. For Record, a failed read of 167 still gives 1, while one of 124 gives
        // -10009.
        EXPECT_EQ(result, !failed.writes && item.dispensable.count(failed.block) ? 1 : RecordingDevice::kFailure);
        // A failed read leaves rubbish in the buffer. Had the save sent that block all the same,
        // the bytes would differ from the device's and show up as a change.
        expectNothingChanged();
    }
}

// The login itself still succeeds, as `login()` expects; it is the get and the save that must
// refuse, and before they touch a block.
TEST_P(EveryItem, RefusesADeviceWithImpossibleCounts)
{
    using Info = SDK_DeviceSystemInfo;
    // Pointers to members let one loop spoil the four counts in turn, with the other three left
    // valid.
    for (const auto count :
         {&Info::analogChannelCount, &Info::digitalChannelCount, &Info::alarmInCount, &Info::alarmOutCount}) {
        for (const int absurd : {-1, 129, std::numeric_limits<int>::max()}) {
            // Changes the block that the device holds, then logs in anew so that nothing from an
            // earlier login can answer. The old value is put back below, which keeps the cases
            // independent.
            const int before = std::exchange(device.info().*count, absurd);
            device.login();
            EXPECT_LT(get(), 0);
            // The save is tried although the get failed, so it has to refuse by itself and cannot
            // rely on a get before it.
            EXPECT_TRUE(!item.save || save() < 0);
            EXPECT_EQ(device.takeTrace(), "");
            device.info().*count = before;
        }
    }
}

// The empty prefix and the generator give names such as
// `EveryItem.RefusesADeviceWithImpossibleCounts/Camera`, by which a single row can be filtered. A
// new row gets all three tests without further code.
INSTANTIATE_TEST_SUITE_P(, EveryItem, testing::ValuesIn(allItems()), [](const auto& info) { return info.param.name; });

} // namespace
