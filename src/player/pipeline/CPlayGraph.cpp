/*
 * Drives a stream from bytes to output. parseData() takes records from the parser, and
 * processFrame() sends each to the video or the audio branch. Key frames set the time, codec and
 * size held in m_frame, which submit() passes on with each numbered frame. m_synced is cleared by
 * a loss of data and set by the next key frame; until then video frames are counted but not
 * decoded. Sound is tied to the count of frames submitted so far, and the video renderer reports
 * its progress back to the sound.
 */
#include "pipeline/CPlayGraph.h"

namespace vidro {

namespace {

constexpr Milliseconds kWaitForSoundRoom{180};

// In seconds since 1970, whatever unit the framing gives its time stamps.
std::int64_t keyTimeOf(const H264_FRAME_INFO& key, int streamType)
{
    if (streamType == VIDRO_FRAMING_EX)
        return media::toSeconds(dateOf(key));
    if (streamType == VIDRO_FRAMING_PROGRAM_STREAM && key.nYear == 0)
        return key.nTimeStamp / 1000;
    return key.nTimeStamp;
}

bool isStill(const H264_FRAME_INFO& record)
{
    return record.nEncodeType == VIDRO_ENCODE_STILL && record.nSubType != VIDRO_VIDEO_PREDICTED;
}

} // namespace

// The span handed to dropSoundOfFrames() excludes its start, so frame - 1 to frame means that one
// frame.
CPlayGraph::CPlayGraph(PipelineOutput& output, const std::atomic<int>& fluency)
    : m_output(output)
    , m_audio(output)
    , m_video(output, fluency,
              {[this](std::uint64_t framesDone) { m_audio.framesDone(framesDone); },
               [this](std::uint64_t frame) { m_audio.dropSoundOfFrames(frame - 1, frame); }})
{
}

void CPlayGraph::init(const DecodeOption& option)
{
    m_option = option;
    m_speed = kNormalSpeed;
    m_frame = {};
    m_keySeen = false;
    m_video.init(option);
    m_audio.init();
    reset(Framing::Unknown);
}

void CPlayGraph::start()
{
    m_video.startRender();
    m_audio.SetPause(false);
}

// The sound goes first: once it has stopped, the pictures that are dropped release none of it.
void CPlayGraph::stop()
{
    // Stopping both also releases a feeder that waits for room or for the end of a pause.
    m_audio.stop();
    m_video.stopRender();
    StopMeidaConver();
    m_keyFramesOnly = false;
}

void CPlayGraph::halt()
{
    m_audio.halt();
    m_video.halt();
}

void CPlayGraph::pause()
{
    m_audio.SetPause(true);
    m_video.pause();
}

bool CPlayGraph::stepGo()
{
    // When pictures are only decoded there is no step, and the sound is then left as it was.
    if (!m_video.step())
        return false;
    m_audio.SetPause(true);
    return true;
}

void CPlayGraph::changeRate(int speed)
{
    m_speed = speed;
    m_video.setSpeed(speed);
}

bool CPlayGraph::StartMeidaConver(const char* path)
{
    StopMeidaConver();
    auto conversion = std::make_shared<AVIConver>();
    // Started before it is put in the slot, so the feeder finds no conversion that failed to open.
    if (!conversion->start(path))
        return false;
    m_conversion.set(std::move(conversion));
    return true;
}

bool CPlayGraph::StopMeidaConver()
{
    const auto conversion = m_conversion.set(nullptr);
    // False needs both a failed stop and lost frames; with no conversion running the result is
    // true.
    return !conversion || conversion->stop() || !conversion->hasLostFrames();
}

void CPlayGraph::reset(Framing framing)
{
    m_audio.reset();
    m_video.reset();
    m_synced = false;
    if (framing == Framing::Same)
        m_parser.Reset();
    else
        m_parser.setStreamType(VIDRO_FRAMING_UNKNOWN);
}

void CPlayGraph::parseData(std::uint8_t* bytes, std::size_t length)
{
    const bool parsedAll = m_parser.ParseData(bytes, length);
    while (!m_video.isHalted()) {
        H264_FRAME_INFO* record = m_parser.GetNextFrame();
        if (!record)
            break;
        processFrame(*record);
    }
    // Cleared after the loop, since the frames fetched there came out before the loss counts.
    m_synced = m_synced && parsedAll;
}

void CPlayGraph::endOfData()
{
    if (H264_FRAME_INFO* record = m_parser.takeLastFrame())
        processFrame(*record);
    submit(VideoFrame::End);
}

void CPlayGraph::processFrame(H264_FRAME_INFO& record)
{
    if (record.nType == VIDRO_FRAME_INFORMATION)
        return;
    // An empty payload marks a frame that was damaged or too large, and the predicted frames after
    // it lack their reference.
    if (record.nFrameLength == 0)
        m_synced = false;
    if (record.nType == VIDRO_FRAME_VIDEO)
        processVideo(record);
    else if (record.nFrameLength > 0)
        decodeAudio(record);
}

void CPlayGraph::processVideo(H264_FRAME_INFO& record)
{
    // A still is no part of the video: it has no frame number, and changes neither size nor time.
    if (isStill(record)) {
        if (record.nFrameLength > 0 && (m_synced || isKeyFrame(record)))
            m_output.onFrameParsed(record);
        return;
    }

    // A key frame without payload cannot restart decoding, so it counts as a frame after the last
    // key.
    const bool key = isKeyFrame(record) && record.nFrameLength > 0;
    if (key)
        processIFrame(record);
    else if (m_keySeen)
        ++m_frame.time.framesSinceKey;
    else
        return;

    // Skipped frames are submitted all the same, which keeps the numbers that sound waits for in
    // step with the stream.
    if (!m_synced || (!key && m_keyFramesOnly))
        return submit(VideoFrame::Skipped);
    m_output.onFrameParsed(record);
    if (record.nEncodeType == VIDRO_ENCODE_STILL)
        return submit(VideoFrame::Skipped);
    convert(record);
    submit(key ? VideoFrame::Key : VideoFrame::Predicted, payloadOf(record));
}

// A time of 0 counts as undated. An encoding other than H.264 and H.265 keeps the former codec,
// and a size out of range the former size; 705 by 577 becomes 704 by 576.
void CPlayGraph::processIFrame(const H264_FRAME_INFO& record)
{
    const std::int64_t time = keyTimeOf(record, m_parser.GetStreamType());
    m_frame.dated = time != 0;
    m_frame.timeJumped = m_frame.time.passKeyFrame(time, record.nFrameRate);
    m_synced = true;
    m_keySeen = true;

    if (record.nEncodeType == VIDRO_ENCODE_H264)
        m_frame.codec = VideoCodec::H264;
    else if (record.nEncodeType == VIDRO_ENCODE_H265)
        m_frame.codec = VideoCodec::H265;
    // 4:2:0 has no odd sizes.
    if (record.nWidth >= 2 && record.nWidth <= 4096 && record.nHeight >= 2 && record.nHeight <= 3000)
        m_frame.size = {record.nWidth / 2 * 2, record.nHeight / 2 * 2};
}

void CPlayGraph::submit(VideoFrame::Kind kind, ByteView data)
{
    m_frame.kind = kind;
    m_video.submit(m_frame, data);
    // A jump is told with one frame, as each telling makes the renderer time its queue anew.
    m_frame.timeJumped = false;
}

void CPlayGraph::decodeAudio(H264_FRAME_INFO& record)
{
    constexpr std::int64_t kLongestPayload = 4096;
    // The wait comes second, so that sound before the first key frame is dropped without being
    // held up by a pause.
    if ((!m_keySeen && !m_option.talk) || !m_video.waitForSoundsTurn() || record.nFrameLength > kLongestPayload)
        return;
    const bool realTime = m_option.mode == PipelineMode::RealTime;
    if (realTime && m_option.talk)
        limitTalkDelay();
    // After a loss the sound is still played, but neither reported nor recorded until the next key
    // frame.
    if (m_synced) {
        m_output.onFrameParsed(record);
        convert(record);
    }

    const bool muted = !m_soundOn && !m_option.decodeOnly;
    if (muted && (realTime || m_keySeen))
        return;
    Bytes& pcm = m_audioDecoder.decode(payloadOf(record), record.nEncodeType);
    if (pcm.empty())
        return;
    // Reached in file mode for talk without a key frame so far: the listener gets zeros of the
    // same length.
    if (muted)
        std::fill(pcm.begin(), pcm.end(), 0);

    // Live sound that finds the ring full is dropped at once, while a file's waits up to 180 ms.
    // Talk passes 0 and so waits for no picture.
    const PCMFrame block{pcm.data(), pcm.size(), record.nBitsPerSample, record.nSamplesPerSecond};
    if (m_option.decodeOnly)
        m_output.onSound(block);
    else
        m_audio.write(block, realTime ? Milliseconds::zero() : kWaitForSoundRoom,
                      m_option.talk ? 0 : m_video.framesSubmitted());
}

// A backlog that lasts would be heard as a delay for the rest of the conversation.
void CPlayGraph::limitTalkDelay()
{
    // The queue is dropped at the 31st sound frame in a row that finds three or more blocks
    // waiting; one that finds fewer starts the count again.
    m_lateSoundFrames = m_audio.chunkCount() >= 3 ? m_lateSoundFrames + 1 : 0;
    if (m_lateSoundFrames > 30)
        m_audio.dropQueued();
}

void CPlayGraph::convert(const H264_FRAME_INFO& record)
{
    if (m_parser.GetStreamType() != VIDRO_FRAMING_FX)
        return;
    if (const auto conversion = m_conversion.get())
        conversion->proc(record);
}

} // namespace vidro
