#pragma once

#include <QString>

// Copies a user's settings, logs and maps into an existing folder; false unless all of them arrived. An older copy is
// replaced only by a complete one, and the source is never written to. Blocks; for any thread.
[[nodiscard]] bool backUpUserData(const QString& userFolder, const QString& targetFolder);
