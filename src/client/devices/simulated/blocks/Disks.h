// The disks of a simulated device. Its recordings lie on the first partition of the first disk.
#pragma once

#include "devices/Result.h"
#include "records/config/Storage.h"

#include <QString>

namespace halden::sim {

class Settings;

namespace disks {

void factoryLayout(const Settings& settings, STORAGE_INFO& storage);

// The layout with what is recorded on it.
STORAGE_INFO state(const Settings& settings);
Status control(Settings& settings, const DISK_CONTROL& request, const QString& user);

} // namespace disks
} // namespace halden::sim
