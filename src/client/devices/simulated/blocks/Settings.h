// The entries of a simulated device's blocks. Only those that differ from the factory's are kept, in memory and in
// the device's file, so an untouched device costs nothing and follows its site file.
#pragma once

#include "Catalog.h"

#include <QByteArray>

#include <chrono>
#include <map>
#include <optional>

namespace halden::sim {

class Unit;
struct Profile;

class Settings {
public:
    // Reads the unit's file, and takes the channel mode found there.
    explicit Settings(Unit& unit);

    Unit& unit() const { return m_unit; }
    const Profile& profile() const;
    bool isCamera() const;
    int analogChannels() const { return m_analogChannels; }
    int digitalChannels() const { return m_digitalChannels; }
    int entryCount(const BlockKind& kind) const;
    int minutesRunning() const;

    // Null while the entry is the factory's. Cheap enough to ask for every picture.
    template <class Entry>
    const Entry* changed(DeviceBlock::Id id, int index = 0) const
    {
        const auto found = m_changed.find({id, index});
        return found == m_changed.end() ? nullptr : reinterpret_cast<const Entry*>(found->second.constData());
    }

    template <class Entry>
    Entry get(DeviceBlock::Id id, int index = 0) const
    {
        Entry entry;
        read(*findBlockKind(id), index, reinterpret_cast<char*>(&entry));
        return entry;
    }

    template <class Entry>
    bool put(DeviceBlock::Id id, const Entry& entry, int index = 0)
    {
        return write(*findBlockKind(id), index, reinterpret_cast<const char*>(&entry));
    }

    void read(const BlockKind& kind, int index, char* entry) const;
    // True when that changed the entry. Like the next two it leaves the file to save().
    bool write(const BlockKind& kind, int index, const char* entry);
    void restore(const RESUME_SELECTION& selection);
    // False, and nothing changes, unless the image is a sound export of this model.
    bool import(const QByteArray& image);

    QByteArray exportImage() const;
    void save();

private:
    using Entries = std::map<std::pair<int, int>, QByteArray>; // by block and index

    QByteArray factoryEntry(const BlockKind& kind, int index) const;
    QByteArray pack(const Entries& entries) const;
    std::optional<Entries> unpack(const QByteArray& image) const;

    Unit& m_unit;
    Entries m_changed;
    int m_analogChannels = 0;
    int m_digitalChannels = 0;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
};

} // namespace halden::sim
