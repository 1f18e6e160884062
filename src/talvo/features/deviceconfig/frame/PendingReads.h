#pragma once

#include <QObject>

#include <map>
#include <memory>
#include <optional>

// The client library writes an answer into whatever buffer it was given, however late. So each read gets a buffer of
// its own, and a page's record changes only once the answer has been found to be still wanted.
class PendingReads {
public:
    struct Read {
        char* record = nullptr; // null when a later read for the same record has taken this one's place
        int length = 0;
        std::unique_ptr<QObject> buffer;
    };

    PendingReads() = default;
    ~PendingReads();
    Q_DISABLE_COPY_MOVE(PendingReads)

    // The buffer to hand to the library.
    char* begin(char* record, int length);
    // The read that an answer's data belongs to, if it is one of these. The data lasts as long as the result.
    std::optional<Read> finish(const char* data);

private:
    std::map<const char*, Read> m_reads;
};
