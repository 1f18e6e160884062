#pragma once

#include "devices/Result.h"

#include <QCoreApplication>

namespace halden {

// The texts that the library itself shows to the operator, for failures that no message of their own can carry.
class Notices {
    Q_DECLARE_TR_FUNCTIONS(HaldenClient)

public:
    static QString talkFailed(Error reason);
    static QString noMicrophone();
    static QString logQueryFailed(Error reason);
    static QString playbackFailed(Error reason);
    static QString downloadFailed(Error reason);
    static QString indexHeldBack();
    // Why recording has stopped: all its texts are in one table.
    enum class Stop { DiskFull, DiskUnusable, IndexFull };
    static QString recordingStopped(Stop cause);

private:
    static QString describe(Error reason);
};

// A file of ours could not be written.
constexpr auto kCannotWrite = static_cast<Error>(-10009);

} // namespace halden
