#include "connection/Session.h"
#include "playback/Footage.h"

namespace halden {

namespace {

using Clock = std::chrono::steady_clock;

// Reading stops for a moment after this long, so that commands get their turn.
constexpr std::chrono::milliseconds kReadSlice{10};
// At normal speed; enough for several of the owner's intervals.
constexpr std::size_t kPicturesAhead = 25;

class DeviceFootage final : public Footage {
public:
    DeviceFootage(std::unique_ptr<RecordReader> reader, const Frame& keyFrame, Player::Outputs outputs)
        : m_reader(std::move(reader))
        , m_held(keyFrame)
    {
        m_player = Player::forRecordedStream(keyFrame, std::move(outputs));
    }

    Result<Next> advance(int speedSteps) override
    {
        const Clock::time_point sliceEnd = Clock::now() + kReadSlice;
        while (m_reader && needsMore(speedSteps)) {
            if (Clock::now() > sliceEnd)
                return Next::Hurry;
            if (!m_held)
                readNext();
            else if (!inputHeld())
                break;
        }
        // Twice in a row, as the player holds a block of its own between its two buffers.
        const bool isDrained = !m_reader && m_player->isDrained();
        if (!std::exchange(m_wasDrained, isDrained) || !isDrained)
            return Next::Wait;
        return m_status ? Result<Next>(Next::Finish) : m_status.error();
    }

private:
    bool needsMore(int speedSteps) const
    {
        const std::size_t pictureSize = m_inputBytes / std::max<std::size_t>(m_inputPictures, 1);
        return m_player->unreadBytes() <= pictureSize * (kPicturesAhead << std::max(speedSteps, 0));
    }

    // What has arrived is still shown when the rest breaks off.
    void readNext()
    {
        const Result<std::optional<Frame>> frame = m_reader->read();
        m_status = frame.status();
        m_held = frame ? *frame : std::nullopt;
        if (!m_held)
            m_reader.reset();
    }

    bool inputHeld()
    {
        // A frame that not even the empty buffer takes is left out.
        const bool wasEmpty = m_player->unreadBytes() == 0;
        if (!m_held || (!m_player->input(*m_held) && !wasEmpty))
            return false;
        m_inputBytes += m_held->size;
        m_inputPictures += m_held->kind != Frame::Kind::Audio;
        m_held.reset();
        return true;
    }

    std::unique_ptr<RecordReader> m_reader; // null at the end
    std::optional<Frame> m_held;            // read, and waiting for room
    Status m_status;
    std::size_t m_inputBytes = 0;
    std::size_t m_inputPictures = 0;
    bool m_wasDrained = false;
};

} // namespace

Result<std::unique_ptr<Footage>> Footage::openOnDevice(Session& session, const tagHalden_RecordInfo& record,
                                                       std::time_t from, Player::Outputs outputs)
{
    auto reader = session.device().openRecords(record.channel, {from, record.endTime},
                                               static_cast<RecordType>(record.recordType));
    if (!reader)
        return reader.error();
    const Result<std::optional<Frame>> first = (*reader)->read();
    if (!first)
        return first.error();
    const std::optional<Frame>& keyFrame = *first;
    if (!keyFrame)
        return Error::OpenFileFailed;
    std::unique_ptr<Footage> footage =
        std::make_unique<DeviceFootage>(std::move(*reader), *keyFrame, std::move(outputs));
    if (!footage->player())
        return Error::Failed;
    return footage;
}

} // namespace halden
