// The two functions through which the configuration module reaches the device of a login.
#pragma once

#define OSTREL_API __attribute__((visibility("default")))

// `cmd` is a DeviceBlock::Id. The low half of `channel` is a signed channel number; for DeviceBlock::LogSearch the
// whole of it is the address of the search condition. The last pointer may be null. A result above 0 is success.
using GetConfigCallBack = int (*)(unsigned long cmd, unsigned long channel, char* buf, long size, unsigned long user,
                                  unsigned long* retLen);
using SetConfigCallBack = GetConfigCallBack;
