#include "base/Text.h"
#include "playback/Footage.h"
#include "playback/RecentIndexes.h"
#include "records/media/FxHeader.h"

#include <QFile>

namespace halden {

namespace {

using Clock = std::chrono::steady_clock;

// The player does not tell when a file cannot be indexed, and a long one on a slow disk should not hold up its start.
constexpr std::chrono::seconds kIndexWait{3};

RecentIndexes& recentIndexes()
{
    static RecentIndexes indexes;
    return indexes;
}

// Our own recordings begin with a key frame.
std::optional<std::time_t> firstFrameTime(const std::string& path)
{
    QFile file(toQt(path));
    const QByteArray head = file.open(QFile::ReadOnly) ? file.read(media::kFxLongHeaderSize) : QByteArray();
    const auto header = media::readFxHeader(reinterpret_cast<const std::uint8_t*>(head.constData()), head.size());
    return header && header->isLong() ? std::optional(media::toSeconds(header->time)) : std::nullopt;
}

class FileFootage final : public Footage {
public:
    FileFootage(const tagHalden_RecordInfo& record, std::time_t from, Player::Outputs outputs, const Wake& wake)
        : m_record(record)
        , m_from(from)
    {
        outputs.indexed = [flags = m_flags, wake] {
            flags->isIndexed = true;
            wake();
        };
        outputs.fileEnded = [flags = m_flags, wake] {
            flags->hasEnded = true;
            wake();
        };
        outputs.picture = [flags = m_flags, show = std::move(outputs.picture)](const PictureView& picture) {
            if (flags->isInPlace)
                show(picture);
        };
        const std::string path = fieldText(record.fileName);
        m_indexKey = RecentIndexes::keyOf(toQt(path));
        m_player = Player::forFile(path, recentIndexes().find(m_indexKey), std::move(outputs));
        if (record.startTime > 0)
            m_clockError = firstFrameTime(path).value_or(record.startTime) - record.startTime;
    }

    bool hasStarted() const override { return m_hasStarted; }

    Result<Next> advance(int speedSteps) override
    {
        if (m_flags->isIndexed && !m_indexKey.isEmpty())
            recentIndexes().keep(std::exchange(m_indexKey, {}), m_player->index());

        const bool isFromStart = m_from <= m_record.startTime;
        if (!m_hasStarted && (isFromStart || m_flags->isIndexed || Clock::now() > m_openedAt + kIndexWait)) {
            m_flags->isInPlace = isFromStart;
            if (!m_player->play(speedSteps))
                return Error::OpenFileFailed;
            m_hasStarted = true;
            if (!isFromStart)
                seek(m_from);
        }
        return m_flags->hasEnded ? Next::Finish : Next::Wait;
    }

    bool seek(std::time_t time) override
    {
        m_from = time;
        if (!m_hasStarted)
            return true;
        const std::time_t offset = time - m_record.startTime;
        if (!m_player->locate(offset))
            m_player->seekRoughly(static_cast<double>(offset)
                                  / static_cast<double>(m_record.endTime - m_record.startTime));
        m_flags->hasEnded = false;
        m_flags->isInPlace = true;
        return true;
    }

    std::time_t time() const override
    {
        const std::time_t recorded = m_player->pictureTime();
        return recorded > 0 ? recorded - m_clockError : 0;
    }

private:
    // Shared with the player, which a snapshot may keep a little longer than the footage.
    struct Flags {
        std::atomic<bool> isIndexed{false};
        std::atomic<bool> isInPlace{false};
        std::atomic<bool> hasEnded{false};
    };

    const tagHalden_RecordInfo m_record;
    const Clock::time_point m_openedAt = Clock::now();
    const std::shared_ptr<Flags> m_flags = std::make_shared<Flags>();
    QString m_indexKey; // until the index has been kept
    std::time_t m_from;
    std::time_t m_clockError = 0; // of the device that the recording came from
    bool m_hasStarted = false;
};

} // namespace

Result<std::unique_ptr<Footage>> Footage::openFile(const tagHalden_RecordInfo& record, std::time_t from,
                                                   Player::Outputs outputs, const Wake& wake)
{
    std::unique_ptr<Footage> footage = std::make_unique<FileFootage>(record, from, std::move(outputs), wake);
    if (!footage->player())
        return Error::OpenFileFailed;
    return footage;
}

} // namespace halden
