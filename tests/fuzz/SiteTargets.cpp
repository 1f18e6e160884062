// What reaches a device's configuration: the site file of simulated devices, a configuration file imported into a
// device, and the configuration module, given blocks by a device that fails, answers short or sends anything.
#include "Bytes.h"
#include "Promises.h"
#include "Targets.h"

#include "Ostrel.h"
#include "devices/simulated/Lan.h"
#include "devices/simulated/SiteFile.h"
#include "devices/simulated/StateFolder.h"
#include "devices/simulated/Unit.h"
#include "devices/simulated/blocks/Catalog.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <type_traits>

using namespace halden;

namespace fuzz {

namespace {

// The folder is made once and kept until the program ends, and a name is truncated on each use. A
// path therefore holds the bytes of the latest call, and has to be read before its name is used
// again.
QString fileHolding(const QByteArray& bytes, const QString& name)
{
    static const QTemporaryDir folder;
    QFile file(folder.filePath(name));
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    return file.fileName();
}

// The recorder section has to come first, because Recorder takes the first profile read from this
// text.
const QByteArray kSite = "; A recorder, a recorder of cameras and a camera.\n"
                         "[recorder]\nkind = hybrid\nname = Head office\naddress = 127.0.0.10\nstored = true\n"
                         "analog = 4\ndigital = 6\noffline_channels = 10\ndisks = 2000, 1000\n"
                         "online_version = V4.03.R02\nalarms = motion:1, input:2\n\n"
                         "[nvr]\nkind = nvr\nname = Depot\naddress = 127.0.0.11\ndigital = 6\n"
                         "scenes = containers, crossing\nmain = h265 1024x576 12\ncount = 3\n\n"
                         "[dome]\nkind = camera\nname = Mast camera\naddress = 127.0.0.12\nscenes = mast\n"
                         "online = false\n";

// A recorder of its own, in a folder of its own, as if it had just left the factory.
struct Recorder {
    Recorder()
        : unit(profile, lan, state)
    {
    }

    // The buffer's size is the room offered to the unit, and the value returned is the length it
    // reports. Both this and write act as the profile's administrator.
    Result<std::size_t> read(int id, int channel, QByteArray& buffer)
    {
        return unit.configuration().readBlock(profile.administrator.user, {id, channel}, buffer.data(),
                                              std::size_t(buffer.size()));
    }
    Status write(int id, int channel, const QByteArray& bytes)
    {
        return unit.configuration().writeBlock(profile.administrator.user, {id, channel}, bytes.constData(),
                                               std::size_t(bytes.size()));
    }
    QByteArray exported()
    {
        QByteArray buffer(kConfigBytes, '\0');
        const Result<std::size_t> length = read(DeviceBlock::Export, -1, buffer);
        require(bool(length));
        return buffer.left(static_cast<int>(*length));
    }

