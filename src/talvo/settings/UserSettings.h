// The keys of the settings file that each client user has: SettingsFile::ofUser, or CGlobalLogic::userSettings for
// the user who is logged in.
#pragma once

#include "SettingsFile.h"

namespace UserSettings {

constexpr Setting<int> kLogSavingDays{"System/LogSavingdays", 0};
constexpr Setting<int> kMaxAlarmInfoNum{"System/MaxAlarmInfoNum", 30000};
constexpr Setting<bool> kAutoModifyIp{"System/automodifyip", false};

constexpr Setting<bool> kResumePreview{"Monitor/ResumePreview", false};
constexpr Setting<bool> kAutoStream{"Monitor/AutoStream", false};

// The ranges that the recording settings page offers, in MB and minutes. Only ever set by hand.
constexpr Setting<int> kMinLeaveSpace{"Record/MinLeaveSpace", 5000};
constexpr Setting<int> kMaxLeaveSpace{"Record/MaxLeaveSpace", 5000000};
constexpr Setting<int> kMinPackageTime{"Record/MinPackageTime", 5};
constexpr Setting<int> kMaxPackageTime{"Record/MaxPackageTime", 120};

} // namespace UserSettings
