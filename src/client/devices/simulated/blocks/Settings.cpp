/*
 * Holds the changed entries of a device in one map, keyed by block id and index, and makes up the
 * others from the factory functions whenever they are read. write(), restore() and import() alter
 * the map only; save() then writes all of it to the unit's file, from which the constructor fills
 * it again. File and export share one format, made by pack() and checked by unpack(). The channel
 * counts are worked out once, in the constructor, so a new channel mode takes effect with the next
 * Settings object.
 */
#include "Settings.h"

#include "Abilities.h"
#include "devices/simulated/Unit.h"

#include <QDataStream>
#include <QtEndian>

namespace halden::sim {

namespace {

const QString kFileSuffix = QStringLiteral(".blocks");

// More than all the blocks together; an image that claims more is not unpacked.
constexpr quint32 kLargestImage = 8 << 20;

// Each key must belong to a known block. unpack() sees to that for images, and write() takes its
// keys from a block kind.
template <class Entries, class Predicate>
void eraseIf(Entries& entries, Predicate predicate)
{
    for (auto entry = entries.begin(); entry != entries.end();)
        entry = predicate(findBlockKind(entry->first.first)->group) ? entries.erase(entry) : std::next(entry);
}

bool staysOnDevice(const BlockGroup& group)
{
    return !group.exported;
}

} // namespace

// unpack() asks for the profile through m_unit, which therefore has to stay declared before
// m_changed. A file that is absent or rejected leaves every entry at the factory's.
Settings::Settings(Unit& unit)
    : m_unit(unit)
    , m_changed(unpack(unit.readFile(kFileSuffix)).value_or(Entries()))
{
    const auto* modes = changed<CHANNEL_MODE_LIST>(DeviceBlock::ChannelModes);
    std::tie(m_analogChannels, m_digitalChannels) = abilities::channelCounts(profile(), modes ? modes->CurrentMode : 0);
}

const Profile& Settings::profile() const
{
    return m_unit.profile();
}

bool Settings::isCamera() const
{
    return profile().identity.deviceClass == DeviceClass::Camera;
}

int Settings::entryCount(const BlockKind& kind) const
{
    switch (kind.extent) {
    case BlockKind::AnalogChannels:
        return m_analogChannels;
    case BlockKind::DigitalChannels:
        return m_digitalChannels;
    case BlockKind::AllChannels:
        return m_analogChannels + m_digitalChannels;
    case BlockKind::AlarmInputs:
        return profile().identity.alarmInputs;
    case BlockKind::One:
        break;
    }
    return 1;
}

int Settings::minutesRunning() const
{
    // Whole minutes, rounded down: 119 seconds give 1. The steady clock does not jump when the
    // host's time is set.
    return static_cast<int>((std::chrono::steady_clock::now() - m_started) / std::chrono::minutes(1));
}

QByteArray Settings::factoryEntry(const BlockKind& kind, int index) const
{
    // The buffer has to start as zeros: write() compares all bytes, including those that the fill
    // function leaves alone.
    QByteArray entry(static_cast<int>(kind.entrySize), '\0');
    kind.fill(*this, index, entry.data());
    return entry;
}

void Settings::read(const BlockKind& kind, int index, char* entry) const
{
    const char* kept = changed<char>(kind.id, index);
    // The temporary entry lives until the end of this statement, so the copy has to be made within
    // it.
    std::memcpy(entry, kept ? kept : factoryEntry(kind, index).constData(), kind.entrySize);
}

bool Settings::write(const BlockKind& kind, int index, const char* entry)
{
    const QByteArray wanted(entry, static_cast<int>(kind.entrySize));
    // Writing the factory's values removes the entry, which counts as a change only if there was
    // one.
    if (wanted == factoryEntry(kind, index))
        return m_changed.erase({kind.id, index}) != 0;
    // A new key starts as an empty array, which differs from what is wanted, so the first write
    // gives true and a repeat gives false.
    return std::exchange(m_changed[{kind.id, index}], wanted) != wanted;
}

void Settings::restore(const RESUME_SELECTION& selection)
{
    // A group without such a member is not touched by any selection.
    eraseIf(m_changed, [&](const BlockGroup& group) { return group.restoredBy && selection.*group.restoredBy; });
}

bool Settings::import(const QByteArray& image)
{
    std::optional<Entries> imported = unpack(image);
    if (!imported)
        return false;
    eraseIf(*imported, staysOnDevice);
    // merge() keeps what is already in the map, so the old exported entries must go first or they
    // would win over the image's.
    eraseIf(m_changed, std::not_fn(staysOnDevice));
    m_changed.merge(*imported);
    return true;
}

QByteArray Settings::exportImage() const
{
    Entries exported = m_changed;
    eraseIf(exported, staysOnDevice);
    return pack(exported);
}

void Settings::save()
{
    m_unit.writeFile(kFileSuffix, pack(m_changed));
}

// Compressed, which shrinks the mostly empty blocks to fit an export and adds a checksum.
QByteArray Settings::pack(const Entries& entries) const
{
    QByteArray image;
    QDataStream out(&image, QIODevice::WriteOnly);
    // The model leads, because unpack() compares it before it reads any entry.
    out << profile().identity.model;
    for (const auto& [key, entry] : entries)
        out << key.first << key.second << entry;
    return qCompress(image);
}

std::optional<Settings::Entries> Settings::unpack(const QByteArray& image) const
{
    // qCompress puts the unpacked size into the first four bytes, big-endian. It is checked before
    // qUncompress makes room for it.
    if (image.size() <= 4 || qFromBigEndian<quint32>(image.constData()) > kLargestImage)
        return std::nullopt;
    QDataStream in(qUncompress(image));
    QString model;
    in >> model;
    // Damaged data unpacks to an empty array, and reading the model from that already fails.
    if (in.status() != QDataStream::Ok || model != profile().identity.model)
        return std::nullopt;

    Entries entries;
    while (!in.atEnd()) {
        std::pair<int, int> key;
        QByteArray entry;
        in >> key.first >> key.second >> entry;
        const BlockKind* kind = findBlockKind(key.first);
        // One bad entry rejects the whole image. A cut-off entry comes out empty and fails on its
        // size. The index is held against kConfigChannels, since the channel counts are not yet
        // known when the constructor gets here.
        if (!kind || !kind->group.right || entry.size() != static_cast<int>(kind->entrySize) || key.second < 0
            || key.second >= kConfigChannels)
            return std::nullopt;
        entries[key] = entry;
    }
    return entries;
}

} // namespace halden::sim
