#pragma once

#include "records/client/RecordingRecords.h"
#include "store/Database.h"

#include <map>

namespace halden {

// The recordings that this computer has made. A file is entered before its first byte is written, so that none is
// lost when the program is killed; until it is finished, its end and size are read from the file system.
class RecordingIndex {
public:
    struct Entry {
        QString path;
        QString disk;
        long deviceId = 0;
        int channel = 0;
        int window = 0;
        int type = ::RecordType::Manual;
        std::time_t start = 0;
    };
    struct Query {
        std::time_t begin = 0;
        std::time_t end = 0;
        int type = ::RecordType::All;
    };
    struct File {
        qint64 id = 0;
        QString path;
        QString disk;
        qint64 size = 0;
    };
    using Files = std::map<qint64, File>; // by id

    explicit RecordingIndex(Database& database);

    bool begin(const Entry& entry);
    void finish(const QString& path, std::time_t end, qint64 size);
    void forget(const QString& path);
    // By its row, which goes also where an edited file holds a path that reads back as other text.
    bool forget(const File& file);
    // Finishes what an earlier run left open.
    void recover();

    // Those that overlap the span and whose files are there, oldest first.
    std::vector<tagHalden_RecordInfo> ofChannel(long deviceId, int channel, const Query& query) const;
    std::vector<tagHalden_RecordInfo> ofWindow(int window, const Query& query) const;

    // These two count finished recordings only. The oldest is none of those passed over.
    std::optional<File> oldestOn(const QStringList& disks, const Files& passedOver = {}) const;
    qint64 bytesOn(const QString& disk) const;

private:
    std::vector<tagHalden_RecordInfo> search(const char* condition, QVariantList values, const Query& query) const;

    Database& m_database;
};

} // namespace halden
