#include "Configuration.h"

#include "devices/simulated/Unit.h"

namespace halden::sim {

Configuration::Configuration(Unit& unit)
    : m_unit(unit)
{
}

int Configuration::analogChannels() const
{
    return m_unit.profile().identity.analogChannels;
}

int Configuration::digitalChannels() const
{
    return m_unit.profile().identity.digitalChannels;
}

Status Configuration::checkLogin(const Credentials& credentials)
{
    const Credentials& administrator = m_unit.profile().administrator;
    if (credentials.user != administrator.user)
        return Error::NoSuchUser;
    return credentials.password == administrator.password ? Status() : Error::WrongPassword;
}

bool Configuration::permits(const QString& user, Right, int) const
{
    return user == m_unit.profile().administrator.user;
}

QString Configuration::channelName(int channel) const
{
    return m_unit.profile().channelName(channel);
}

Overlay Configuration::overlay(int) const
{
    return {};
}

Encoding Configuration::encoding(int, StreamKind kind) const
{
    return kind == StreamKind::Main ? m_unit.profile().main : m_unit.profile().extra;
}

bool Configuration::hasSource(int channel) const
{
    return m_unit.profile().conditions.offlineChannels.count(channel) == 0;
}

bool Configuration::detects(AlarmSource) const
{
    return true;
}

bool Configuration::hasStorage() const
{
    return !m_unit.profile().diskGigabytes.empty();
}

Result<std::size_t> Configuration::readBlock(const QString&, BlockAddress, char*, std::size_t)
{
    return Error::NotSupported;
}

Status Configuration::writeBlock(const QString&, BlockAddress, const char*, std::size_t)
{
    return Error::NotSupported;
}

} // namespace halden::sim
