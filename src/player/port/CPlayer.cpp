/*
 * Steers playback through two helpers: speed, pause and stepping go straight to the pipeline,
 * while jumps and resets are posted to the play thread. New pictures come back through onPicture
 * and onLocated, which bring the frame number up to date before asking for the time that the
 * callbacks are told. With an index, the position follows from that number or from a jump still
 * outstanding; without one, from the source or the pipeline's clock.
 */
#include "port/CPlayer.h"

namespace vidro {

namespace {
constexpr std::array<int, 9> SPEED{1, 3, 6, 12, kNormalSpeed, 50, 100, 200, 400};
constexpr int kNormalSpeedIndex = 4;
constexpr long kTalkPort = VIDRO_PORT_COUNT - 1;
} // namespace

CPlayer::CPlayer(PortContext& port, std::shared_ptr<CDisplay> sink)
    : m_port(port)
    , m_sink(std::move(sink))
    , m_speedIndex(kNormalSpeedIndex)
    , m_graph(*this, port.fluency)
    , m_thread(port, m_graph)
{
}

CPlayer::~CPlayer()
{
    // Done here, while the object is still whole, because the pipeline reports to its methods
    // until it is stopped.
    m_thread.stop();
}

bool CPlayer::Start()
{
    const auto source = m_port.source.get();
    if (!source)
        return false;
    const bool running = m_thread.isRunning();
    // A running pipeline keeps its options, so a changed buffer count, open mode or content choice
    // reaches it only at the next start after a Stop.
    if (!running)
        m_graph.init(optionsFor(*source));
    m_stepping = false;
    resetSpeed();
    m_graph.start();
    return running || m_thread.start(source);
}

DecodeOption CPlayer::optionsFor(const CDataManager& source) const
{
    DecodeOption option;
    option.pictureBufferCount = m_pictureBufferCount;
    if (!source.isFile())
        option.mode =
            m_port.streamOpenMode == VIDRO_STREAM_REALTIME ? PipelineMode::RealTime : PipelineMode::PacedStream;
    option.decodeOnly = m_sink->decodeCallbackTakes(VIDRO_CONTENT_BOTH);
    option.talk = m_port.number == kTalkPort;
    return option;
}

void CPlayer::Stop()
{
    m_thread.stop();
    m_thread.stopRawRecord();
    // Comes after the pipeline has stopped, as a picture delivered later would count on from the
    // cleared numbers.
    m_sink->Close();
}

void CPlayer::Pause(bool pause)
{
    // Ending a pause does not resume after single steps; that takes Start, which clears
    // m_stepping.
    if (pause)
        m_graph.pause();
    else if (!m_stepping)
        m_graph.start();
}

bool CPlayer::changeSpeed(int steps)
{
    const std::lock_guard lock(m_speedMutex);
    // From the normal index 4, one step up gives index 5 and rate 50; at index 8 a further step
    // gives 9 and is refused, leaving the speed alone.
    const int wanted = m_speedIndex + steps;
    if (wanted < 0 || wanted >= static_cast<int>(SPEED.size()))
        return false;
    m_speedIndex = wanted;
    m_graph.changeRate(SPEED[wanted]);
    return true;
}

void CPlayer::resetSpeed()
{
    const std::lock_guard lock(m_speedMutex);
    if (std::exchange(m_speedIndex, kNormalSpeedIndex) != kNormalSpeedIndex)
        m_graph.changeRate(kNormalSpeed);
}

bool CPlayer::PlayOnebyone()
{
    if (!m_thread.isRunning() || !m_graph.stepGo())
        return false;
    m_stepping = true;
    return true;
}

bool CPlayer::PlayBackOne()
{
    if (!index() || indexedFrameNum() <= 0)
        return false;
    m_graph.pause();
    m_stepping = true;
    // Counts from a jump still outstanding, so two quick calls at frame 10 lead to 8 and not twice
    // to 9.
    SetCurrentFrameNum(indexedFrameNum() - 1);
    return true;
}

bool CPlayer::SetPlayPos(float fraction)
{
    // Written as a negation so that NaN is refused too.
    if (!m_port.source.get() || !(fraction >= 0 && fraction <= 1))
        return false;
    const auto keys = index();
    if (!keys || keys->totalFrames() == 0) {
        m_thread.requestFraction(fraction);
        return true;
    }
    const auto frame = static_cast<std::uint64_t>(static_cast<float>(keys->totalFrames()) * fraction);
    // Of 1000 frames, 0.5 gives frame 500, while 1 gives 1000 and is brought back to the last,
    // 999.
    return SetCurrentFrameNum(std::min(frame, keys->totalFrames() - 1));
}

bool CPlayer::SetPlayTime(unsigned long milliseconds)
{
    const auto keys = index();
    if (!keys || milliseconds > keys->duration() * 1000)
        return false;
    const std::uint64_t last = keys->totalFrames() - 1;
    if (milliseconds == keys->duration() * 1000)
        return SetCurrentFrameNum(last);

    const std::size_t entry = keys->entryOfTime(milliseconds);
    const KeyFrame key = keys->keyFrame(entry);
    // Zero when the key frame is later than the time asked for, where a plain subtraction would
    // wrap around.
    const std::uint64_t sinceKey = milliseconds - std::min<std::uint64_t>(milliseconds, key.position.nFrameTime);
    // With a rate of 25 a frame lasts 40 ms, so 100 ms after a key frame numbered 250 is frame
    // 252.
    std::uint64_t frame = key.position.nFrameNum + sinceKey / (1000 / plausibleFrameRate(key.frameRate));
    // A time in a gap of the recording leads to the first frame after the gap.
    if (entry + 1 < keys->entries().size())
        frame = std::min(frame, keys->keyFrame(entry + 1).position.nFrameNum);
    // The time travels with the frame, so that the played time reads as asked until the jump is
    // done.
    return locate({std::min(frame, last), milliseconds});
}

bool CPlayer::locate(PlayThread::Locate target)
{
    const auto keys = index();
    if (!m_thread.isRunning() || !keys || target.frame >= keys->totalFrames())
        return false;
    m_thread.requestLocate(target);
    return true;
}

CDataManager::Index CPlayer::index() const
{
    const auto source = m_port.source.get();
    return source ? source->index() : nullptr;
}

long CPlayer::indexedFrameNum() const
{
    const auto target = m_thread.outstandingLocate();
    return target ? static_cast<long>(target->frame) : m_sink->GetCurFrameNum();
}

long CPlayer::GetCurFrameNum() const
{
    return index() ? indexedFrameNum() : m_sink->GetPlayedFrames();
}

float CPlayer::GetPlayPos() const
{
    const auto source = m_port.source.get();
    if (!source)
        return 0;
    const auto keys = source->index();
    if (!keys || keys->duration() == 0 || keys->totalFrames() == 0 || m_graph.playsOnlyKeyFrames())
        return m_thread.pendingFraction().value_or(source->GetPos());
    return std::clamp(static_cast<float>(indexedFrameNum()) / static_cast<float>(keys->totalFrames()), 0.0F, 1.0F);
}

unsigned long CPlayer::GetPlayedTime() const
{
    if (!m_port.source.get())
        return static_cast<unsigned long>(-1);
    const auto keys = index();
    // One is added because the number starts at -1: before the first picture the index is asked
    // about frame 0.
    return keys ? keys->secondsAtFrame(indexedFrameNum() + 1) : GetPlayedTimeEX() / 1000;
}

unsigned long CPlayer::GetPlayedTimeEX() const
{
    if (const auto target = m_thread.outstandingLocate(); target && target->milliseconds != 0)
        return target->milliseconds;
    const auto keys = index();
    return keys ? keys->secondsAtFrame(indexedFrameNum() + 1) * 1000 : m_graph.GetCurTimeEx();
}

bool CPlayer::InputData(ByteView data)
{
    const auto source = m_port.source.get();
    if (!m_thread.isRunning() || !source || !source->InputData(data))
        return false;
    // After the data is in, or the thread could wake, find nothing and sleep again.
    m_thread.wake();
    return true;
}

bool CPlayer::ResetBuffer(unsigned long type)
{
    const auto source = m_port.source.get();
    if (source && type == VIDRO_BUFFER_PICTURES) {
        const auto dropped = static_cast<long>(m_graph.video().dropQueued());
        // Pictures dropped from a file's queue still count as passed, which keeps the frame number
        // in step with the index.
        m_sink->advanceFrameNum(source->isFile() ? dropped : 0);
    } else if (source && type == VIDRO_BUFFER_VIDEO_SOURCE && source->isStream()) {
        m_thread.requestReset(CPlayGraph::Framing::Same);
    }
    return type != VIDRO_BUFFER_AUDIO_SOURCE;
}

unsigned long CPlayer::GetBufferValue(unsigned long type) const
{
    const auto source = m_port.source.get();
    if (source && (type == VIDRO_BUFFER_VIDEO_SOURCE || type == VIDRO_BUFFER_AUDIO_SOURCE))
        return source->GetBuffSize();
    return type == VIDRO_BUFFER_PICTURES ? m_graph.GetImgCount() : 0;
}

unsigned long CPlayer::GetSourceBufferRemain() const
{
    const auto source = m_port.source.get();
    return source ? source->GetBufferRemain() : 0;
}

bool CPlayer::StartDataRecord(const char* path, long type)
{
    if (!m_port.source.get() || !path)
        return false;
    if (type == VIDRO_RECORD_RAW)
        return m_thread.startRawRecord(path);
    return type != VIDRO_RECORD_AVI || m_graph.StartMeidaConver(path);
}

bool CPlayer::StopDataRecord()
{
    // Kept in a variable so that a failure here does not leave the raw recording open.
    const bool aviWritten = m_graph.StopMeidaConver();
    return m_thread.stopRawRecord() && aviWritten;
}

bool CPlayer::SetImgBufCount(std::size_t count)
{
    if (count < 16 || count > 50)
        return false;
    m_pictureBufferCount = count;
    return true;
}

void CPlayer::precess(const Picture& picture)
{
    m_color.get().ajustColor(picture);
    // Must precede ReciveYUV, which stores the size silently and so would hide the change from the
    // size callback.
    m_sink->SetWidthHeight(picture.size);
}

void CPlayer::deliver(const Picture& picture)
{
    // First, because moment() may work out the time from this number.
    m_sink->advanceFrameNum(1);
    m_sink->ReciveYUV(picture, moment());
}

void CPlayer::onPicture(const Picture& picture)
{
    precess(picture);
    deliver(picture);
}

void CPlayer::onPictureRepeated(const Picture& picture)
{
    m_sink->repeatYUV(picture, moment());
}

void CPlayer::onPictureMissed()
{
    m_sink->advanceFrameNum(1);
}

void CPlayer::onLocated(const Picture& picture, std::uint64_t framesPassed)
{
    m_sink->SetCurFrameNum(static_cast<long>(m_thread.frameReached(framesPassed)));
    // Taken while the jump is still outstanding, so that the picture bears the time asked for;
    // after completion it would be the index's whole seconds.
    const PlayMoment asked = moment();
    m_thread.completeLocate();
    if (picture.data) {
        precess(picture);
        m_sink->ReciveYUV(picture, asked);
    }
}

void CPlayer::onSound(const PCMFrame& block)
{
    // The lock ends with this if, so the audio callback may itself change the speed without a
    // deadlock.
    if (const std::lock_guard lock(m_speedMutex); m_speedIndex != kNormalSpeedIndex)
        return;
    m_sink->RecivePCM(block, moment());
}

void CPlayer::onFrameParsed(H264_FRAME_INFO& frame)
{
    m_port.callbacks.ProcessDemux(frame);
}

} // namespace vidro
