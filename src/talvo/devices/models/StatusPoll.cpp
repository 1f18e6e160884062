#include "StatusPoll.h"

#include "DeviceCatalog.h"

namespace {

constexpr std::chrono::seconds kPause{30};

} // namespace

void StatusPoll::start(Visitor visitor)
{
    m_worker.start("device status", [this, visitor = std::move(visitor)] {
        do
            visitLoggedInDevices(visitor);
        while (m_worker.sleepFor(kPause));
    });
}

void StatusPoll::visitLoggedInDevices(const Visitor& visitor) const
{
    for (const Halden_DeviceGroupInfo& group : DeviceCatalog::groups()) {
        for (const Halden_DeviceInfo& device : DeviceCatalog::devicesOf(group.groupId)) {
            if (m_worker.stopRequested())
                return;
            if (device.loginHandle > 0)
                visitor(device);
        }
    }
}
