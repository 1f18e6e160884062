// Results of the configuration module and of devices. Above 0 is success.
#pragma once

namespace ConfigResult {
enum Code : int {
    Ok = 1,
    NotServed = 2, // no get callback, or a block that the module does not forward; it counts as success
    NoEffect = 0,
    Invalid = -1, // unknown login, null record or an argument out of range

    BadNetmask = -1001,
    BadGateway = -1002,
    AllChannelsUnsupported = -1005,
    UserExists = -1006,
    GroupExists = -1007,
    NoSuchUser = -1008,
    WrongPassword = -1009,
    NoSuchGroup = -1010,
    UserReserved = -1011,
    NoVideoAnalysis = -1012,
    GroupNotEmpty = -1013,
    AlarmInputUnread = -1014, // stands in for -1, which an alarm-input read also gives when all went well

    // From a device.
    ReadRefused = -11300,
    NeedsRestart = -11401, // stored, and in force after the next start
};
} // namespace ConfigResult
