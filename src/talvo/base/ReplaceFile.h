#pragma once

#include <QByteArray>
#include <QString>

// Gives the file these contents, or leaves it as it was and answers false.
[[nodiscard]] bool replaceFile(const QString& path, const QByteArray& contents);
