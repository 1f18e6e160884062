#include "Configuration.h"

#include "BlockService.h"
#include "Conversions.h"
#include "Encoder.h"
#include "Factory.h"
#include "Sources.h"
#include "devices/simulated/Unit.h"

namespace halden::sim {

namespace {

QString keyOf(Right right, int channel)
{
    switch (right) {
    case Right::Monitor:
        return Accounts::channelRight("Monitor", channel);
    case Right::Playback:
        return Accounts::channelRight("Replay", channel);
    case Right::Ptz:
        return "PTZControl";
    case Right::Talk:
        return "Talk_01";
    case Right::Log:
        return "QueryLog";
    case Right::SetTime:
        return "GeneralConfig";
    case Right::Reboot:
        return "ShutDown";
    case Right::Upgrade:
        return "SysUpgrade";
    case Right::Network:
        return "NetConfig";
    }
    return {};
}

// An entry that is still the factory's is armed round the clock.
template <class Entry>
bool isArmed(const Entry* entry, std::time_t time)
{
    if (!entry)
        return true;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(time);
    const std::pair minute(now.time().hour(), now.time().minute());
    const auto& today = entry->linkage.sheet.sections[now.date().dayOfWeek() % kScheduleDays];
    return entry->enable && std::any_of(std::begin(today), std::end(today), [&](const tagHalden_TimeSection& section) {
               return section.enable && minute >= std::pair(section.startHour, section.startMinute)
                      && minute < std::pair(section.endHour, section.endMinute);
           });
}

} // namespace

Configuration::Configuration(Unit& unit)
    : m_settings(unit)
    , m_accounts(unit)
{
}

Status Configuration::checkLogin(const Credentials& credentials)
{
    return m_accounts.checkLogin(credentials);
}

bool Configuration::permits(const QString& user, Right right, int channel) const
{
    return m_accounts.permits(user, keyOf(right, channel));
}

QString Configuration::channelName(int channel) const
{
    const auto* name = m_settings.changed<factory::ChannelName>(DeviceBlock::ChannelNames, channel);
    return name ? stringOf(name->text) : m_settings.profile().channelName(channel);
}

Overlay Configuration::overlay(int channel) const
{
    const auto* entry = m_settings.changed<CHANNEL_OVERLAY>(DeviceBlock::Overlay, channel);
    return entry ? Overlay{entry->channelTitle.enable != 0, entry->timeTitle.enable != 0} : Overlay{};
}

Encoding Configuration::encoding(int channel, StreamKind kind) const
{
    return encoder::encoding(m_settings, channel, kind);
}

bool Configuration::hasSource(int channel) const
{
    if (channel >= analogChannels())
        return sources::resolve(m_settings, channel - analogChannels()).isConnected();
    return m_settings.profile().conditions.offlineChannels.count(channel) == 0;
}

int Configuration::viewpoint(int channel) const
{
    if (channel >= analogChannels())
        return sources::resolve(m_settings, channel - analogChannels()).viewpoint;
    return m_settings.profile().viewpoint(channel);
}

bool Configuration::detects(AlarmSource source) const
{
    const auto [kind, index] = source;
    const std::time_t now = m_settings.unit().now();
    switch (kind) {
    case AlarmKind::Motion:
        return isArmed(m_settings.changed<MotionBlock>(DeviceBlock::Motion, index), now);
    case AlarmKind::Blind:
        return isArmed(m_settings.changed<ShelterBlock>(DeviceBlock::Blind, index), now);
    case AlarmKind::VideoLoss:
        return isArmed(m_settings.changed<AlarmEventBlock>(DeviceBlock::VideoLoss, index), now);
    case AlarmKind::Input:
        return isArmed(m_settings.changed<AlarmInBlock>(DeviceBlock::AlarmIn, index), now);
    }
    return false;
}

bool Configuration::hasStorage() const
{
    return !m_settings.profile().diskGigabytes.empty();
}

std::optional<NetworkSettings> Configuration::savedAddress() const
{
    const auto* saved = m_settings.changed<SDK_CONFIG_NET_COMMON>(DeviceBlock::NetCommon);
    return saved ? std::optional(addressesOf(*saved)) : std::nullopt;
}

void Configuration::followAddress()
{
    auto block = m_settings.get<SDK_CONFIG_NET_COMMON>(DeviceBlock::NetCommon);
    setAddresses(block, m_settings.unit().network());
    if (m_settings.put(DeviceBlock::NetCommon, block))
        m_settings.save();
}

Result<std::size_t> Configuration::readBlock(const QString& user, BlockAddress address, char* buffer, std::size_t size)
{
    return BlockService(m_settings, m_accounts, user).read(address, buffer, size);
}

Status Configuration::writeBlock(const QString& user, BlockAddress address, const char* data, std::size_t size)
{
    return BlockService(m_settings, m_accounts, user).write(address, data, size);
}

} // namespace halden::sim
