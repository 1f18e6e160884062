#pragma once

#include "records/client/RecordingRecords.h"
#include "store/Database.h"

#include <optional>
#include <tuple>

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
        std::time_t start = 0;

        bool isOlderThan(const File& other) const { return std::tie(start, id) < std::tie(other.start, other.id); }
    };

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

    // Finished recordings of the disk, oldest first: at most the count, from the one after the given one on. One whose
    // start an edited index holds as no whole number is none, as it could not be read again from where it was left.
    std::vector<File> finishedOn(const QString& disk, const std::optional<File>& after, int count) const;

private:
    std::vector<tagHalden_RecordInfo> search(const char* condition, QVariantList values, const Query& query) const;

    Database& m_database;
};

} // namespace halden
