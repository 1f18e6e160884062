#pragma once

#include <QString>

// The one place that knows where the program's files are. Folders come without a trailing slash.
namespace Paths {

// The executable's folder: skins, sounds, translations, the version file and the companion programs.
QString programFolder();
QString inProgramFolder(const QString& relativePath);

// For programs that use Talvo's files from elsewhere, such as its tests. To be called before any thread starts.
void setProgramFolder(const QString& folder);

// The application folder, which takes everything that is written: TALVO_HOME when set, else the executable's folder
// when that is writable, else the user's data location. It is created when missing.
QString home();
QString inHome(const QString& relativePath);

// Where one client user's settings, logs and maps are kept. Not created here.
QString userFolder(const QString& userName);

} // namespace Paths