    static constexpr int kConfigBytes = 65536;
    QTemporaryDir folder;
    sim::StateFolder state{folder.path()};
    sim::Lan lan{state};
    // Copied out of the file's profiles, so a second Recorder can rewrite recorder.ini while the
    // first is still in use, as import does.
    const sim::Profile profile = sim::readSiteFile(fileHolding(kSite, "recorder.ini")).front();
    // Built from profile, lan and state, so it has to stay below them: members are initialised in
    // the order of declaration, whatever the constructor lists, and destroyed in reverse, which
    // leaves the folder until last.
    sim::Unit unit;
};

} // namespace

// Bytes that yield no profile at all pass. For each profile that comes out, channels 0 to 3 are
// looked up whatever it describes: the second seed lists two channel names, so 2 and 3 lie beyond
// its list.
void site(vidro::ByteView input)
{
    for (const sim::Profile& profile : sim::readSiteFile(fileHolding(bytesOf(input), "site.ini"))) {
        require(!profile.identity.serial.isEmpty());
        for (int channel = 0; channel < 4; ++channel) {
            profile.viewpoint(channel);
            profile.channelName(channel);
        }
    }
}

Seeds siteSeeds()
{
    return {bytesOf(kSite),
            bytesOf("[a]\nkind = camera\naddress = 10.1.1.1\ncount = 2\nfailures = login:-11300, ptz:-1\n"
                    "delay = 20\nboot = 5\nbuilt = 2019-02-03\nviewpoints = 0, 0, 1\nchannel_names = A, B\n"),
            // More devices than a site may have.
            bytesOf("[a]\nkind = nvr\naddress = 10.1.0.1\ncount = 100000\n[b]\nkind = camera\naddress = 10.2.0.1\n"
                    "count = 100000\n")};
}

// The first byte says whether the rest is the file, or what the file packs: that is compressed here, so that the
// fuzzer gets past the checksum.
void import(vidro::ByteView input)
{
    if (input.empty())
        return;
    const QByteArray file = input[0] % 2 == 0 ? bytesOf(input.from(1)) : qCompress(bytesOf(input.from(1)));
    Recorder recorder;
    (void)recorder.write(DeviceBlock::Import, -1, file);
    // The write above may refuse the file, which is no failure, so the blocks are read whichever
    // way it went. findBlockKind gives null for an id without a block, and refused reads are
    // ignored.
    for (int id = 0; id < 200; ++id) {
        if (const sim::BlockKind* kind = sim::findBlockKind(id)) {
            QByteArray entry(static_cast<int>(kind->entrySize), '\0');
            for (const int channel : {-1, 0, 1})
                (void)recorder.read(id, channel, entry);
        }
    }
    // What was imported is exported again unchanged.
    const QByteArray image = recorder.exported();
    // This recorder has seen none of the input, so an equal export at the end means that the image
    // alone carried the state across.
    Recorder another;
    const Status imported = another.write(DeviceBlock::Import, -1, image);
    // An import that asks for a reboot counts as accepted too, and the export must match without
    // one.
    require(imported || imported.error() == Error::RebootNeeded);
    require(another.exported() == image);
}

Seeds importSeeds()
{
    Recorder recorder;
    std::vector<QByteArray> files{recorder.exported()};
    // A few entries changed, as an operator would.
    for (int id = 0; id < 200; ++id) {
        const sim::BlockKind* kind = sim::findBlockKind(id);
        if (!kind || !kind->group.right || kind->shape != sim::BlockKind::Single || kind->entrySize > 4096)
            continue;
        QByteArray entry(static_cast<int>(kind->entrySize), '\0');
        if (recorder.read(id, -1, entry)) {
            // Flipping the lowest bit always gives a value other than the one read: 0 becomes 1,
            // and 1 becomes 0.
            entry[0] = char(entry[0] ^ 1);
            (void)recorder.write(id, -1, entry);
        }
    }
    files.push_back(recorder.exported());
    Seeds seeds;
    for (const QByteArray& file : files) {
        // import uses the file unchanged after an even first byte and compresses it after an odd
        // one. The same export thus reaches it both ways, and changes to the unpacked form still
        // arrive with a valid checksum.
        seeds.push_back(bytesOf('\0' + file));
        seeds.push_back(bytesOf('\1' + qUncompress(file)));
    }
    return seeds;
}

namespace {

// A device whose every answer comes from the input: each call takes a byte that says how it goes, and a read then
// takes as many bytes as it fills.
class Device {
public:
    // The object's address is both its login and the user value that leads a callback back to it,
    // so a Device must stay where it was made until its destructor has run. unsigned long has to
    // be as wide as a pointer for this.
    explicit Device(vidro::ByteView input)
        : m_rest(input)
    {
        require(Ostrel_init(reinterpret_cast<void*>(&callback<false>), reinterpret_cast<void*>(&callback<true>), id(),
                            id()));
    }
    ~Device() { Ostrel_UnInit(id()); }

    unsigned long id() const { return reinterpret_cast<unsigned long>(this); }

private:
    static constexpr int kFailure = -10009;

    // Once the input is used up this gives 0, which callback takes as a failure, so later calls
    // fail without needing more input.
    std::uint8_t next()
    {
        if (m_rest.empty())
            return 0;
        const std::uint8_t byte = m_rest[0];
        m_rest = m_rest.from(1);
        return byte;
    }

    template <bool Writes>
    static int callback(unsigned long, unsigned long, char* buffer, long size, unsigned long user,
                        unsigned long* length)
    {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the callback's convention
        auto& device = *reinterpret_cast<Device*>(user);
        // The whole buffer is touched before anything is filled in, so a size larger than the
        // caller's memory shows even on a call that then fails.
        require(size >= 0);
        touch(buffer, size);
        const std::uint8_t how = device.next();
        // The remainder by 8 picks the course: 0 fails, 1 is a short read or a write that returns
        // 0, and 2 to 7 succeed. So 0x10 fails and 0x02 gives a whole answer.
        if (how % 8 == 0)
            return kFailure;
        if (Writes)
            return how % 8 == 1 ? 0 : 1;
        // A short answer fills a part, as a device that knows an older layout would.
        const std::size_t filled = how % 8 == 1 ? std::size_t(size) * device.next() / 256 : std::size_t(size);
        // The input may hold fewer bytes than the answer claims. With a size of 100, a share byte
        // of 128 and 20 bytes left after it, filled is 50: 20 bytes are copied, the other 80 are
        // zeroed, and length says 50.
        const std::size_t given = std::min(filled, device.m_rest.size());
        std::copy_n(device.m_rest.begin(), given, buffer);
        std::fill(buffer + given, buffer + size, '\0');
        device.m_rest = device.m_rest.from(given);
        if (length)
            *length = filled;
        return 1;
    }

