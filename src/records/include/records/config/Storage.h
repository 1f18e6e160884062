// A device's disks, and the request for an operation on one of them. Sizes are in MB.
#pragma once

#include "records/config/Basics.h"

enum PartitionType {
    PARTITION_READ_WRITE = 0,
    PARTITION_READ_ONLY = 1,
    PARTITION_REDUNDANT = 3,
    PARTITION_SNAPSHOT = 4,
};

enum DiskAction {
    DISK_ACTION_SET_TYPE = 0,
    DISK_ACTION_RECOVER = 1,
    DISK_ACTION_PARTITION = 2,
    DISK_ACTION_FORMAT = 3,
};

struct STORAGE_PARTITION {
    std::int32_t type; // PartitionType
    std::int32_t reserved1;
    std::int32_t totalSize;
    std::int32_t freeSize;
    std::int32_t status; // 0 is normal
    std::int32_t reserved2;
    DEVICE_TIME startTime; // of the oldest recording
    DEVICE_TIME endTime;
    std::uint8_t reserved3[72];
};
CONFIG_RECORD_SIZE(STORAGE_PARTITION, 160);

struct STORAGE_DISK {
    std::int32_t diskNo;
    std::int32_t partitionCount;
    STORAGE_PARTITION partitions[4];
};

struct STORAGE_INFO {
    std::int32_t diskCount;
    STORAGE_DISK disks[8];
};

struct DISK_CONTROL {
    std::int32_t action;    // DiskAction
    std::int32_t diskIndex; // a position in STORAGE_INFO::disks, not a diskNo
    std::int32_t partitionIndex;
    std::int32_t partitionType;
    std::int32_t recordSize;
    std::int32_t snapshotSize;
    std::uint8_t reserved[8];
};

struct STORAGEDEVICEINFO_CONFIG {
    ConfigFlag supportSnap;
    ConfigFlag supportDiskOperation;
    std::uint8_t reserved[2];
    STORAGE_INFO storage;
    DISK_CONTROL diskControl;
};
CONFIG_RECORD_SIZE(STORAGEDEVICEINFO_CONFIG, 5224);
CONFIG_FIELD_AT(STORAGEDEVICEINFO_CONFIG, diskControl, 5192);
