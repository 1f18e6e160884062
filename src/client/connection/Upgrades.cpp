#include "connection/Upgrades.h"

#include "base/Dispatcher.h"
#include "connection/Connections.h"

namespace halden {

namespace {

constexpr long kEndOfBatch = -1;

// Upgrades have codes of their own, in which -1 is not a wrong argument.
int toUpgradeResult(Status status)
{
    if (status)
        return UpgradeResult::Success;
    switch (status.error()) {
    case Error::Offline:
    case Error::Timeout:
    case Error::ConnectFailed:
    case Error::Cancelled:
        return UpgradeResult::NotConnected;
    case Error::InvalidParam:
        return ClientResult::UnknownError;
    default:
        return status.code();
    }
}

} // namespace

Upgrades::Upgrades(Connections& connections, Dispatcher& messages)
    : m_connections(connections)
    , m_messages(messages)
{
}

void Upgrades::start(long deviceId, const std::optional<QString>& firmwareFile)
{
    m_queue.post([this, deviceId, firmwareFile] { run(deviceId, firmwareFile, 0); });
}

void Upgrades::startBatch(const std::vector<long>& deviceIds, const QString& firmwareFile)
{
    const auto remaining = std::make_shared<std::atomic<std::size_t>>(deviceIds.size() + 1);
    const auto finishOne = [this, remaining] {
        if (--*remaining == 0)
            m_messages.post(CFG_UPGRADE_PROGRESS, {kEndOfBatch, kBatchUpgradeChannel});
    };
    for (const long deviceId : deviceIds) {
        m_queue.post([this, deviceId, firmwareFile, finishOne] {
            run(deviceId, firmwareFile, kBatchUpgradeChannel);
            finishOne();
        });
    }
    finishOne();
}

void Upgrades::run(long deviceId, const std::optional<QString>& firmwareFile, int channel)
{
    const auto report = [&](int step, int percent, int result) {
        m_messages.post(CFG_UPGRADE_PROGRESS,
                        {deviceId, channel, percent, MessageData::number(step), MessageData::number(result)});
    };
    const UpgradeProgress progress = [&](UpgradeStep step, int percent) { report(static_cast<int>(step), percent, 0); };

    const auto session = m_connections.session(deviceId);
    Status status = session.status();
    if (session) {
        Device& device = (*session)->device();
        status = firmwareFile ? device.upgrade(*firmwareFile, progress) : device.upgradeOnline(progress);
    }
    report(status ? ::UpgradeStep::Succeeded : ::UpgradeStep::Failed, status ? 100 : 0, toUpgradeResult(status));
}

} // namespace halden