    // A view, so the input has to outlive the Device.
    vidro::ByteView m_rest;
};

// A record as a page has it before reading: all zeros. Some are megabytes, which a sanitizer makes costly to allocate
// and free, so each kind is allocated once and zeroed again for every use. One use ends before the next begins.
template <class Record>
Record* fresh()
{
    // Zeroing with memset and handing the record out as new is valid only for types like these.
    static_assert(std::is_trivially_default_constructible_v<Record> && std::is_trivially_copyable_v<Record>);
    static const auto record = std::make_unique<Record>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof(Record));
    return record.get();
}

// Reads a record and saves it back, as a configuration page does.
template <class Record>
void roundTrip(int (*get)(Record*, unsigned long), int (*save)(Record*, unsigned long), unsigned long login)
{
    // A negative result from get means that there is nothing to save. A null save marks a record
    // that is only read.
    Record* const record = fresh<Record>();
    if (get(record, login) >= 0 && save)
        save(record, login);
}

template <class Record>
void roundTrip(int (*get)(Record*, int, unsigned long), int (*save)(Record*, int, unsigned long), unsigned long login)
{
    // fresh zeroes the shared record again for each channel, so nothing read for one is saved for
    // the next.
    for (const int channel : {0, 1, 40}) {
        Record* const record = fresh<Record>();
        if (get(record, channel, login) >= 0 && save)
            save(record, channel, login);
    }
}

} // namespace

