#include "ReplaceFile.h"

#include <QSaveFile>

bool replaceFile(const QString& path, const QByteArray& contents)
{
    // Qt 5's commit() overlooks a failure to write what is still buffered, and would install a cut file.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.flush() && file.commit();
}
