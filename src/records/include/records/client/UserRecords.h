// The client's own users, and the question whether a newer client exists.
#pragma once

#include "records/text/Utf8.h"

#include <cstddef>
#include <string_view>

// Bit numbers of Halden_UserInfo::rights.
enum tagHalden_UserRight : int {
    USER_RIGHT_MONITOR = 0,
    USER_RIGHT_PLAYBACK = 1,
    USER_RIGHT_PTZ = 2,
    USER_RIGHT_DEVICE_CONFIG = 3,
    USER_RIGHT_DEVICE_MANAGER = 4,
    USER_RIGHT_CLIENT_LOG = 5,
    USER_RIGHT_ALARM_CONFIG = 6,
    USER_RIGHT_EMAP = 7,
    USER_RIGHT_CLIENT_CONFIG = 8,
    USER_RIGHT_RECORD = 9,
};

constexpr int kUserRightCount = 10;
constexpr int kAllUserRights = (1 << kUserRightCount) - 1;

namespace AccountKind {
enum : int { Local = 0, Cloud = 1 };
}

namespace UserType {
enum : int { Administrator = 0, Operator = 1 };
}

// What user lists carry in place of a password, and what leaves it as it is when a user is edited.
constexpr char kUnchangedPassword[] = "\1\1\1\1\1\1";

struct Halden_UserInfo {
    long userId = 0;
    char userName[64] = {};
    char password[64] = {};
    int accountKind = AccountKind::Local;
    int userType = UserType::Administrator;
    int rights = 0;
};
static_assert(sizeof(Halden_UserInfo) == 152);
static_assert(offsetof(Halden_UserInfo, accountKind) == 136);

// A user's name is also the name of the user's folder, so it is text that names no other folder: no slash, no
// control character, no leading dot.
constexpr bool isValidUserName(std::string_view name)
{
    if (name.empty() || name.size() >= sizeof Halden_UserInfo::userName || name.front() == '.'
        || !utf8::isWellFormed(name))
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const bool latinControl = byte == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0; // U+0080 to U+009F
        if (byte < 0x20 || byte == 0x7F || latinControl || byte == '/' || byte == '\\')
            return false;
    }
    return true;
}

struct tagHalden_UpgraderInfo {
    char versionText[32] = {}; // in: the running version; out: the version on offer
    char noteText[128] = {};   // out: where the update comes from
    char detailText[1024] = {};
};
static_assert(sizeof(tagHalden_UpgraderInfo) == 1184);
