#pragma once

#include "records/client/DeviceRecords.h"
#include "store/Database.h"

namespace halden {

class SecretBox;

// What tells one LAN device from another, stored or found.
std::string lanKeyOf(const Halden_DeviceInfo& device);
std::string lanKeyOf(const Halden_LanDeviceInfo& device);
bool isReachedBySerial(const Halden_DeviceInfo& device);

// The stored devices and their groups, read from memory and written through. Results are ClientResult codes.
class DeviceStore {
public:
    using Test = std::function<bool(const Halden_DeviceInfo&)>;

    DeviceStore(Database& database, const SecretBox& secrets);

    int addGroup(const std::string& name);
    // The group's devices stay, for the caller to list and remove.
    int removeGroup(long groupId);
    std::vector<Halden_DeviceGroupInfo> groups() const;
    std::optional<Halden_DeviceGroupInfo> group(long groupId) const;

    int add(Halden_DeviceInfo device);
    // Takes what the operator can edit from the record: name, group, address and account.
    int edit(long deviceId, const Halden_DeviceInfo& edited);
    // For what the device itself tells. The login handle is kept in memory only.
    bool update(long deviceId, const std::function<void(Halden_DeviceInfo&)>& change);
    int remove(long deviceId);

    std::optional<Halden_DeviceInfo> find(long deviceId) const;
    // These two go by ascending id.
    std::optional<Halden_DeviceInfo> findFirst(const Test& test) const;
    std::vector<Halden_DeviceInfo> inGroup(long groupId) const;

private:
    void load();
    int check(const Halden_DeviceInfo& device) const;
    bool write(const Halden_DeviceInfo& device);

    Database& m_database;
    const SecretBox& m_secrets;

    mutable std::mutex m_mutex;
    std::map<long, Halden_DeviceGroupInfo> m_groups;
    std::map<long, Halden_DeviceInfo> m_devices;
};

} // namespace halden
