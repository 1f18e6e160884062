// Result codes of the client library. Any positive value is a success, often a new id.
#pragma once

namespace ClientResult {
enum : int {
    Success = 1,
    UnknownError = 0,
    InvalidParam = -1,
    DeviceNotExist = -2,
    Offline = -3,
    Timeout = -4,
    ConnectFailed = -5,
    GroupNotExist = -6,
    InvalidPassword = -7,
    UserNotExist = -8,
    DeviceNameExists = -12,
    DeviceAddressExists = -13,
    GroupExists = -14,
    NoPower = -15,
    NothingPlaying = -23,
    NotSupported = -25,
    UserLocked = -27,
    InBlackList = -28,
    ViewNameExists = -33,
    UserNameExists = -38,
    ValueRefused = -40, // a save that the device turned down for one of its values
    SavedNeedsReboot = -100,
};
} // namespace ClientResult

// Why a firmware upgrade ended.
namespace UpgradeResult {
enum : int {
    Success = 1,
    NotConnected = -1,
    DeviceNotExist = -2,
    OpenFileFailed = -10008,
    NoMemory = -11804,
    InvalidFormat = -11805,
    PartFailed = -11806,
    InvalidHardware = -11807,
    InvalidVendor = -11808,
    Incompatible = -11809,
    InvalidVersion = -11810,
    InvalidWifiDriver = -11811,
};
} // namespace UpgradeResult
