#include "config/Configurator.h"

#include "base/Dispatcher.h"
#include "base/LoopQueue.h"
#include "config/BitRates.h"
#include "config/DeviceSettings.h"
#include "connection/Connections.h"
#include "records/config/Commands.h"
#include "store/DeviceStore.h"

namespace halden {

namespace {

bool isOlderSearch(const ConfigRequest& request)
{
    return request.command == DCC_REMOTE_DEVICE_SEARCH && request.flag == kOlderSearchFlag;
}

int recordSize(const ConfigRequest& request)
{
    return isOlderSearch(request) ? static_cast<int>(sizeof(LocalDeviceList)) : configRecordSize(request.command);
}

int check(const ConfigRequest& request, const char* record, CommandRoute::Step CommandRoute::*direction)
{
    const CommandRoute* route = findCommandRoute(request.command);
    if (!route || !(route->*direction))
        return ClientResult::NotSupported;
    return record && request.length >= recordSize(request) ? ClientResult::Success : ClientResult::InvalidParam;
}

int fetchFrom(Session& session, const ConfigRequest& request, std::vector<char>& copy)
{
    copy.resize(recordSize(request));
    return session.attached<DeviceSettings>().get(*findCommandRoute(request.command), request.channel, request.flag,
                                                  copy.data());
}

std::vector<char> copyOf(const ConfigRequest& request, const char* record)
{
    return {record, record + recordSize(request)};
}

} // namespace

struct Configurator::Fetch {
    ConfigRequest request;
    char* record = nullptr;
    unsigned long number = 0; // among the gets into that record

