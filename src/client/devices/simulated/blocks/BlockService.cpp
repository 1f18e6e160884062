#include "BlockService.h"

#include "Abilities.h"
#include "Conversions.h"
#include "Disks.h"
#include "Encoder.h"
#include "Sources.h"
#include "devices/simulated/Lan.h"

namespace halden::sim {

namespace {

template <class Block>
Result<std::size_t> answer(const Block& block, char* buffer, std::size_t size)
{
    if (size < sizeof block)
        return Error::InvalidParam;
    std::memcpy(buffer, &block, sizeof block);
    return sizeof block;
}

bool meansAll(int channel)
{
    return channel == DeviceBlock::kWholeDevice || channel == DeviceBlock::kAllChannels;
}

bool isAcceptable(DeviceBlock::Id id, const char* entry, std::size_t size)
{
    if (id == DeviceBlock::ChannelNames)
        return std::memchr(entry, '\0', size) != nullptr;
    return id != DeviceBlock::Record || reinterpret_cast<const CHANNEL_RECORD_CONFIG*>(entry)->recordMinutes > 0;
}

// An output is on while it is switched by hand.
std::array<AlarmOutEntry, kConfigChannels> alarmOutputs(const Settings& settings)
{
    constexpr int kManual = 1;
    auto outputs = settings.get<std::array<AlarmOutEntry, kConfigChannels>>(DeviceBlock::AlarmOut);
    for (AlarmOutEntry& output : outputs)
        output.status = output.mode == kManual;
    return outputs;
}

// The simulated world has a mail server under any name, which takes what has a recipient.
Status sendTestMail(const tagHalden_NetEmailConfig& mail)
{
    const bool deliverable = mail.serverName[0] != '\0' && mail.port > 0 && stringOf(mail.recipient).contains('@');
    return deliverable ? Status() : Error::ConnectFailed;
}

} // namespace

BlockService::BlockService(Settings& settings, Accounts& accounts, QString user)
    : m_settings(settings)
    , m_accounts(accounts)
    , m_user(std::move(user))
{
}

Result<std::size_t> BlockService::read(BlockAddress address, char* buffer, std::size_t size) const
{
    switch (address.id) {
    case DeviceBlock::Accounts:
        if (size != sizeof(_USER_MANAGE_INFO))
            return Error::InvalidParam;
        m_accounts.describe(m_user, *reinterpret_cast<_USER_MANAGE_INFO*>(buffer));
        return size;
    case DeviceBlock::General:
        return answer(general(), buffer, size);
    case DeviceBlock::SimpleEncode:
        return answer(simpleEncoding(), buffer, size);
    case DeviceBlock::AlarmOut:
        return answer(alarmOutputs(m_settings), buffer, size);
    case DeviceBlock::Storage:
        return answer(disks::state(m_settings), buffer, size);
    case DeviceBlock::RemoteAbility:
    case DeviceBlock::RemoteEncode:
        return readSourceEncoding(address, buffer, size);
    case DeviceBlock::Export:
        return readExport(buffer, size);
    case DeviceBlock::SearchPrivate:
    case DeviceBlock::SearchOnvif:
    case DeviceBlock::SearchMac:
    case DeviceBlock::SearchAll:
        return may("DigitalManager") ? sources::search(m_settings, address.id, buffer, size) : Error::NoRight;
    }
    const BlockKind* kind = findBlockKind(address.id);
    return kind ? readKept(*kind, address.channel, buffer, size) : Error::NotSupported;
}

Result<std::size_t> BlockService::readKept(const BlockKind& kind, int channel, char* buffer, std::size_t size) const
{
    if (kind.group.holdsSecrets && !may(kind.group.right))
        return Error::NoRight;
    const int count = m_settings.entryCount(kind);
    if (kind.shape != BlockKind::Table) {
        const int index = kind.shape == BlockKind::Single ? 0 : channel;
        if (size != kind.entrySize || index < 0 || index >= count)
            return Error::InvalidParam;
        m_settings.read(kind, index, buffer);
        return size;
    }

    if (size != kind.entrySize * kConfigChannels)
        return Error::InvalidParam;
    std::memset(buffer, 0, size);
    for (int index = 0; index < count; ++index)
        m_settings.read(kind, index, buffer + index * kind.entrySize);
    return size;
}

GENERAL_BLOCK BlockService::general() const
{
    auto block = m_settings.get<GENERAL_BLOCK>(DeviceBlock::General);
    block.clock = toDeviceTime(unit().now());
    return block;
}

SIMPLE_ENCODE_ALL BlockService::simpleEncoding() const
{
    SIMPLE_ENCODE_ALL all{};
    for (int channel = 0; channel < m_settings.analogChannels(); ++channel)
        all.channels[channel] = records::simpleView(m_settings.get<SDK_CONFIG_ENCODE>(DeviceBlock::Encode, channel));
    return all;
}

Result<std::size_t> BlockService::readSourceEncoding(BlockAddress address, char* buffer, std::size_t size) const
{
    if (address.channel < 0 || address.channel >= m_settings.digitalChannels())
        return Error::InvalidParam;
    const sources::Source source = sources::resolve(m_settings, address.channel);
    if (!source.isConnected())
        return Error::Offline;
    if (m_settings.get<tagHalden_NetDecorderChannelV3>(DeviceBlock::DigitalChannels, address.channel).ConnectMode
        != CONNECT_SINGLE_LINK)
        return Error::NotSupported;

    if (address.id == DeviceBlock::RemoteAbility) {
        REMOTE_ENCODE_ABILITY remote{};
        remote.valid = true;
        remote.channelCount = source.remoteChannel + 1;
        remote.videoStandard = general().videoStandard;
        encoder::ability(m_settings, remote.ability);
        return answer(remote, buffer, size);
    }
    const int channel = m_settings.analogChannels() + address.channel;
    SIMPLE_ENCODE_ALL all{};
    all.channels[source.remoteChannel] =
        records::simpleView(m_settings.get<SDK_CONFIG_ENCODE>(DeviceBlock::Encode, channel));
    return answer(all, buffer, size);
}

Result<std::size_t> BlockService::readExport(char* buffer, std::size_t size) const
{
    if (!may("ImExport"))
        return Error::NoRight;
    const QByteArray image = m_settings.exportImage();
    const auto length = static_cast<std::size_t>(image.size());
    if (length > size)
        return Error::Failed;
    std::memcpy(buffer, image.constData(), length);
    return length;
}

template <class Request, class Work>
Status BlockService::act(const char* right, Bytes bytes, Work work)
{
    if (!may(right))
        return Error::NoRight;
    const auto* request = bytes.as<Request>();
    return request ? work(*request) : Error::InvalidParam;
}

template <class Request>
Status BlockService::changeAccounts(Bytes bytes, Status (Accounts::*change)(const Request&))
{
    const auto* request = bytes.as<Request>();
    if (!request)
        return Error::InvalidParam;
    bool allowed = may("Account");
    if constexpr (std::is_same_v<Request, _CONF_MODIFY_PSW>)
        allowed |= stringOf(request->UserName) == m_user;
    const Status status = allowed ? (m_accounts.*change)(*request) : Error::NoRight;
    if (status)
        unit().note(logged::kConfigSaved, m_user, "Accounts");
    return status;
}

Status BlockService::write(BlockAddress address, const char* data, std::size_t size)
{
    const Bytes bytes{data, size};
    const int channel = address.channel;
    switch (address.id) {
    case DeviceBlock::AddUser:
        return changeAccounts(bytes, &Accounts::addUser);
    case DeviceBlock::ModifyUser:
        return changeAccounts(bytes, &Accounts::modifyUser);
    case DeviceBlock::DeleteUser:
        return changeAccounts(bytes, &Accounts::deleteUser);
    case DeviceBlock::AddGroup:
        return changeAccounts(bytes, &Accounts::addGroup);
    case DeviceBlock::ModifyGroup:
        return changeAccounts(bytes, &Accounts::modifyGroup);
    case DeviceBlock::DeleteGroup:
        return changeAccounts(bytes, &Accounts::deleteGroup);
    case DeviceBlock::ModifyPassword:
        return changeAccounts(bytes, &Accounts::changePassword);

    case DeviceBlock::Clock:
        return act<DEVICE_TIME>("GeneralConfig", bytes, [&](auto& time) { return setClock(time); });
    case DeviceBlock::General:
        return act<GENERAL_BLOCK>("GeneralConfig", bytes, [&](auto& block) { return setGeneral(block); });
    case DeviceBlock::NetCommon:
        return act<SDK_CONFIG_NET_COMMON>("NetConfig", bytes, [&](auto& block) { return setNetwork(block); });
    case DeviceBlock::EmailTest:
        return act<tagHalden_NetEmailConfig>("NetConfig", bytes, sendTestMail);
    case DeviceBlock::Encode:
        return act<SDK_CONFIG_ENCODE>("EncodeConfig", bytes,
                                      [&](auto& entry) { return setLocalEncoding(channel, entry); });
    case DeviceBlock::SimpleEncode:
        return act<SIMPLE_ENCODE>("EncodeConfig", bytes, [&](auto& entry) { return setLocalEncoding(channel, entry); });
    case DeviceBlock::RemoteEncode:
        return setSourceEncoding(channel, bytes);
    case DeviceBlock::ChannelModes:
        return act<CHANNEL_MODE_LIST>("DigitalManager", bytes,
                                      [&](auto& list) { return setChannelMode(list.CurrentMode); });
    case DeviceBlock::RemoteAddress:
        return act<SDK_IPSetCfg>("DigitalManager", bytes,
                                 [&](auto& request) { return sources::readdress(m_settings, request); });
    case DeviceBlock::DiskControl:
        return act<DISK_CONTROL>("StorageManager", bytes,
                                 [&](auto& request) { return disks::control(m_settings, request, m_user); });
    case DeviceBlock::Storage:
        return Error::NotSupported;
    case DeviceBlock::RestoreDefaults:
        return act<RESUME_SELECTION>("DefaultConfig", bytes,
                                     [&](auto& selection) { return restoreDefaults(selection); });
    case DeviceBlock::Import:
        return import(bytes);
    case DeviceBlock::ClearLog:
        if (!may("DelLog"))
            return Error::NoRight;
        unit().log().clear();
        unit().note(logged::kLogCleared, m_user);
        return {};
    case DeviceBlock::Reboot:
        if (!may("ShutDown"))
            return Error::NoRight;
        unit().reboot(m_user);
        return {};
    }

    const BlockKind* kind = findBlockKind(address.id);
    if (!kind || !kind->group.right)
        return Error::NotSupported;
    return may(kind->group.right) ? writeKept(*kind, channel, bytes) : Error::NoRight;
}

Status BlockService::writeKept(const BlockKind& kind, int channel, Bytes bytes)
{
    const int count = m_settings.entryCount(kind);
    const bool whole = kind.shape == BlockKind::Table && bytes.size == kind.entrySize * kConfigChannels;
    const bool toAll = whole || kind.shape == BlockKind::Single || meansAll(channel);
    if ((!whole && bytes.size != kind.entrySize) || (!toAll && (channel < 0 || channel >= count)))
        return Error::InvalidParam;

    const int first = toAll ? 0 : channel;
    const int end = toAll ? count : channel + 1;
    const auto entry = [&](int index) { return bytes.data + (whole ? index * kind.entrySize : 0); };
    for (int index = first; index < end; ++index) {
        if (!isAcceptable(kind.id, entry(index), kind.entrySize))
            return Error::ValueRefused; // the pages have a text for it: a name too long, a recording of no length
    }

    bool changed = false;
    for (int index = first; index < end; ++index)
        changed |= m_settings.write(kind, index, entry(index));
    if (changed) {
        m_settings.save();
        unit().note(logged::kConfigSaved, m_user, kind.name);
    }
    return {};
}

template <class Block>
Status BlockService::keep(DeviceBlock::Id id, const Block& block, int channel)
{
    return writeKept(*findBlockKind(id), channel, {reinterpret_cast<const char*>(&block), sizeof block});
}

// The frames of a stream can carry only these years.
Status BlockService::setClock(const DEVICE_TIME& time)
{
    const QDateTime wanted = fromDeviceTime(time);
    if (!wanted.isValid() || time.year < 2000 || time.year > 2063)
        return Error::InvalidParam;
    unit().setClock(wanted.toSecsSinceEpoch(), m_user);
    return {};
}

Status BlockService::setGeneral(GENERAL_BLOCK block)
{
    const GENERAL_BLOCK before = general();
    block.clock = {};
    const Status kept = keep(DeviceBlock::General, block);
    const bool restarts = block.videoStandard != before.videoStandard || block.language != before.language;
    return kept && restarts ? Error::RebootNeeded : kept;
}

// A new address waits for the next boot, so that the rest of the save still reaches the device.
Status BlockService::setNetwork(const SDK_CONFIG_NET_COMMON& wanted)
{
    const NetworkSettings next = addressesOf(wanted);
    const Unit* holder = unit().lan().holderOf(next.address);
    if (wanted.HostIP == 0 || next.port < 1 || next.port > 65535 || (holder && holder != &unit()))
        return Error::InvalidParam;

    SDK_CONFIG_NET_COMMON block = wanted;
    setString(block.MAC, m_settings.profile().identity.mac);
    const Status kept = keep(DeviceBlock::NetCommon, block);
    SDK_CONFIG_NET_COMMON inForce = block;
    setAddresses(inForce, unit().network());
    return kept && std::memcmp(&inForce, &block, sizeof block) != 0 ? Error::RebootNeeded : kept;
}

Status BlockService::setChannelMode(int mode)
{
    CHANNEL_MODE_LIST list{};
    abilities::channelModes(m_settings, list);
    if (mode < 0 || mode >= list.ModeNum)
        return Error::InvalidParam;
    list.CurrentMode = mode;
    const Status kept = keep(DeviceBlock::ChannelModes, list);
    const std::pair inForce(m_settings.analogChannels(), m_settings.digitalChannels());
    return kept && abilities::channelCounts(m_settings.profile(), mode) != inForce ? Error::RebootNeeded : kept;
}

Status BlockService::setEncoding(int channel, const SDK_CONFIG_ENCODE& entry)
{
    return encoder::canEncode(records::simpleView(entry)) ? keep(DeviceBlock::Encode, entry, channel)
                                                          : Error::InvalidParam;
}

Status BlockService::setEncoding(int channel, const SIMPLE_ENCODE& formats)
{
    auto entry = m_settings.get<SDK_CONFIG_ENCODE>(DeviceBlock::Encode, channel);
    records::applySimple(formats, entry);
    return setEncoding(channel, entry);
}

template <class Formats>
Status BlockService::setLocalEncoding(int channel, const Formats& formats)
{
    Status status = Error::InvalidParam;
    for (int local = 0; local < m_settings.analogChannels(); ++local) {
        if (local == channel || meansAll(channel))
            status = setEncoding(local, formats);
    }
    return status;
}

// The block comes with an excess length, which says nothing that the recorder does not know.
Status BlockService::setSourceEncoding(int digitalIndex, Bytes bytes)
{
    bytes.size = std::min(bytes.size, sizeof(SIMPLE_ENCODE_ALL));
    return act<SIMPLE_ENCODE_ALL>("EncodeConfig", bytes, [&](const SIMPLE_ENCODE_ALL& all) -> Status {
        if (digitalIndex < 0 || digitalIndex >= m_settings.digitalChannels())
            return Error::InvalidParam;
        const sources::Source source = sources::resolve(m_settings, digitalIndex);
        if (!source.isConnected())
            return Error::Offline;
        return setEncoding(m_settings.analogChannels() + digitalIndex, all.channels[source.remoteChannel]);
    });
}

Status BlockService::restoreDefaults(const RESUME_SELECTION& selection)
{
    if (selection.userManager && !may("Account"))
        return Error::NoRight;
    if (selection.userManager)
        m_accounts.restore();
    m_settings.restore(selection);
    m_settings.save();
    unit().note(logged::kConfigSaved, m_user, "Defaults");
    if (!selection.netCommonConfig)
        return {};

    auto network = m_settings.get<SDK_CONFIG_NET_COMMON>(DeviceBlock::NetCommon);
    setAddresses(network, m_settings.profile().network);
    return setNetwork(network);
}

Status BlockService::import(Bytes bytes)
{
    if (!may("ImExport"))
        return Error::NoRight;
    if (!m_settings.import(QByteArray(bytes.data, static_cast<int>(bytes.size))))
        return Error::InvalidParam;
    m_settings.save();
    unit().note(logged::kConfigSaved, m_user, "Import");
    return Error::RebootNeeded;
}

} // namespace halden::sim
