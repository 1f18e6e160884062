// A port's pipeline: splits bytes into frames, follows the stream's time and format, and sends video, sound and the
// recording each their way. One thread feeds it; any may control it.
#pragma once

#include "codec/AudioDecoder.h"
#include "export/AVIConver.h"
#include "framing/H264StreamParser.h"
#include "pipeline/AudioRender.h"
#include "pipeline/H264VideoRender.h"

namespace vidro {

class CPlayGraph {
public:
    CPlayGraph(PipelineOutput& output, const std::atomic<int>& fluency);
    ~CPlayGraph() { stop(); }

    // Control. init() comes before the feeding begins, and stop() makes the feeder's calls return.
    void init(const DecodeOption& option);
    void start();
    void stop();
    // Drops the queued pictures and sound, and lets all further frames go by until reset().
    void halt();
    void pause();
    bool stepGo();
    void changeRate(int speed);
    void SetDecAudio(bool on) { m_soundOn = on; }
    void SetPlayOnlyIFram(bool only) { m_keyFramesOnly = only; }
    bool playsOnlyKeyFrames() const { return m_keyFramesOnly; }
    bool StartMeidaConver(const char* path);
    bool StopMeidaConver(); // false when frames could not be written

    // Feeding
    void parseData(std::uint8_t* bytes, std::size_t length);
    // Brings out the pictures that parser and decoder are holding back.
    void endOfData();
    // After a jump in the data. It ends a halt, and waits for a key frame.
    enum class Framing { Same, Unknown };
    void reset(Framing framing);

    int getRate() const { return m_speed * m_video.time().frameRate / kNormalSpeed; }
    std::size_t GetImgCount() const { return m_video.queuedCount(); }
    std::int64_t GetCurTimeEx() const { return m_video.time().playedMilliseconds(); }
    std::int64_t GetCurTimeStamp() const { return m_video.time().seconds(); }
    H264VideoRender& video() { return m_video; }
    AudioRender& sound() { return m_audio; }

private:
    void processFrame(H264_FRAME_INFO& record);
    void processVideo(H264_FRAME_INFO& record);
    void processIFrame(const H264_FRAME_INFO& record);
    void submit(VideoFrame::Kind kind, ByteView data = {});
    void decodeAudio(H264_FRAME_INFO& record);
    void limitTalkDelay();
    void convert(const H264_FRAME_INFO& record);

    PipelineOutput& m_output;
    std::atomic<int> m_speed{kNormalSpeed};
    std::atomic<bool> m_soundOn{false};
    std::atomic<bool> m_keyFramesOnly{false};
    SharedSlot<AVIConver> m_conversion;

    // The feeder's own
    DecodeOption m_option;
    H264StreamParser m_parser{H264StreamParser::kRecordingBufferSize};
    AudioDecoder m_audioDecoder;
    VideoFrame m_frame;     // the latest
    bool m_keySeen = false; // ever
    bool m_synced = false;  // since the last loss of data
    int m_lateSoundFrames = 0;

    AudioRender m_audio; // told by the video renderer of its progress, so made before it
    H264VideoRender m_video;
};

} // namespace vidro
