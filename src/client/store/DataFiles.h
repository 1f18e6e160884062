// The files of the data folder that cannot be used. Each is named once in the log, with the reason, and one that is at
// fault itself is set aside, for whoever can mend it, in favour of a new one.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace halden {

struct FileTrouble {
    QString reason;
    QString kind; // what the file is, when a new one would do: "damaged" or "newer"; empty when it must stay
};

// Runs the function, which opens or makes the file and says why it cannot, and runs it again on a new file when the
// old one was set aside. The files whose names add a suffix to its own go with it.
bool openDataFile(const QString& path, const std::function<std::optional<FileTrouble>()>& open,
                  const QStringList& companionSuffixes = {});

} // namespace halden
