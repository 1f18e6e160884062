#include "store/DeviceStore.h"

#include "base/Text.h"
#include "records/client/Results.h"
#include "store/RecordTable.h"
#include "store/Secrets.h"

#include <QCoreApplication>
#include <QDebug>

namespace halden {

namespace {

constexpr long kMaxDeviceId = 0xFFFFFF; // panes pack an id and a channel into 32 bits

Halden_DeviceGroupInfo makeGroup(long groupId, const std::string& name)
{
    Halden_DeviceGroupInfo group;
    group.groupId = groupId;
    setField(group.groupName, name);
    return group;
}

QByteArray storedForm(Halden_DeviceInfo device)
{
    setField(device.password, "");
    device.loginHandle = 0;
    return toBlob(device);
}

bool haveSameAddress(const Halden_DeviceInfo& one, const Halden_DeviceInfo& other)
{
    if (isReachedBySerial(one) || isReachedBySerial(other)) {
        const bool bothBySerial = isReachedBySerial(one) && isReachedBySerial(other);
        return bothBySerial && fieldText(one.serialNo) == fieldText(other.serialNo);
    }
    return one.port == other.port && qstricmp(one.address, other.address) == 0;
}

} // namespace

std::string lanKeyOf(const Halden_DeviceInfo& device)
{
    return fieldText(device.serialNo) + '_' + fieldText(device.macAddress);
}

std::string lanKeyOf(const Halden_LanDeviceInfo& device)
{
    return fieldText(device.serialNo) + '_' + fieldText(device.macAddress);
}

bool isReachedBySerial(const Halden_DeviceInfo& device)
{
    return device.loginType != LoginType::Address && device.loginType != LoginType::Ipv6Address
           && device.loginType != LoginType::LanSearch;
}

DeviceStore::DeviceStore(Database& database, const SecretBox& secrets)
    : m_database(database)
    , m_secrets(secrets)
{
    load();
}

void DeviceStore::load()
{
    const QString defaultName = QCoreApplication::translate("HaldenClient", "Default Group");
    m_groups[kDefaultGroupId] = makeGroup(kDefaultGroupId, defaultName.toStdString());
    for (const Database::Row& row : m_database.select("SELECT id, name FROM device_groups"))
        m_groups[row[0].value<long>()] = makeGroup(row[0].value<long>(), row[1].toString().toStdString());

    QList<long> unsealed;
    for (const Database::Row& row : m_database.select("SELECT id, record, sealed_password FROM devices")) {
        auto device = fromBlob<Halden_DeviceInfo>(row[1]);
        if (!device)
            continue;
        device->deviceId = row[0].value<long>();
        // The program ended between removing a group and removing its devices.
        if (!m_groups.count(device->groupId))
            device->groupId = kDefaultGroupId;
        const auto password = m_secrets.open(row[2].toByteArray());
        if (!password)
            unsealed << device->deviceId;
        setField(device->password, password.value_or(""));
        m_devices[device->deviceId] = *device;
    }
    if (!unsealed.isEmpty())
        qWarning() << "the passwords of the devices" << unsealed << "were sealed with another key";
}

int DeviceStore::addGroup(const std::string& name)
{
    const std::string storedName = makeGroup(0, name).groupName;
    const std::lock_guard lock(m_mutex);
    if (name.empty() || m_groups.size() >= kMaxGroups)
        return ClientResult::InvalidParam;
    for (const auto& [id, group] : m_groups) {
        if (group.groupName == storedName)
            return ClientResult::GroupExists;
    }
    const long groupId = m_database.insert("INSERT INTO device_groups VALUES (NULL, ?)", {toQt(storedName)});
    if (groupId > 0)
        m_groups[groupId] = makeGroup(groupId, storedName);
    return static_cast<int>(groupId);
}

int DeviceStore::removeGroup(long groupId)
{
    const std::lock_guard lock(m_mutex);
    if (groupId == kDefaultGroupId)
        return ClientResult::InvalidParam;
    if (!m_groups.count(groupId))
        return ClientResult::GroupNotExist;
    if (!m_database.run("DELETE FROM device_groups WHERE id = ?", {qlonglong{groupId}}))
        return ClientResult::UnknownError;
    m_groups.erase(groupId);
    return ClientResult::Success;
}

std::vector<Halden_DeviceGroupInfo> DeviceStore::groups() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<Halden_DeviceGroupInfo> groups;
    groups.reserve(m_groups.size());
    for (const auto& [id, group] : m_groups)
        groups.push_back(group);
    return groups;
}

