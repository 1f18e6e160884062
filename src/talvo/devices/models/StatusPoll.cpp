#include "StatusPoll.h"

#include "CGlobalLogic.h"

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
    CGlobalLogic* logic = CGlobalLogic::Instance();
    for (const Halden_DeviceGroupInfo& group : logic->groups()) {
        for (const Halden_DeviceInfo& device : logic->devicesOfGroup(group.groupId)) {
            if (m_worker.stopRequested())
                return;
            if (device.loginHandle > 0)
                visitor(device);
        }
    }
}
