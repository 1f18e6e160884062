#include "ReplaceFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

bool replaceFile(const QString& path, const QByteArray& contents)
{
    // Qt 5's commit() overlooks a failure to write what is still buffered, and would install a cut file.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.flush() && file.commit();
}

bool canReplaceFile(const QString& path)
{
    constexpr int kRoomToGrow = 64 * 1024;
    const QByteArray filler(static_cast<int>(QFileInfo(path).size()) + kRoomToGrow, 'x');
    QTemporaryFile probe(path);
    return probe.open() && probe.write(filler) == filler.size() && probe.flush();
}
