/*
 * Writes an AVI file front to back, although its header depends on totals known only at the end.
 * create() reserves the header's space with zeros, addFrame() appends chunks and collects an index
 * entry for each, and finish() appends the index, then goes back to fill in the header. Nothing
 * but information frames is accepted before the first key frame, which supplies the picture
 * format. The public methods take the mutex, and the private ones rely on it being held.
 */
#include "export/AviWriter.h"

#include "framing/AviFormat.h"
#include "framing/FrameRecord.h"

namespace vidro {

using media::FxKind;

namespace {

constexpr std::size_t kShortestFrame = 17;
constexpr std::size_t kInformationLimit = 127;
constexpr std::size_t kChunkListAt = avi::kHeaderSize - sizeof(Code); // chunk offsets count from its tag
constexpr std::size_t kClosingZeros = 16;
constexpr std::uint32_t kKeyFrameFlag = 16;
constexpr std::uint32_t kSuggestedBufferSize = 1048576;
constexpr std::uint32_t kDefaultQuality = 0xFFFFFFFF;

// A code has its first character in the highest byte, while u32() puts the lowest byte first.
// Swapping makes the bytes of "00dc" come out in reading order.
ByteWriter& putCode(ByteWriter& writer, Code code)
{
    return writer.u32(__builtin_bswap32(code));
}

} // namespace

bool AviWriter::create(const std::string& path)
{
    const std::lock_guard lock(m_mutex);
    m_sidePath = path + ".idx";
    m_length = avi::kHeaderSize;
    return m_file.create(path.c_str()) && m_file.write(Bytes(avi::kHeaderSize));
}

bool AviWriter::hasLostFrames() const
{
    const std::lock_guard lock(m_mutex);
    return m_full || m_failed;
}

bool AviWriter::addFrame(ByteView frame, const H264_FRAME_INFO& info)
{
    const auto header = media::readFxHeader(frame.data(), frame.size());
    if (!header || frame.size() < kShortestFrame)
        return false;
    const ByteView payload = frame.from(header->size());

    // The older framing uses the same codes for other kinds of frame, so header and record have to agree.
    const std::lock_guard lock(m_mutex);
    switch (header->kind) {
    case FxKind::Information:
        holdInformation(frame);
        return true;
    case FxKind::Key:
        // Predicted frames and audio below need m_lastKey, so the file's first chunk is a key
        // frame.
        return isKeyFrame(info) && addKeyFrame(*header, payload);
    case FxKind::Predicted:
        return m_lastKey && info.nType == VIDRO_FRAME_VIDEO && !isKeyFrame(info) && addPredictedFrame(payload);
    case FxKind::Audio:
        return m_lastKey && info.nType == VIDRO_FRAME_AUDIO && addAudioFrame(info, payload);
    case FxKind::Picture:
        break;
    }
    return false;
}

void AviWriter::holdInformation(ByteView frame)
{
    // With 100 bytes held, a frame of 20 is added. Another 20 would make 140, over the limit, so
    // everything held is dropped together with the new frame. A key frame leaves the held bytes
    // waiting.
    if (m_information.size() + frame.size() <= kInformationLimit)
        append(m_information, frame);
    else
        m_information.clear();
}

bool AviWriter::addKeyFrame(const media::FxHeader& header, ByteView payload)
{
    ByteWriter marker;
    putCode(marker, avi::kKeyMarker).u32(header.time.packed);
    // A rate of zero is refused before anything is written, because makeHeader() divides by it.
    // The marker is the eight bytes that avi::dateOfKeyFrame() reads back.
    if (header.frameRate == 0 || !writeChunk(avi::kVideoChunk, true, marker.bytes(), payload))
        return false;
    // Set only after the chunk is written, since finish() takes it as proof of a key frame. The
    // latest key frame determines the size and rate in the header.
    m_lastKey = header;
    ++m_videoFrames;
    return true;
}

bool AviWriter::addPredictedFrame(ByteView payload)
{
    if (!writeChunk(avi::kVideoChunk, false, m_information, payload))
        return false;
    // Cleared only after a successful write, so a refused frame does not lose the information held
    // for it.
    m_information.clear();
    ++m_videoFrames;
    return true;
}

bool AviWriter::addAudioFrame(const H264_FRAME_INFO& info, ByteView payload)
{
    const Bytes& pcm = m_audioDecoder.decodeTo16Bits(payload, info.nEncodeType);
    if (pcm.empty() || !writeChunk(avi::kAudioChunk, false, {}, pcm))
        return false;
    m_sampleRate = info.nSamplesPerSecond;
    // Two bytes make one sample, so 320 bytes count as 160. A total above zero is what gives the
    // header an audio stream.
    m_samples += pcm.size() / 2;
    return true;
}

bool AviWriter::writeChunk(Code tag, bool key, ByteView prefix, ByteView data)
{
    // Once one chunk is left out, so are all later ones: they might depend on it.
    const std::size_t size = prefix.size() + data.size();
    // Room for all that finish() may add: a padding byte, the index header, the index with this
    // chunk's entry, and the zeros. A first chunk of 1000 bytes needs 2048 + 8 + 1000 + 41 = 3097
    // bytes in all.
    const std::uint64_t closing = 1 + avi::kChunkHeaderSize + m_indexSize + avi::kIndexEntrySize + kClosingZeros;
    m_full = m_full || m_length + avi::kChunkHeaderSize + size + closing > m_limits.fileSize;
    if (m_full || !m_file.isOpen())
        return false;

    ByteWriter header;
    m_failed = !m_file.write(putCode(header, tag).u32(size).bytes()) || !m_file.write(prefix) || !m_file.write(data);
    if (m_failed)
        return false;

    ByteWriter entry;
    // m_length is still the start of this chunk and must be advanced only afterwards. The first
    // chunk starts at 2048 and gets the offset 2048 - 2044 = 4.
    append(m_index, putCode(entry, tag).u32(key ? kKeyFrameFlag : 0).u32(m_length - kChunkListAt).u32(size).bytes());
    m_indexSize += avi::kIndexEntrySize;
    m_length += avi::kChunkHeaderSize + size;

    // Where the side file cannot be created, the entries stay in memory.
    if (m_index.size() == m_limits.entriesInMemory * avi::kIndexEntrySize
        && (m_sideFile.isOpen() || m_sideFile.create(m_sidePath.c_str()))) {
        // By default this happens at every 4800000 bytes. m_indexSize keeps counting flushed
        // entries, which is how writeIndex() knows how much to fetch back. If creation fails, the
        // size grows past the mark and is not tried again.
        m_sideFile.write(m_index);
        m_index.clear();
    }
    return true;
}

bool AviWriter::finish()
{
    const std::lock_guard lock(m_mutex);
    // Makes the index begin at an even position. m_length has to include the byte, as the header's
    // sizes derive from it.
    if (m_lastKey && m_length % 2 != 0 && m_file.write(ByteWriter().tag("0").bytes()))
        ++m_length;
    const bool written = m_lastKey && writeIndex() && m_file.rewind() && m_file.write(makeHeader());
    // close() stands first so that it runs whatever failed before. A file without a key frame is
    // closed too, but does not count as having lost frames.
    const bool finished = m_file.close() && written;
    m_failed = m_failed || (m_lastKey && !finished);
    return finished;
}

bool AviWriter::writeIndex()
{
    m_file.write(ByteWriter().tag("idx1").u32(m_indexSize).bytes());

    const auto flushed = static_cast<std::int64_t>(m_indexSize - m_index.size());
    InputFile sideFile;
    // The side file is closed before it is read, so that all its entries have reached it.
    if (flushed > 0 && !(m_sideFile.close() && sideFile.open(m_sidePath.c_str())))
        return false;
    BlockReader reader(sideFile);
    for (std::int64_t copied = 0; copied < flushed;) {
        // The older entries come from the side file and those in memory follow, which keeps the
        // order of the chunks. A block may be shorter than asked for, but an empty one fails.
        const ByteView block = reader.read(copied, std::min<std::int64_t>(51200, flushed - copied));
        if (block.empty() || !m_file.write(block))
            return false;
        copied += static_cast<std::int64_t>(block.size());
    }
    return m_file.write(m_index) && m_file.write(Bytes(kClosingZeros));
}

Bytes AviWriter::makeHeader() const
{
    constexpr std::uint32_t kIndexedAndInterleaved = 0x910;
    const media::FxHeader key = m_lastKey.value_or(media::FxHeader());
    const bool hasAudio = m_samples > 0;

    ByteWriter header;
    // The index's eight-byte header makes up for the eight bytes that a RIFF size leaves out. The
    // closing zeros are not counted.
    header.tag("RIFF").u32(m_length + m_indexSize).tag("AVI ");
    header.tag("LIST").u32(hasAudio ? 308 : 208).tag("hdrl");
    header.tag("avih").u32(56).u32(1000000 / key.frameRate).u32(50000).u32(0).u32(kIndexedAndInterleaved);
    header.u32(m_videoFrames).u32(0).u32(hasAudio ? 2 : 1).u32(kSuggestedBufferSize);
    header.u32(key.width).u32(key.height).zeros(16);
    writeVideoStream(header);
    if (hasAudio)
        writeAudioStream(header);

    // Fills the header to exactly 2048 bytes, where the first chunk already lies. Without audio
    // 228 bytes precede it, so the filler is 2044 - 228 - 16 = 1800 bytes; with audio it is 1700.
    const std::size_t junk = kChunkListAt - header.bytes().size() - 2 * avi::kChunkHeaderSize;
    header.tag("JUNK").u32(junk).zeros(junk);
    return header.tag("LIST").u32(m_length - kChunkListAt).tag("movi").bytes();
}

void AviWriter::writeVideoStream(ByteWriter& header) const
{
    const media::FxHeader key = m_lastKey.value_or(media::FxHeader());
    const char* codec = key.videoCodec == media::FxVideoCodec::H265 ? "HEVC" : "H264";
    // Divided by the scale of 1000 in the stream header, 25 gives 25000 / 1000, while 30 is
    // written as 29.97.
    const int thousandths = key.frameRate == 30 ? 29970 : key.frameRate * 1000;

    header.tag("LIST").u32(132).tag("strl");
    header.tag("strh").u32(56).tag("vids").tag(codec).zeros(12).u32(1000).u32(thousandths).u32(0).u32(m_videoFrames);
    header.u32(kSuggestedBufferSize).u32(kDefaultQuality).u32(0).u32(0).u16(key.width).u16(key.height);
    header.tag("strf").u32(56).u32(56).u32(key.width).u32(key.height).u16(1).u16(24).tag(codec);
    header.u32(std::uint64_t{3} * key.width * key.height).zeros(32);
}

void AviWriter::writeAudioStream(ByteWriter& header) const
{
    constexpr std::uint64_t kSampleSize = 2;
    // Mono samples of 16 bits: 8000 per second make 16000 bytes. Rate divided by scale, 16000 / 2,
    // gives the sample rate back.
    const std::uint64_t bytesPerSecond = kSampleSize * m_sampleRate;

    header.tag("LIST").u32(92).tag("strl");
    header.tag("strh").u32(56).tag("auds").u32(1).zeros(12).u32(kSampleSize).u32(bytesPerSecond).u32(0).u32(m_samples);
    header.u32(960).u32(kDefaultQuality).u32(kSampleSize).zeros(8);
    header.tag("strf").u32(16).u16(1).u16(1).u32(m_sampleRate).u32(bytesPerSecond).u16(kSampleSize).u16(16);
}

} // namespace vidro
