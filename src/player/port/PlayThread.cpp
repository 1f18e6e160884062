#include "port/PlayThread.h"

namespace vidro {

namespace {
constexpr std::size_t kFileReadSize = 65536;
// A stream's bytes are read about as fast as they come, a frame or two at a time, and every port has its buffer.
constexpr std::size_t kStreamReadSize = 16384;
// Nothing announces that a file has grown, or that a failed read would work again.
constexpr Milliseconds kFilePollInterval{250};
} // namespace

bool PlayThread::start(std::shared_ptr<CDataManager> source)
{
    source->ReOpen();
    m_endReported = false;
    m_pass = Pass::Reading;
    m_running = true;
    if (!m_thread.start("vidro-play", [this, source = std::move(source)] { PlayProc(*source); }))
        m_running = false;
    return m_running;
}

void PlayThread::stop()
{
    m_running = false;
    m_graph.stop();
    wake();
    m_thread.wait();

    const std::lock_guard lock(m_requestMutex);
    m_request.reset();
    m_outstandingLocate.reset();
}

void PlayThread::requestLocate(Locate locate)
{
    post({CPlayGraph::Framing::Same, std::nullopt, locate});
}

void PlayThread::requestFraction(float fraction)
{
    post({CPlayGraph::Framing::Same, fraction, std::nullopt});
}

void PlayThread::requestReset(CPlayGraph::Framing framing)
{
    post({framing, std::nullopt, std::nullopt});
}

void PlayThread::post(Request request)
{
    const auto source = m_port.source.get();
    {
        const std::lock_guard lock(m_requestMutex);
        m_graph.halt();
        // Emptied here and not by the thread, which would also drop what is input after this call.
        if (source && !request.fraction)
            source->ResetRemainData();
        if (m_request && m_request->framing == CPlayGraph::Framing::Unknown)
            request.framing = m_request->framing;
        m_outstandingLocate = request.locate;
        m_request = request;
        wake();
    }
    // Not under the lock, which a listener may need to tell the time. No sound from before the call follows it; but a
    // call from a picture's callback does not wait, for the listener may be waiting for that picture to be done.
    if (!m_graph.video().isHandingOutHere())
        m_graph.sound().waitWhileHandingOut();
}

std::optional<PlayThread::Locate> PlayThread::outstandingLocate() const
{
    const std::lock_guard lock(m_requestMutex);
    return m_outstandingLocate;
}

std::optional<float> PlayThread::pendingFraction() const
{
    const std::lock_guard lock(m_requestMutex);
    return m_request ? m_request->fraction : std::nullopt;
}

std::uint64_t PlayThread::frameReached(std::uint64_t framesPassed) const
{
    return m_locateStart + std::max<std::uint64_t>(framesPassed, 1) - 1;
}

void PlayThread::completeLocate()
{
    const std::lock_guard lock(m_requestMutex);
    if (!m_request)
        m_outstandingLocate.reset();
}

bool PlayThread::startRawRecord(const char* path)
{
    const std::lock_guard lock(m_recordMutex);
    m_rawRecord.close();
    return m_rawRecord.create(path);
}

bool PlayThread::stopRawRecord()
{
    const std::lock_guard lock(m_recordMutex);
    return !m_rawRecord.isOpen() || m_rawRecord.close();
}

void PlayThread::PlayProc(CDataManager& source)
{
    Bytes buffer(source.isFile() ? kFileReadSize : kStreamReadSize);
    while (m_running) {
        if (carryOutRequest(source))
            continue;
        m_port.callbacks.sourceBuffer.ProcessSourceBuf(m_port.number, source.GetBufferRemain());

        const long count = GetAVData(source, buffer);
        if (count > 0) {
            m_graph.parseData(buffer.data(), count);
        } else if (m_pass == Pass::Locating) {
            m_pass = Pass::Reading;
            m_graph.video().finishLocate();
        } else if (!source.isFile()) {
            m_wake.wait();
        } else if (count == 0) {
            waitAtEndOfFile();
        } else {
            m_wake.wait(kFilePollInterval);
        }
    }
}

bool PlayThread::carryOutRequest(CDataManager& source)
{
    std::unique_lock lock(m_requestMutex);
    const std::optional<Request> request = std::exchange(m_request, std::nullopt);
    if (!request)
        return false;
    if (request->fraction)
        source.SetPos(*request->fraction);
    lock.unlock();

    m_graph.reset(request->framing);
    // The reset ended the halt of a request made since it was taken, which is carried out next.
    if (const std::lock_guard relock(m_requestMutex); m_request)
        m_graph.halt();
    m_endReported = false;
    m_pass = Pass::Reading;
    if (const auto key = request->locate ? source.SetCurrentFrameNum(request->locate->frame) : std::nullopt) {
        m_locateStart = *key;
        m_pass = Pass::Locating;
        m_graph.video().beginLocate();
    } else {
        completeLocate();
    }
    return true;
}

long PlayThread::GetAVData(CDataManager& source, Bytes& buffer)
{
    if (m_pass == Pass::Locating)
        return source.ReadOneFrame(buffer);

    // Bytes input after a reset was asked for must wait until it is done.
    const auto readStream = [&]() -> long {
        const std::lock_guard lock(m_requestMutex);
        return m_request ? 0 : source.Read(buffer);
    };
    const long count = source.isFile() ? source.Read(buffer) : readStream();

    if (count > 0) {
        m_pass = Pass::Reading;
        const std::lock_guard lock(m_recordMutex);
        m_rawRecord.write({buffer.data(), static_cast<std::size_t>(count)});
    }
    return count;
}

void PlayThread::waitAtEndOfFile()
{
    if (m_pass == Pass::Reading) {
        m_pass = Pass::AtEnd;
        m_graph.endOfData();
    } else if (m_endReported) {
        m_wake.wait(kFilePollInterval);
    } else if (!m_graph.video().isPlayedOut()) {
        m_graph.video().waitUntilPlayedOut(kFilePollInterval);
    } else if (!m_graph.sound().isPlayedOut()) {
        // The file has ended only when its last sound has been heard too.
        m_graph.sound().waitUntilPlayedOut(kFilePollInterval);
    } else {
        m_endReported = true;
        if (m_port.callbacks.fileEnd.isSet())
            m_port.fileEnd.post();
    }
}

} // namespace vidro