    int result = 0;
    std::vector<char> copy = {};
    std::vector<BitRates> rates = {}; // by stream, for an encode record
};

Configurator::Configurator(DeviceStore& devices, Connections& connections, Dispatcher& messages, LoopQueue& gui)
    : m_devices(devices)
    , m_connections(connections)
    , m_messages(messages)
    , m_gui(gui)
{
}

int Configurator::get(const ConfigRequest& request, char* record)
{
    const auto fetch = std::make_shared<Fetch>(Fetch{request, record});
    {
        const std::lock_guard lock(m_mutex);
        Target& target = m_targets[record];
        ++target.waiting;
        fetch->number = ++target.newestAsked;
    }
    const auto finish = [this, fetch](int result) {
        fetch->result = result;
        m_gui.post([this, fetch] { deliver(*fetch); });
    };
    const auto work = [fetch, finish](Session& session) {
        const int result = fetchFrom(session, fetch->request, fetch->copy);
        // The encode page asks for bit rates only when a setting changes, and saves whichever it shows.
        if (result > 0 && fetch->request.command == DCC_ENCODE) {
            BitRateCalculator calculator(*reinterpret_cast<ENCODE_CONFIG_INFO*>(fetch->copy.data()),
                                         fetch->request.channel);
            fetch->rates = {calculator.asRead(ENCODE_MAIN), calculator.asRead(ENCODE_EXTRA)};
        }
        finish(result);
    };

    int result = check(request, record, &CommandRoute::get);
    if (result > 0)
        result = m_connections.post(request.deviceId, work).code();
    if (result <= 0)
        finish(result);
    return result;
}

// A page uses one record for all devices. A slow device's answer must not replace that of one chosen after it, or the
// page would save the settings of the first to the second.
void Configurator::deliver(const Fetch& fetch)
{
    std::unique_lock lock(m_mutex);
    Target& target = m_targets[fetch.record];
    const bool isNewest = fetch.number == target.newestAsked;
    const bool isOvertaken = fetch.number < target.newestAnswered;
    target.newestAnswered = std::max(target.newestAnswered, fetch.number);
    if (--target.waiting == 0)
        m_targets.erase(fetch.record);
    lock.unlock();

    if (fetch.result > 0 && !isOvertaken)
        std::copy(fetch.copy.begin(), fetch.copy.end(), fetch.record);

    const ConfigRequest& request = fetch.request;
    const int size = isOlderSearch(request) ? -1 : recordSize(request);
    m_messages.post(CFG_GOT, {request.deviceId, request.channel, request.command, MessageData::borrowed(fetch.record),
                              MessageData::number(size), fetch.result});
    for (int stream = 0; isNewest && stream < static_cast<int>(fetch.rates.size()); ++stream)
        announce(request.deviceId, request.channel, stream, fetch.rates[stream]);
}

int Configurator::save(const ConfigRequest& request, const char* record)
{
    int result = check(request, record, &CommandRoute::save);
    if (result > 0) {
        auto work = [this, request, copy = copyOf(request, record)](Session& session) mutable {
            reportSaved(request, saveTo(session, request, copy));
        };
        result = m_connections.post(request.deviceId, std::move(work)).code();
    }
    if (result <= 0)
        reportSaved(request, result);
    return result;
}

int Configurator::saveTo(Session& session, const ConfigRequest& request, std::vector<char>& copy)
{
    const int result =
        session.attached<DeviceSettings>().save(*findCommandRoute(request.command), request.channel, copy.data());
    if (result > 0)
        followAccountChange(request, copy.data());
    return result;
}

// After a change to the account that we log in with, the device would refuse the next login, and for good.
void Configurator::followAccountChange(const ConfigRequest& request, const char* record)
{
    using records::setText;
    using records::textOf;

    const std::optional<Halden_DeviceInfo> stored = m_devices.find(request.deviceId);
    const auto isOurs = [&](const auto& name) { return stored && textOf(name) == textOf(stored->userName); };
    const auto store = [&](auto field, const auto& text) {
        m_devices.update(request.deviceId, [&](Halden_DeviceInfo& device) { setText(device.*field, textOf(text)); });
        m_messages.post(DEV_INFO_CHANGED, {request.deviceId});
    };

    if (request.command == DCC_PASSWORD_MODIFY) {
        const auto& change = *reinterpret_cast<const _CONF_MODIFY_PSW*>(record);
        if (isOurs(change.UserName))
            store(&Halden_DeviceInfo::password, change.NewPassword);
    } else if (request.command == DCC_USER_MODIFY) {
        const auto& change = *reinterpret_cast<const _CONF_MODIFYUSER*>(record);
        if (isOurs(change.OldName) && !isOurs(change.User.Name)) {
            store(&Halden_DeviceInfo::userName, change.User.Name);
            m_connections.follow(request.deviceId); // the present login's rights went with its name
        }
    }
}

// By way of the GUI thread, to stay in order with the answers to gets.
void Configurator::reportSaved(const ConfigRequest& request, int result)
{
    m_gui.post([this, request, result] {
        m_messages.post(CFG_SAVED, {request.deviceId, request.channel, request.command, MessageData::number(result)});
    });
}

int Configurator::getNow(const ConfigRequest& request, char* record)
{
    std::vector<char> copy;
    int result = check(request, record, &CommandRoute::get);
    if (result > 0)
        result =
            m_connections.call(request.deviceId, [&](Session& session) { return fetchFrom(session, request, copy); });
    if (result > 0)
        std::copy(copy.begin(), copy.end(), record);
    return result;
}

int Configurator::saveNow(const ConfigRequest& request, const char* record)
{
    if (const int refused = check(request, record, &CommandRoute::save); refused <= 0)
        return refused;
    std::vector<char> copy = copyOf(request, record);
    return m_connections.call(request.deviceId, [&](Session& session) { return saveTo(session, request, copy); });
}

void Configurator::announce(long deviceId, int channel, int stream, const BitRates& rates)
{
    static_assert(kBitRateCount == kQualityCount);
    m_messages.post(CFG_BITRATE_VALUE,
                    {deviceId, channel, stream, MessageData::copyOf(rates.byQuality), {}, rates.current});
}

} // namespace halden