void configuration(vidro::ByteView input)
{
    // The calls below draw on one input in turn, so their order belongs to its meaning: a call
    // added or moved changes what the kept inputs make of those that follow.
    const Device device(input);
    const unsigned long login = device.id();
    roundTrip<SDK_SystemFunction>(Ostrel_GetSystemFunction, nullptr, login);
    roundTrip<NET_SERVER_ABILITY>(Ostrel_GetNetServerAbility, nullptr, login);
    roundTrip(Ostrel_GetRecordConfigInfo, Ostrel_SaveRecordConfigInfo, login);
    roundTrip(Ostrel_GetSnapshotConfigInfo, Ostrel_SaveSnapshotConfigInfo, login);
    roundTrip(Ostrel_GetDiskInfo, Ostrel_SetDiskCtlInfo, login);
    roundTrip(Ostrel_GetMotionAlarmConfigInfo, Ostrel_SaveMotionAlarmConfigInfo, login);
    roundTrip(Ostrel_GetShelterAlarmConfigInfo, Ostrel_SaveShelterAlarmConfigInfo, login);
    roundTrip(Ostrel_GetVideoLossAlarmConfigInfo, Ostrel_SaveVideoLossAlarmConfigInfo, login);
    roundTrip(Ostrel_GetVideoAnalyseAlarmConfigInfo, Ostrel_SaveVideoAnalyseAlarmConfigInfo, login);
    for (const short ipcOnly : {0, 1}) {
        auto* const inputs = fresh<ALARM_IN_CONFIG_INFO>();
        // Here -1 goes on to the save as well, unlike in roundTrip.
        if (Ostrel_GetAlarmInConfigInfo(inputs, ipcOnly, 0, login) >= -1)
            Ostrel_SaveAlarmInConfigInfo(inputs, ipcOnly, 0, login);
    }
    roundTrip(Ostrel_GetAlarmOutConfigInfo, Ostrel_SaveAlarmOutConfigInfo, login);
    roundTrip(Ostrel_GetAbnormalAlarmConfigInfo, Ostrel_SaveAbnormalAlarmConfigInfo, login);
    roundTrip(Ostrel_GetCameraParamInfo, Ostrel_SaveCameraParamInfo, login);
    roundTrip(Ostrel_GetDisplayConfigInfo, Ostrel_SaveDisplayConfigInfo, login);
    for (const int channel : {0, 1}) {
        auto* const encoding = fresh<ENCODE_CONFIG_INFO>();
        if (Ostrel_GetEncodeConfigInfo(encoding, channel, login) < 0)
            continue;
        // Declared outside the inner loop, so the second stream starts with what the calls for the
        // first left in the list, apart from the slot set anew.
        int rates[kBitRateListSize] = {};
        for (const int stream : {0, 1}) {
            rates[kBitRateListKeepCurrent] = stream;
            Ostrel_GetCodeStreamValue(encoding, channel, stream, rates, login);
            Ostrel_FrameChange(encoding, channel, SDK_VIDEO_FORMAT{}, stream, rates, login);
        }
        Ostrel_SaveEncodeConfigInfo(encoding, login);
    }
    roundTrip(Ostrel_GetDigChannelInfo, Ostrel_SaveDigChannelInfo, login);
    roundTrip<DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO>(Ostrel_GetDigRemoteChannelInfo, nullptr, login);
    roundTrip<SDK_ChannelNameConfigAll>(Ostrel_GetChannelName, nullptr, login);
    roundTrip<SDK_NetDecorderChnStatusAll>(Ostrel_GetDecorderChannelState, nullptr, login);
    roundTrip(Ostrel_GetChannelModeConfigInfo, Ostrel_SaveChannelModeConfigInfo, login);
    roundTrip(Ostrel_GetNetCommonConfigInfo, Ostrel_SaveNetCommonConfigInfo, login);
    {
        static std::vector<char> service(2 << 20); // reused, as the records are
        // Cleared once for an input, not for each service, so a get finds in the buffer what the
        // service before it left.
        std::fill(service.begin(), service.end(), '\0');
        for (const int index : {NetService::IPFilter, NetService::Email, NetService::Wifi, NetService::All,
                                NetService::DDNSTypes, NetService::PMSValue}) {
            if (Ostrel_GetNetServiceConfigInfo(service.data(), index, login) >= 0)
                Ostrel_SaveNetServiceConfigInfo(service.data(), index, login);
        }
    }
    roundTrip(Ostrel_GetGeneralConfigInfo, Ostrel_SaveGeneralConfigInfo, login);
    roundTrip(Ostrel_GetPTZConfigInfo, Ostrel_SavePTZConfigInfo, login);
    roundTrip(Ostrel_GetUartConfigInfo, Ostrel_SaveUartConfigInfo, login);
    {
        auto* const accounts = fresh<_USER_MANAGE_INFO>();
        if (Ostrel_GetUserManagerConfigInfo(accounts, login) >= 0) {
            Ostrel_AddUserInfo(_USER_INFO{}, login);
            Ostrel_ModifyPassword(_CONF_MODIFY_PSW{}, login);
            char name[] = "admin";
            Ostrel_DeleteUserInfo(name, login);
        }
    }
    roundTrip<SYSTEM_VIRSION_INFO>(Ostrel_GetSystemVirsionInfo, nullptr, login);
    roundTrip(Ostrel_GetDefaultSetInfo, Ostrel_ResumeDefault, login);
    roundTrip(Ostrel_GetAutoMaintainConfigInfo, Ostrel_SaveAutoMaintainConfigInfo, login);
    {
        auto* const transfer = fresh<DEVICEIMPORTANDEXPORT_CONFIG>();
        if (Ostrel_GetExportConfigInfo(transfer, login) >= 0)
            require(transfer->length <= sizeof transfer->configData);
        // Tried even when the export failed, with whatever the record then holds.
        Ostrel_SaveImportConfigInfo(transfer, login);
    }
    roundTrip<UPGRADE_CONFIG>(Ostrel_GetUpgradeConfigInfo, nullptr, login);
    {
        auto* const list = fresh<SDK_LogList>();
        Ostrel_GetLogInfo(SDK_LogSearchCondition{}, list, login);
    }
    Ostrel_Refresh(login);
    roundTrip(Ostrel_GetRecordConfigInfo, Ostrel_SaveRecordConfigInfo, login);
}

Seeds configurationSeeds()
{
    // Every answer whole and of zeros; every answer short; a device that fails every other call.
    Seeds seeds{vidro::Bytes(512, 0x02), vidro::Bytes(512, 0x01), vidro::Bytes(64, 0x00)};
    vidro::Bytes alternating;
    for (int call = 0; call < 200; ++call)
        alternating.push_back(call % 2 == 0 ? 0x10 : 0x02);
    seeds.push_back(alternating);
    return seeds;
}

} // namespace fuzz
