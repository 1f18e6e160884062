#pragma once

#include <QByteArray>
#include <QString>

// Gives the file these contents, or leaves it as it was and answers false.
[[nodiscard]] bool replaceFile(const QString& path, const QByteArray& contents);

// Whether a somewhat longer file could be put in its place just now. For writers that do not report a failure.
[[nodiscard]] bool canReplaceFile(const QString& path);