std::optional<Halden_DeviceGroupInfo> DeviceStore::group(long groupId) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_groups.find(groupId);
    return found == m_groups.end() ? std::nullopt : std::optional(found->second);
}

int DeviceStore::check(const Halden_DeviceInfo& device) const
{
    const bool isReachable = isReachedBySerial(device)
                                 ? device.serialNo[0] != '\0'
                                 : device.address[0] != '\0' && device.port > 0 && device.port <= UINT16_MAX;
    if (!isReachable || device.deviceName[0] == '\0')
        return ClientResult::InvalidParam;
    if (!m_groups.count(device.groupId))
        return ClientResult::GroupNotExist;

    int result = ClientResult::Success;
    int groupSize = 0;
    for (const auto& [id, other] : m_devices) {
        if (id == device.deviceId)
            continue;
        if (std::strcmp(other.deviceName, device.deviceName) == 0)
            return ClientResult::DeviceNameExists;
        if (haveSameAddress(other, device))
            result = ClientResult::DeviceAddressExists;
        groupSize += other.groupId == device.groupId;
    }
    // One more would be stored but never listed.
    return groupSize < kMaxDevicesPerGroup ? result : ClientResult::InvalidParam;
}

int DeviceStore::add(Halden_DeviceInfo device)
{
    const std::lock_guard lock(m_mutex);
    device.deviceId = 0;
    if (const int result = check(device); result != ClientResult::Success)
        return result;
    const bool stored = m_database.transaction([&] {
        device.deviceId = m_database.insert("INSERT INTO devices VALUES (NULL, ?, ?)",
                                            {storedForm(device), m_secrets.seal(device.password)});
        return device.deviceId > 0 && device.deviceId <= kMaxDeviceId;
    });
    if (!stored)
        return ClientResult::UnknownError;
    m_devices[device.deviceId] = device;
    return static_cast<int>(device.deviceId);
}

int DeviceStore::edit(long deviceId, const Halden_DeviceInfo& edited)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_devices.find(deviceId);
    if (found == m_devices.end())
        return ClientResult::DeviceNotExist;

    Halden_DeviceInfo device = found->second;
    device.groupId = edited.groupId;
    device.loginType = edited.loginType;
    device.port = edited.port;
    setField(device.deviceName, fieldText(edited.deviceName));
    setField(device.address, fieldText(edited.address));
    setField(device.userName, fieldText(edited.userName));
    setField(device.password, fieldText(edited.password));
    if (isReachedBySerial(device))
        setField(device.serialNo, fieldText(edited.serialNo));

    if (const int result = check(device); result != ClientResult::Success)
        return result;
    if (!write(device))
        return ClientResult::UnknownError;
    found->second = device;
    return ClientResult::Success;
}

bool DeviceStore::update(long deviceId, const std::function<void(Halden_DeviceInfo&)>& change)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_devices.find(deviceId);
    if (found == m_devices.end())
        return false;
    Halden_DeviceInfo& device = found->second;
    const QByteArray before = storedForm(device);
    const std::string passwordBefore = device.password;
    change(device);
    return (storedForm(device) == before && device.password == passwordBefore) || write(device);
}

bool DeviceStore::write(const Halden_DeviceInfo& device)
{
    return m_database.run("UPDATE devices SET record = ?, sealed_password = ? WHERE id = ?",
                          {storedForm(device), m_secrets.seal(device.password), qlonglong{device.deviceId}});
}

int DeviceStore::remove(long deviceId)
{
    const std::lock_guard lock(m_mutex);
    if (!m_devices.count(deviceId))
        return ClientResult::DeviceNotExist;
    const bool removed = m_database.transaction([&] {
        return m_database.run("DELETE FROM devices WHERE id = ?", {qlonglong{deviceId}})
               && m_database.run("DELETE FROM records WHERE device = ?", {qlonglong{deviceId}});
    });
    if (!removed)
        return ClientResult::UnknownError;
    m_devices.erase(deviceId);
    return ClientResult::Success;
}

std::optional<Halden_DeviceInfo> DeviceStore::find(long deviceId) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_devices.find(deviceId);
    return found == m_devices.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Halden_DeviceInfo> DeviceStore::findFirst(const Test& test) const
{
    const std::lock_guard lock(m_mutex);
    for (const auto& [id, device] : m_devices) {
        if (test(device))
            return device;
    }
    return std::nullopt;
}

std::vector<Halden_DeviceInfo> DeviceStore::inGroup(long groupId) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<Halden_DeviceInfo> devices;
    for (const auto& [id, device] : m_devices) {
        if (groupId == kAllGroups || device.groupId == groupId)
            devices.push_back(device);
    }
    return devices;
}

} // namespace halden
