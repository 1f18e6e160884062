#pragma once

#include "records/client/RecordingRecords.h"
#include "store/Database.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

namespace halden {

// The recordings that this computer has made. A file is entered before its first byte is written, so that none is
// lost when the program is killed; until it is finished, its end and size are read from the file system.
//
// While the data folder is full, or somebody else holds the database, the changes wait in their order and are entered
// once it can be written again, so that the recordings go on meanwhile.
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

    // What the index holds back, as it cannot be written.
    enum class Backlog {
        None,
        Some,
        Full, // as many new files as it keeps: no more are begun
    };

    explicit RecordingIndex(Database& database);
    // Tries a last time to enter what is held back.
    ~RecordingIndex();

    // False when the backlog is full, or the row cannot be entered at all.
    bool begin(const Entry& entry);
    void finish(const QString& path, std::time_t end, qint64 size);
    void forget(const QString& path);
    // By its row, which goes also where an edited file holds a path that reads back as other text.
    void forget(const File& file);
    // Finishes what an earlier run left open.
    void recover();

    // Tries again to enter what is held back, when it is time to. To be called now and then while there is some.
    void enterHeldBack();
    Backlog backlog() const;

    // Those that overlap the span and whose files are there, oldest first.
    std::vector<tagHalden_RecordInfo> ofChannel(long deviceId, int channel, const Query& query) const;
    std::vector<tagHalden_RecordInfo> ofWindow(int window, const Query& query) const;

    // Finished recordings of the disk, oldest first: at most the count, from the one after the given one on. One whose
    // start an edited index holds as no whole number is none, as it could not be read again from where it was left.
    std::vector<File> finishedOn(const QString& disk, const std::optional<File>& after, int count) const;

private:
    using Clock = std::chrono::steady_clock;

    struct Change {
        const char* statement;
        QVariantList values;
        bool isNewFile = false;
    };

    bool enter(Change change);
    bool holdBack(Change change);
    bool isTimeToTry() const;
    void enterHeldBackNow();
    std::vector<tagHalden_RecordInfo> search(const char* condition, QVariantList values, const Query& query) const;

    Database& m_database;

    mutable std::mutex m_mutex;
    std::deque<Change> m_heldBack; // in the order they came
    std::size_t m_heldBackFiles = 0;
    std::set<qint64> m_heldBackForgottenRows; // as recycling comes by them again
    Clock::time_point m_nextTry;
    bool m_isFullMentioned = false;
};

} // namespace halden
