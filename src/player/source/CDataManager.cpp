/*
 * Serves the play thread bytes from a recorded file or from a ring buffer, and answers look-ups by
 * frame and by time. Open recognises the file, picks an operator for its kind and starts a thread
 * that builds the key frame index, unless SetIndexInfo has supplied one. In a file, reads and
 * seeks meet in one atomic position, which readUpTo advances. The mutex covers the header and the
 * index pointer alone, so a look-up holds its shared index and works without the lock.
 */
#include "source/CDataManager.h"

namespace vidro {

namespace {
constexpr std::size_t kLongestPath = 319;
constexpr std::int64_t kSmallestFile = 1025;
constexpr std::int64_t kNoticedGrowth = 2048;
} // namespace

bool CDataManager::Open(const char* path, const std::function<void()>& indexReady)
{
    if (m_mode != Mode::None || !path || std::strlen(path) > kLongestPath)
        return false;
    // Checked in a local first, so that a refused path leaves m_file and the mode as they were and
    // Open can be tried again.
    InputFile file;
    if (!file.open(path) || file.size() < kSmallestFile || file.size() > kLargestFile)
        return false;
    m_file = std::move(file);
    m_fileSize = m_file.size();

    const Index preset = index();
    REF_VALUE_HEADER found = preset ? preset->header() : recogniseFile(m_file);
    // The operator keeps a reference to the file, so it is given the member and not the local that
    // was moved from.
    m_operator = IFileOperator::create(found.nFileType, m_file);
    if (!preset) {
        m_operator->GetFileInfo(found);
        const std::lock_guard lock(m_mutex);
        m_header = found;
    }
    m_position = static_cast<std::int64_t>(found.nDataStart);
    m_mode = Mode::File;

    if (preset) {
        indexReady();
    } else {
        // The callee may close the file and so destroy this object, which is why the call comes last.
        m_indexThread.start("vidro-index", [this, indexReady] {
            if (CreateIndex())
                indexReady();
        });
    }
    return true;
}

bool CDataManager::OpenStream(std::size_t bufferSize)
{
    if (isFile() || bufferSize < VIDRO_SOURCE_BUFFER_MIN || bufferSize > VIDRO_SOURCE_BUFFER_MAX
        || !m_ring.allocate(bufferSize))
        return false;
    m_mode = Mode::Stream;
    return true;
}

bool CDataManager::Close()
{
    if (!isFile())
        return false;
    // The index walks read this flag through mayGoOn. Set before the wait, it cuts a walk short;
    // the other way round, closing would last as long as the whole walk.
    m_operator->EndCreateIndex();
    m_indexThread.wait();
    return true;
}

bool CDataManager::CreateIndex()
{
    std::int64_t sizeAtStart = m_fileSize;
    FileSurvey survey{header(), sizeAtStart, {}};
    if (!m_operator->CreateIndex(survey))
        return false;
    m_fileSize.compare_exchange_strong(sizeAtStart, survey.fileSize); // unless the file was seen to grow meanwhile
    return publish(KeyFrameIndex(survey.header, std::move(survey.entries)));
}

bool CDataManager::publish(KeyFrameIndex index)
{
    const std::lock_guard lock(m_mutex);
    // The first index wins. If SetIndexInfo comes in during a walk, the walk's own result is
    // dropped and CreateIndex returns false, so indexReady is not called for it.
    if (m_index)
        return false;
    m_header = index.header();
    m_index = std::make_shared<const KeyFrameIndex>(std::move(index));
    return true;
}

CDataManager::Index CDataManager::index() const
{
    const std::lock_guard lock(m_mutex);
    return isStream() ? nullptr : m_index;
}

REF_VALUE_HEADER CDataManager::header() const
{
    const std::lock_guard lock(m_mutex);
    return m_header;
}

void CDataManager::ReOpen()
{
    m_position = static_cast<std::int64_t>(header().nDataStart);
    m_headerSent = false;
}

long CDataManager::Read(Bytes& buffer)
{
    if (!isFile())
        return static_cast<long>(m_ring.read(buffer.data(), buffer.size()));
    if (m_position >= m_fileSize) {
        // A walk may have cut a tail off m_fileSize, and the margin keeps that tail from passing
        // for growth. With 50000 bytes on disk cut to 49000, the size would have to exceed 51048
        // to be taken over.
        const std::int64_t size = m_file.size();
        if (size > m_fileSize + kNoticedGrowth)
            m_fileSize = size;
    }
    return readUpTo(m_fileSize, buffer);
}

long CDataManager::ReadOneFrame(Bytes& buffer)
{
    return std::max(readUpTo(m_endPosition, buffer), 0L);
}

long CDataManager::readUpTo(std::int64_t end, Bytes& buffer)
{
    const std::int64_t position = m_position;
    if (position >= end)
        return 0;

    // After a seek that came before the first read, the parser still has to learn the formats of an AVI file.
    if (!std::exchange(m_headerSent, true) && position > 0) {
        // Sending the header leaves the position alone, so the next call begins at the place that
        // was sought.
        if (const std::size_t length = m_operator->GetAVIHeaderLen(); length > 0)
            return m_file.read(0, buffer.data(), std::min(length, buffer.size()));
    }

    const long count = m_file.read(position, buffer.data(), std::min<std::size_t>(end - position, buffer.size()));
    // A failed read returns a negative count, which must not move the position back.
    m_position += std::max(count, 0L);
    return count;
}

void CDataManager::SetPos(float fraction)
{
    const auto start = static_cast<std::int64_t>(header().nDataStart);
    m_position = start + static_cast<std::int64_t>(static_cast<float>(m_fileSize - start) * fraction);
}

float CDataManager::GetPos() const
{
    const auto start = static_cast<std::int64_t>(header().nDataStart);
    const std::int64_t span = m_fileSize - start;
    return span > 0 ? std::min(static_cast<float>(m_position - start) / static_cast<float>(span), 1.0F) : 0.0F;
}

std::optional<std::uint64_t> CDataManager::SetCurrentFrameNum(std::uint64_t frame)
{
    FRAME_POS key{};
    if (frame >= GetTotalFrames() || !GetKeyFramePos(frame, VIDRO_BY_FRAME_NUMBER, key))
        return std::nullopt;
    m_position = static_cast<std::int64_t>(key.nFilePos);
    // Without an end, 0 makes ReadOneFrame return no bytes, though the position has already moved
    // to the key frame.
    m_endPosition = m_operator->GetFrameEndPos(key, frame).value_or(0);
    return key.nFrameNum;
}

std::uint64_t CDataManager::GetFileTotalTime() const
{
    if (!isFile())
        return 0;
    if (const Index complete = index())
        return complete->duration();
    const REF_VALUE_HEADER estimate = header();
    return GetTimeInterVal(estimate.nEndTime, estimate.nStartTime);
}

bool CDataManager::GetKeyFramePos(std::uint64_t value, unsigned long type, FRAME_POS& position) const
{
    return findKeyFrame(value, type, 0, position);
}

bool CDataManager::GetNextKeyFramePos(std::uint64_t value, unsigned long type, FRAME_POS& position) const
{
    return findKeyFrame(value, type, 1, position);
}

bool CDataManager::findKeyFrame(std::uint64_t value, unsigned long type, std::size_t entriesOn,
                                FRAME_POS& position) const
{
    const Index keys = index();
    if (!isFile() || !keys)
        return false;
    const bool byFrame = type == VIDRO_BY_FRAME_NUMBER;
    if (!byFrame && type != VIDRO_BY_FRAME_TIME)
        return true;

    // Asked for frame 70 with key frames at 0, 50 and 100, the search finds entry 1, and an
    // entriesOn of 1 makes it entry 2. A step past the last entry fails below.
    const std::size_t entry = (byFrame ? keys->entryOfFrame(value) : keys->entryOfTime(value)) + entriesOn;
    if ((byFrame && value > keys->totalFrames()) || entry >= keys->entries().size())
        return false;
    position = keys->keyFrame(entry).position;
    return true;
}

Bytes CDataManager::GetIndexInfo() const
{
    const Index keys = index();
    // Before the index is there, the blob holds the header alone, and fromBlob refuses such a
    // blob.
    return keys ? KeyFrameIndex::toBlob(keys->header(), keys->entries()) : KeyFrameIndex::toBlob(header(), {});
}

bool CDataManager::SetIndexInfo(ByteView blob)
{
    auto loaded = KeyFrameIndex::fromBlob(blob);
    return loaded && publish(std::move(*loaded));
}

} // namespace vidro
