// A port's source of bytes: a recorded file, which it indexes in the background, or the buffer of a stream.
// Opening and closing belong to one thread at a time, reading and seeking to the play thread; anyone may ask.
#pragma once

#include "base/Threading.h"
#include "source/IFileOperator.h"
#include "source/RingBuffer.h"

namespace vidro {

class CDataManager {
public:
    using Index = std::shared_ptr<const KeyFrameIndex>;

    ~CDataManager() { Close(); }

    // The function is called once the index is there: on the index thread, or at once if a blob was set before.
    bool Open(const char* path, const std::function<void()>& indexReady);
    bool OpenStream(std::size_t bufferSize);
    // Ends the index walk, and waits for it. True for a file.
    bool Close();

    bool isFile() const { return m_mode == Mode::File; }
    bool isStream() const { return m_mode == Mode::Stream; }

    // The buffer of a stream. That of a file has no room and stays empty.
    bool InputData(ByteView data) { return m_ring.write(data); }
    std::size_t GetBuffSize() const { return m_ring.capacity(); }
    std::size_t GetBufferRemain() const { return m_ring.unread(); }
    void ResetRemainData() { m_ring.clear(); }

    // Reading. Results are the bytes read, 0 when there are none, and -1 on an error. Only a file has a position.
    void ReOpen();
    long Read(Bytes& buffer);
    void SetPos(float fraction);
    float GetPos() const;

    // Moves to the key frame at or before a frame, and returns that key frame's number.
    // ReadOneFrame then reads up to the end of the frame.
    std::optional<std::uint64_t> SetCurrentFrameNum(std::uint64_t frame);
    long ReadOneFrame(Bytes& buffer);

    // Null until it is complete. Before that, the frames and the time are estimates.
    Index index() const;
    std::uint64_t GetTotalFrames() const { return header().nTotalFrames; }
    std::uint64_t GetFileTotalTime() const; // seconds
    bool GetKeyFramePos(std::uint64_t value, unsigned long type, FRAME_POS& position) const;
    bool GetNextKeyFramePos(std::uint64_t value, unsigned long type, FRAME_POS& position) const;

    Bytes GetIndexInfo() const;
    bool SetIndexInfo(ByteView blob);

private:
    enum class Mode { None, File, Stream };

    bool CreateIndex();
    bool publish(KeyFrameIndex index);
    REF_VALUE_HEADER header() const;
    bool findKeyFrame(std::uint64_t value, unsigned long type, std::size_t entriesOn, FRAME_POS& position) const;
    long readUpTo(std::int64_t end, Bytes& buffer);

    // The file and its operator are set before the mode, and stay.
    std::atomic<Mode> m_mode{Mode::None};
    InputFile m_file;
    std::unique_ptr<IFileOperator> m_operator;
    RingBuffer m_ring;

    std::atomic<std::int64_t> m_fileSize{0};
    std::atomic<std::int64_t> m_position{0};
    std::int64_t m_endPosition = 0;
    bool m_headerSent = false;

    mutable std::mutex m_mutex;
    REF_VALUE_HEADER m_header;
    Index m_index;

    COSThread m_indexThread;
};

} // namespace vidro
