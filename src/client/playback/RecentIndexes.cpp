/*
 * Keeps indexes in a locked cache that evicts the least recently used by total bytes.
 */
#include "playback/RecentIndexes.h"

#include <QDateTime>
#include <QFileInfo>

namespace halden {

QString RecentIndexes::keyOf(const QString& path)
{
    const QFileInfo file(path);
    return QStringLiteral("%1 %2 %3").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch()).arg(path);
}

QByteArray RecentIndexes::find(const QString& key)
{
    // Held through the copy, as another thread's insert may delete the object.
    const std::lock_guard lock(m_mutex);
    const QByteArray* index = m_indexes.object(key);
    return index ? *index : QByteArray();
}

void RecentIndexes::keep(const QString& key, const QByteArray& index)
{
    const std::lock_guard lock(m_mutex);
    // An index larger than the whole limit is deleted at once.
    m_indexes.insert(key, new QByteArray(index), index.size());
}

} // namespace halden
