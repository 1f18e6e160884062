#pragma once

#include "store/Database.h"

#include <QDebug>

#include <chrono>
#include <functional>
#include <map>

namespace halden {

// How often what the database could not store is tried again, by the recordings index, the windows' plans, the
// recording settings and the data folder's id alike: each waits so long from its own last try.
inline constexpr std::chrono::seconds kStoreRetryInterval{10};

// Changes that the database could not store when they were made, as while the data folder is full or another program
// holds the file: the newest of each key waits, and is tried again when it is time to, without waiting for the other
// program's lock. Its owner holds the changes meanwhile, and keeps it under its own lock.
template <typename Key, typename Change>
class WaitingWrites {
public:
    using Write = std::function<Database::Outcome(const Key&, const Change&)>;

    // What the changes are, for the log: "recording plans", "data folder's id".
    WaitingWrites(const char* what, Write write)
        : m_what(what)
        , m_write(std::move(write))
    {
    }

    // True where the change is stored, or waits; false where the store refuses it by itself.
    bool write(const Key& key, const Change& change)
    {
        switch (m_write(key, change)) {
        case Database::Outcome::Done:
            m_waiting.erase(key);
            return true;
        case Database::Outcome::Deferred:
            if (m_waiting.empty()) {
                qWarning().noquote() << "the" << m_what
                                     << "cannot be stored now - a change holds at once, and is stored once the data"
                                        " folder can be written";
                m_nextTry = Clock::now() + kStoreRetryInterval;
            }
            m_waiting[key] = change;
            return true;
        case Database::Outcome::Refused:
            break;
        }
        return false;
    }

    // When it is time to. True while some still wait.
    bool retry()
    {
        if (!m_waiting.empty() && Clock::now() >= m_nextTry)
            retryNow();
        return !m_waiting.empty();
    }

    // One that the store refuses by itself is given up, as it would be refused again; the database has named it.
    void retryNow()
    {
        if (m_waiting.empty())
            return;
        for (auto change = m_waiting.begin(); change != m_waiting.end(); change = m_waiting.erase(change)) {
            if (m_write(change->first, change->second) == Database::Outcome::Deferred) {
                m_nextTry = Clock::now() + kStoreRetryInterval;
                return;
            }
        }
        qInfo().noquote() << "what waited of the" << m_what << "is stored";
    }

    const std::map<Key, Change>& waiting() const { return m_waiting; }

private:
    using Clock = std::chrono::steady_clock;

    const char* const m_what;
    const Write m_write;
    std::map<Key, Change> m_waiting;
    Clock::time_point m_nextTry;
};

} // namespace halden
