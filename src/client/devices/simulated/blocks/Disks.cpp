#include "Disks.h"

#include "Conversions.h"
#include "devices/simulated/Unit.h"

namespace halden::sim::disks {

namespace {

constexpr int kMegabytesPerGigabyte = 1024;
constexpr int kLargestGigabytes = 1'000'000;

STORAGE_PARTITION emptyPartition(PartitionType type, int megabytes)
{
    STORAGE_PARTITION partition{};
    partition.type = type;
    partition.totalSize = partition.freeSize = megabytes;
    return partition;
}

std::int64_t sizeOf(const STORAGE_DISK& disk)
{
    std::int64_t size = 0;
    for (int i = 0; i < records::usedCount(disk.partitionCount, disk.partitions); ++i)
        size += disk.partitions[i].totalSize;
    return size;
}

// A disk that the site file has since exchanged for another comes as from the factory.
STORAGE_INFO layout(const Settings& settings)
{
    STORAGE_INFO storage{};
    factoryLayout(settings, storage);
    const auto* changed = settings.changed<STORAGE_INFO>(DeviceBlock::Storage);
    for (int i = 0; changed && i < storage.diskCount; ++i) {
        if (sizeOf(changed->disks[i]) == sizeOf(storage.disks[i]))
            storage.disks[i] = changed->disks[i];
    }
    return storage;
}

bool divide(STORAGE_DISK& disk, const DISK_CONTROL& request)
{
    const std::int64_t size = sizeOf(disk);
    if (request.recordSize <= 0 || request.snapshotSize < 0
        || std::int64_t(request.recordSize) + request.snapshotSize > size)
        return false;
    disk = {disk.diskNo, request.snapshotSize > 0 ? 2 : 1, {}};
    disk.partitions[0] = emptyPartition(PARTITION_READ_WRITE, static_cast<int>(size - request.snapshotSize));
    if (request.snapshotSize > 0)
        disk.partitions[1] = emptyPartition(PARTITION_SNAPSHOT, request.snapshotSize);
    return true;
}

bool apply(STORAGE_DISK& disk, const DISK_CONTROL& request)
{
    if (request.action == DISK_ACTION_PARTITION)
        return divide(disk, request);
    if (request.partitionIndex < 0 || request.partitionIndex >= disk.partitionCount)
        return false;
    if (request.action != DISK_ACTION_SET_TYPE)
        return request.action == DISK_ACTION_FORMAT || request.action == DISK_ACTION_RECOVER;

    const auto types = {PARTITION_READ_WRITE, PARTITION_READ_ONLY, PARTITION_REDUNDANT, PARTITION_SNAPSHOT};
    disk.partitions[request.partitionIndex].type = request.partitionType;
    return std::find(types.begin(), types.end(), request.partitionType) != types.end();
}

} // namespace

void factoryLayout(const Settings& settings, STORAGE_INFO& storage)
{
    const std::vector<int>& sizes = settings.profile().diskGigabytes;
    storage.diskCount = records::usedCount(static_cast<int>(sizes.size()), storage.disks);
    for (int i = 0; i < storage.diskCount; ++i) {
        const int megabytes = std::min(sizes[i], kLargestGigabytes) * kMegabytesPerGigabyte;
        storage.disks[i] = {i, 1, {emptyPartition(PARTITION_READ_WRITE, megabytes)}};
    }
}

STORAGE_INFO state(const Settings& settings)
{
    std::int64_t kilobytes = 0;
    TimeSpan recorded{settings.unit().now(), settings.unit().now()};
    for (int channel = 0; channel < settings.analogChannels() + settings.digitalChannels(); ++channel) {
        const Archive archive = settings.unit().archive(channel);
        kilobytes += (archive.kept.end - archive.kept.begin) * archive.kilobytesPerSecond;
        recorded.begin = std::min(recorded.begin, archive.kept.begin);
    }

    STORAGE_INFO storage = layout(settings);
    if (kilobytes > 0) {
        STORAGE_PARTITION& first = storage.disks[0].partitions[0];
        first.freeSize = static_cast<int>(std::max<std::int64_t>(first.totalSize - kilobytes / 1024, 0));
        first.startTime = toDeviceTime(recorded.begin);
        first.endTime = toDeviceTime(recorded.end);
    }
    return storage;
}

Status control(Settings& settings, const DISK_CONTROL& request, const QString& user)
{
    STORAGE_INFO storage = layout(settings);
    if (request.diskIndex < 0 || request.diskIndex >= storage.diskCount
        || !apply(storage.disks[request.diskIndex], request))
        return Error::InvalidParam;

    const bool wipes = request.action == DISK_ACTION_PARTITION || request.action == DISK_ACTION_FORMAT;
    if (wipes && request.diskIndex == 0 && (request.action == DISK_ACTION_PARTITION || request.partitionIndex == 0))
        settings.unit().eraseRecordings();
    settings.put(DeviceBlock::Storage, storage);
    settings.save();
    settings.unit().note(wipes ? logged::kDiskCleared : logged::kDiskSet, user, QString::number(request.diskIndex + 1));
    return {};
}

} // namespace halden::sim::disks
