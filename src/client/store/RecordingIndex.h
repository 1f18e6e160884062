#pragma once

#include "base/Files.h"
#include "records/client/RecordingRecords.h"
#include "store/Database.h"

#include <QStringList>

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

namespace halden {

class Preferences;

// The recordings that this computer has made. A file is entered before its first byte is written, so that none is
// lost when the program is killed; until it is finished, its end and size are read from the file system.
//
// While the data folder is full, or somebody else holds the database, the changes are held back in their order and
// entered once it can be written again, so that the recordings go on meanwhile. Those of a disk's files are also kept
// in a file on that disk, which has room where the data folder has none, so that the next start takes what this one
// could not enter. That file names this data folder by its id, so that only its own index takes it.
class RecordingIndex {
public:
    // The folder of each disk that is recorded on, and that recycling deletes from.
    static constexpr char kFolder[] = "Record";
    // In the folder above, beside the days' folders: the changes that wait for the index. No recording is named so.
    static constexpr char kHeldBackFile[] = ".index-held-back";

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
        qint64 id = 0; // none for one whose row waits
        QString path;
        QString disk;
        std::time_t start = 0;
        bool isHeldBack = false; // a new file whose row the index holds back, as it cannot be written

        bool isOlderThan(const File& other) const { return std::tie(start, id) < std::tie(other.start, other.id); }
    };

    // What the index holds back, as it cannot be written.
    enum class Backlog {
        None,
        Some,
        Full, // as many new files as it holds back: no more are begun
    };

    // Whether the path is made as the recorder makes those of its files on the disk: the disk's folder of recordings,
    // the day's folder and the file's name, each once.
    static bool isNamedAsWritten(const QString& path, const QString& disk);

    // The preferences name the data folder, and the disks that are not mounted.
    RecordingIndex(Database& database, const Preferences& preferences);
    // Tries a last time to enter what is held back, and keeps what it still cannot on the disks.
    ~RecordingIndex();

    // False when the backlog is full, or the row cannot be entered at all.
    bool begin(const Entry& entry);
    // Of the file that the entry names, on its disk.
    void finish(const Entry& recording, std::time_t end, qint64 size);
    void forget(const Entry& recording);
    // By its row, which goes also where an edited file holds a path that reads back as other text. One that waits is
    // not kept beyond the run: recycling comes by the row again. That of a file whose row is held back waits with the
    // row and is kept with it on the disk, so that the row never enters the index.
    void forget(const File& file);
    // Takes what an earlier run kept on the disks (with trailing slashes), and finishes what it left open.
    void recover(const QStringList& disks);
    // Takes what an earlier run kept on disks that were chosen or mounted since, where this run has not taken it yet.
    // Each new file of a disk does so too, before its row. A kept file is read only on a disk that is mounted, and
    // taken only where it names this data folder or none.
    void takeKept(const QStringList& disks);

    // Tries again to enter what is held back, when it is time to, and keeps the disks' files up to date. To be called
    // now and then while there is some.
    void enterHeldBack();
    Backlog backlog() const;
    // True once after held-back new rows or finishes have been entered: recordings that recycling could not count
    // before are in the index now.
    bool popRevealed();

    // Those that overlap the span and whose files are there, oldest first.
    std::vector<tagHalden_RecordInfo> ofChannel(long deviceId, int channel, const Query& query) const;
    std::vector<tagHalden_RecordInfo> ofWindow(int window, const Query& query) const;

    // Recordings of the disk, oldest first: at most the count, from the one after the given one on. Those that are not
    // finished are among them, as a row's size may say anything, also that it is not: whether a file is still written,
    // its caller tells by the file. One whose start an edited index holds as no whole number is none, as it could not
    // be read again from where it was left. After the index's rows come the new files whose rows it holds back, oldest
    // first too; a row or held-back file whose forget waits is none.
    std::vector<File> recordingsOn(const QString& disk, const std::optional<File>& after, int count) const;

private:
    using Clock = std::chrono::steady_clock;

    struct Change {
        const char* statement;
        QVariantList values;
        QString disk; // on which it is kept while it waits; empty for one that is not kept
        bool isNewFile = false;
    };

    // What a disk's kept file holds, as this run reads it.
    struct Kept {
        enum class Kind { Taken, Unread, Others } kind = Kind::Unread;
        std::vector<Change> changes = {}; // of one that is taken
    };

    bool enter(Change change);
    // Of the lock.
    bool enterInTurn(Change change);
    bool holdBack(Change change);
    bool isTimeToTry() const;
    void enterHeldBackNow();
    void changeOfDisk(const QString& disk);
    bool isUnmounted(const QString& disk) const;
    // Now, or when it is time to: each disk's file holds what waits of it, and goes once nothing does.
    void keepHeldBack(bool isDue);
    bool keepHeldBackOn(const QString& disk);
    bool takeKeptOn(const QString& disk);
    bool isOwnKept(const FileIdentity& file) const;
    Kept keptOn(const QString& disk, const QString& file) const;
    enum class KeptAction { Look, Keep };
    // Why a kept file could not be looked at or written; none where it could.
    void noteKeptTrouble(KeptAction action, const QString& file, const QString& trouble);
    std::vector<tagHalden_RecordInfo> search(const char* condition, QVariantList values, const Query& query) const;
    std::vector<File> rowsOn(const QString& disk, std::optional<File> after, int count) const;
    std::optional<File> rowOf(const QString& path, const QString& disk) const;
    std::vector<File> newFilesHeldBackOn(const QString& disk) const;

    Database& m_database;
    const Preferences& m_preferences;

    mutable std::mutex m_mutex;
    std::deque<Change> m_heldBack; // in the order they came
    std::size_t m_heldBackFiles = 0;
    std::set<qint64> m_heldBackForgottenRows; // as recycling comes by them again
    Clock::time_point m_nextTry;
    bool m_isFullMentioned = false;
    bool m_hasRevealed = false;
    std::set<QString> m_changedDisks; // whose files are to be written again
    // Those that were mount points by the settings when the index came to hold something of theirs: their bare folders
    // are not looked into while it still does, though they be chosen otherwise since.
    std::set<QString> m_mountPoints;
    // By their paths: the kept files that this run wrote or took, those that it could not read and those of other
    // data folders, as the log has been told. Where anything else lies, an earlier run may have left it.
    std::map<QString, FileIdentity> m_ownKept;
    std::map<QString, FileIdentity> m_unreadKept;
    std::map<QString, FileIdentity> m_othersKept;
    std::map<std::pair<KeptAction, QString>, QString> m_keptTroubles; // as the log has been told
    std::set<QString> m_takingKeptOn; // disks whose files are being taken, and so not written meanwhile
    Clock::time_point m_nextKeeping;
};

} // namespace halden
