#pragma once

#include <QByteArray>
#include <QCache>
#include <QString>

#include <mutex>

namespace halden {

// The player's key-frame indexes of the files played last. Each click on a time line opens its file anew, and
// indexing means reading all of it. For any thread.
class RecentIndexes {
public:
    // Names a file as it is now: one that has grown or was replaced gets another key.
    static QString keyOf(const QString& path);

    // Empty when there is none.
    QByteArray find(const QString& key);
    void keep(const QString& key, const QByteArray& index);

private:
    static constexpr int kMostBytes = 4 * 1024 * 1024; // some fifty hours of video

    std::mutex m_mutex;
    QCache<QString, QByteArray> m_indexes{kMostBytes};
};

} // namespace halden
