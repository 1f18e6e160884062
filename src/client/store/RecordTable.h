#pragma once

#include "store/Database.h"

#include <cstring>

namespace halden {

template <typename Record>
QByteArray toBlob(const Record& record)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

template <typename Record>
std::optional<Record> fromBlob(const QVariant& value)
{
    const QByteArray blob = value.toByteArray();
    if (blob.size() != sizeof(Record))
        return std::nullopt;
    Record record;
    std::memcpy(&record, blob.constData(), sizeof record);
    return record;
}

// Records of one fixed layout, stored as they are under a number. Those that belong to a device go with it.
template <typename Record>
class RecordTable {
public:
    static constexpr long kNoDevice = 0;

    RecordTable(Database& database, const char* kind)
        : m_database(database)
        , m_kind(kind)
    {
    }

    std::optional<Record> find(int number, long device = kNoDevice) const
    {
        return first("SELECT record FROM records WHERE kind = ? AND device = ? AND number = ?", number, device);
    }

    // The record with the lowest number above this one.
    std::optional<Record> after(int number) const
    {
        return first("SELECT record FROM records WHERE kind = ? AND device = ? AND number > ? ORDER BY number LIMIT 1",
                     number, kNoDevice);
    }

    // In the order of their numbers.
    std::vector<Record> all() const
    {
        std::vector<Record> records;
        for (const auto& row :
             m_database.select("SELECT record FROM records WHERE kind = ? ORDER BY number", {m_kind})) {
            if (const auto record = fromBlob<Record>(row[0]))
                records.push_back(*record);
        }
        return records;
    }

    // One above the highest number in use.
    int nextNumber() const
    {
        const auto rows = m_database.select("SELECT max(number) FROM records WHERE kind = ?", {m_kind});
        return rows.empty() ? 1 : rows[0][0].toInt() + 1;
    }

    bool put(int number, const Record& record, long device = kNoDevice)
    {
        return m_database.run("REPLACE INTO records VALUES (?, ?, ?, ?)",
                              {m_kind, qlonglong{device}, number, toBlob(record)});
    }

    bool remove(int number, long device = kNoDevice)
    {
        return m_database.run("DELETE FROM records WHERE kind = ? AND device = ? AND number = ?",
                              {m_kind, qlonglong{device}, number});
    }

    // As put, or remove where there is no record, for a caller that tries again later what cannot be written now.
    Database::Outcome write(int number, const std::optional<Record>& record, Database::Lock lock)
    {
        if (record)
            return m_database.write("REPLACE INTO records VALUES (?, ?, ?, ?)",
                                    {m_kind, qlonglong{kNoDevice}, number, toBlob(*record)}, lock);
        return m_database.write("DELETE FROM records WHERE kind = ? AND device = ? AND number = ?",
                                {m_kind, qlonglong{kNoDevice}, number}, lock);
    }

private:
    std::optional<Record> first(const char* statement, int number, long device) const
    {
        const auto rows = m_database.select(statement, {m_kind, qlonglong{device}, number});
        return rows.empty() ? std::nullopt : fromBlob<Record>(rows[0][0]);
    }

    Database& m_database;
    const QString m_kind;
};

} // namespace halden
