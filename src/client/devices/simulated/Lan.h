// All simulated devices, as they see each other and as a search sees them. Used under the site's lock.
#pragma once

#include "Unit.h"

namespace halden::sim {

// The second address of the device that has this IPv4 one.
QString toIPv6(const QString& address);

class Lan {
public:
    explicit Lan(StateFolder& folder)
        : m_folder(folder)
    {
    }

    // A unit that the file no longer names is unplugged but kept, so pointers to units stay valid.
    void update(std::vector<Profile> profiles);
    void tick();

    // Null when nothing answers there.
    Unit* reach(const DeviceAddress& address) const;
    Unit* reachSerial(const QString& serial) const;

    const Unit* holderOf(const QString& address) const; // reachable or not
    std::vector<FoundDevice> search(AddressFamily family) const;
    Result<NetworkSettings> freeAddressNear(const NetworkSettings& settings) const;

    const std::vector<Unit*>& units() const { return m_plugged; }

private:
    StateFolder& m_folder;
    std::map<QString, std::unique_ptr<Unit>> m_bySerial;
    std::vector<Unit*> m_plugged; // in the file's order
};

} // namespace halden::sim
