#include "config/DeviceSettings.h"

#include "connection/Session.h"
#include "records/client/Results.h"
#include "records/config/DeviceBlock.h"
#include "records/config/Results.h"

namespace halden {

namespace {

// The module carries on after a 0 in many places.
int blockResult(Status status)
{
    return status.code() == 0 ? ClientResult::ConnectFailed : status.code();
}

} // namespace

DeviceSettings::DeviceSettings(Session& session)
    : m_device(session.device())
{
}

int DeviceSettings::get(const CommandRoute& route, int channel, int flag, char* record)
{
    const int result = run(route.get, channel, flag, record);
    if (result > 0)
        m_failedGets.erase(route.id);
    else
        m_failedGets[route.id] = result;
    return result;
}

int DeviceSettings::save(const CommandRoute& route, int channel, char* record)
{
    // After a failed get the page's record holds zeros, or the settings of another device.
    const auto failed = m_failedGets.find(route.id);
    if (route.save && route.kind == CommandRoute::Settings && failed != m_failedGets.end())
        return failed->second;
    return run(route.save, channel, 0, record);
}

int DeviceSettings::run(const CommandRoute::Step& step, int channel, int flag, char* record)
{
    if (!step || !m_device.hasBlocks())
        return ClientResult::NotSupported;

    // Without the device's identity the module would take it for one that has no channels and no functions.
    if (!m_login || m_identityError != 0) {
        m_identityError = 0;
        m_login.emplace(static_cast<ModuleLogin::Blocks&>(*this));
    }
    if (m_identityError != 0)
        return m_identityError;

    const int result = step({m_login->id(), std::max(channel, 0), flag, record});
    return result == ConfigResult::NeedsRestart ? ClientResult::SavedNeedsReboot
                                                : std::min<int>(result, ClientResult::Success);
}

int DeviceSettings::read(int id, int channel, char* buffer, std::size_t size, unsigned long& length)
{
    const Result<std::size_t> delivered = m_device.readBlock({id, channel}, buffer, size);
    const int result = blockResult(delivered.status());
    if (delivered)
        length = *delivered;
    else if (id == DeviceBlock::SystemInfo || id == DeviceBlock::SystemFunction)
        m_identityError = result;
    return result;
}

int DeviceSettings::write(int id, int channel, const char* data, std::size_t size)
{
    return blockResult(m_device.writeBlock({id, channel}, data, size));
}

} // namespace halden
