// The records of a parser: those ready to be fetched, and those free for reuse, each oldest first.
// A fetched record stays intact until every other free record has been used.
#pragma once

#include <deque>

namespace vidro {

template <typename Record>
class CFrameList {
public:
    CFrameList()
        : m_records(kInitialCount)
    {
        for (Record& record : m_records)
            m_free.push_back(&record);
    }

    void AddToDataList(const Record& record) { m_ready.push_back(store(record)); }

    // Null when none is ready.
    Record* GetDataNote()
    {
        if (m_ready.empty())
            return nullptr;
        m_free.push_back(m_ready.front());
        m_ready.pop_front();
        return m_free.back();
    }

    const Record* peek() const { return m_ready.empty() ? nullptr : m_ready.front(); }

    // Hands out a record that never was in the ready queue.
    Record* lend(const Record& record) { return m_free.emplace_back(store(record)); }

    void Reset()
    {
        while (GetDataNote()) {
        }
    }

private:
    static constexpr std::size_t kInitialCount = 100;

    Record* store(const Record& record)
    {
        if (m_free.empty())
            return &m_records.emplace_back(record);
        Record* free = m_free.front();
        m_free.pop_front();
        *free = record;
        return free;
    }

    std::deque<Record> m_records;
    std::deque<Record*> m_free;
    std::deque<Record*> m_ready;
};

} // namespace vidro
