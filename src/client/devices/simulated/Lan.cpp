/*
 * Holds the simulated devices of a network and finds them by serial, by address or by search.
 * Units are owned by serial and stay there after they are unplugged, while a second list points to
 * those in the latest profiles. Address lookups and searches go through that list, and a unit is
 * only handed out while it is reachable. Units know just their IPv4 address, so IPv6 is translated
 * on the way in and out.
 */
#include "Lan.h"

#include <QHostAddress>
#include <QtEndian>

namespace halden::sim {

namespace {

// Each device has a second address, in a private IPv6 network, that ends in its first.
const QString kIPv6Prefix = QStringLiteral("fd00:7a1::");

QString toIPv4(const QString& host)
{
    const QHostAddress address(host);
    if (!host.contains(':') || !address.isInSubnet(QHostAddress(kIPv6Prefix), 96))
        return host;
    // The prefix fills 96 bits, which leaves the IPv4 address in the last four bytes:
    // fd00:7a1::c0a8:10a gives 192.168.1.10. Other hosts come back unchanged.
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    return QHostAddress(qFromBigEndian<quint32>(bytes.c + 12)).toString();
}

} // namespace

QString toIPv6(const QString& address)
{
    return QHostAddress(kIPv6Prefix + address).toString();
}

void Lan::update(std::vector<Profile> profiles)
{
    // Starts with all that were plugged in; whatever the new profiles do not name is left over and
    // gets unplugged.
    std::set<Unit*> missing(m_plugged.begin(), m_plugged.end());
    m_plugged.clear();
    for (Profile& profile : profiles) {
        // A new serial gets an empty slot here. A known one, even if unplugged earlier, keeps its
        // Unit, so pointers to it stay valid.
        std::unique_ptr<Unit>& unit = m_bySerial[profile.identity.serial];
        if (unit)
            unit->update(std::move(profile));
        else
            unit = std::make_unique<Unit>(std::move(profile), *this, m_folder);
        m_plugged.push_back(unit.get());
        missing.erase(unit.get());
    }
    for (Unit* unit : missing)
        unit->unplug();
}

void Lan::tick()
{
    for (Unit* unit : m_plugged)
        unit->tick();
}

Unit* Lan::reach(const DeviceAddress& address) const
{
    if (address.host.isEmpty())
        return reachSerial(address.serial);
    const Unit* holder = holderOf(toIPv4(address.host));
    // The holder may be plugged in yet unreachable, so the last step goes through reachSerial,
    // which checks that.
    return holder && holder->network().port == address.port ? reachSerial(holder->profile().identity.serial) : nullptr;
}

Unit* Lan::reachSerial(const QString& serial) const
{
    const auto found = m_bySerial.find(serial);
    return found != m_bySerial.end() && found->second->isReachable() ? found->second.get() : nullptr;
}

const Unit* Lan::holderOf(const QString& address) const
{
    // Unreachable units count too, so freeAddressNear does not give away the address of one that
    // is only down for now.
    const auto found = std::find_if(m_plugged.begin(), m_plugged.end(),
                                    [&](const Unit* unit) { return unit->network().address == address; });
    return found == m_plugged.end() ? nullptr : *found;
}

std::vector<FoundDevice> Lan::search(AddressFamily family) const
{
    std::vector<FoundDevice> found;
    for (const Unit* unit : m_plugged) {
        if (!unit->isReachable())
            continue;
        const Profile& profile = unit->profile();
        NetworkSettings network = unit->network();
        if (family == AddressFamily::IPv6)
            network = {toIPv6(network.address), "ffff:ffff:ffff:ffff::", toIPv6(network.gateway), network.port};
        found.push_back({Vendor::Default, profile.identity.deviceClass, profile.name, profile.identity.serial,
                         profile.identity.mac, network});
    }
    return found;
}

Result<NetworkSettings> Lan::freeAddressNear(const NetworkSettings& settings) const
{
    const quint32 subnet = QHostAddress(settings.address).toIPv4Address() & ~0xffU;
    NetworkSettings free = settings;
    for (quint32 host = 2; host < 255; ++host) {
        free.address = QHostAddress(subnet + host).toString();
        if (free.address != settings.gateway && !holderOf(free.address))
            return free;
    }
    return Error::Failed;
}

} // namespace halden::sim
