#pragma once

#include "ConfigLink.h"

#include <map>
#include <memory>
#include <optional>

// The client library writes an answer into whatever buffer it was given, however late. So each read gets a buffer of
// its own, and a page's record changes only once the answer has been found to be still wanted.
class PendingReads {
public:
    struct Read {
        char* record = nullptr; // the page's, or null for a request whose answer goes to its handler
        int length = 0;
        bool superseded = false; // a later read for the same record has taken this one's place
        long device = 0;         // the selection that it was asked for
        int channel = 0;
        QPointer<const QObject> context;
        ConfigLink::Handler handler;
        std::unique_ptr<QObject> buffer;
    };

    PendingReads() = default;
    ~PendingReads();
    Q_DISABLE_COPY_MOVE(PendingReads)

    // The buffer to hand to the library, for a read into a page's record.
    char* begin(char* record, int length, long device, int channel);
    // The buffer for a request, whose answer goes to the handler while the context lives.
    char* begin(int length, long device, int channel, const QObject* context, ConfigLink::Handler handler);
    // The read that an answer's data belongs to, if it is one of these. The data lasts as long as the result.
    std::optional<Read> finish(const char* data);

private:
    char* add(Read read);

    std::map<const char*, Read> m_reads;
};
