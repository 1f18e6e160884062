// Plays a port's source: turns the control calls into work for the pipeline and the play thread, passes the results on
// to the picture sink, and knows the position. Start and Stop belong to one thread at a time; any may call the rest.
#pragma once

#include "codec/ColorAdjustment.h"
#include "port/CDisplay.h"
#include "port/PlayThread.h"

namespace vidro {

// The pipeline's reports arrive through the private base, so outside code cannot make them. They
// may come while control calls run on other threads, hence the atomics, the guarded colour and the
// speed lock.
class CPlayer final : private PipelineOutput {
public:
    CPlayer(PortContext& port, std::shared_ptr<CDisplay> sink);
    ~CPlayer();

    bool Start(); // or resumes at normal speed
    void Stop();
    void Pause(bool pause);
    bool PlayFast() { return changeSpeed(+1); }
    bool PlaySlow() { return changeSpeed(-1); }
    bool PlayOnebyone();
    bool PlayBackOne();

    bool SetPlayPos(float fraction);
    // A time of 0 marks a jump by frame number, whose played time is then taken from the index.
    bool SetCurrentFrameNum(std::uint64_t frame) { return locate({frame, 0}); }
    bool SetPlayTime(unsigned long milliseconds);
    float GetPlayPos() const;
    long GetCurFrameNum() const;
    unsigned long GetPlayedTime() const; // seconds
    unsigned long GetPlayedTimeEX() const;
    unsigned long GetCurTimeStamp() const { return m_graph.GetCurTimeStamp(); }
    long GetFrameRate() const { return m_graph.getRate(); }

    bool InputData(ByteView data);
    // Posts Framing::Unknown, where ResetBuffer posts Framing::Same; a waiting Unknown survives
    // when another request replaces it.
    void ResetBufferRemain() { m_thread.requestReset(CPlayGraph::Framing::Unknown); }
    bool ResetBuffer(unsigned long type);
    unsigned long GetBufferValue(unsigned long type) const;
    unsigned long GetSourceBufferRemain() const;
    // Waking is enough: the thread compares the unread bytes with the alarm's threshold before it
    // reads again.
    void checkSourceBuffer() { m_thread.wake(); }

    bool StartDataRecord(const char* path, long type);
    bool StopDataRecord();

    void SetDecAudio(bool on) { m_graph.SetDecAudio(on); }
    void SetPlayOnlyIFram(bool only) { m_graph.SetPlayOnlyIFram(only); }
    void SetColor(const ColorLevels& levels) { m_color.set(ColorAdjustment(levels)); }
    ColorLevels GetColor() const { return m_color.get().levels(); }
    // Accepts 16 to 50, for the next time the pipeline is initialised.
    bool SetImgBufCount(std::size_t count);
    std::size_t imgBufCount() const { return m_pictureBufferCount; }
    // Any value but 1 is stored as 2.
    void setTimerType(unsigned long type) { m_timerType = type == 1 ? 1 : 2; }
    unsigned long timerType() const { return m_timerType; }

    CDisplay& sink() const { return *m_sink; }
    // Delivers a picture as the next one, without adjusting it.
    void deliver(const Picture& picture);
    bool GetLastFrame(const std::function<void(const Picture&)>& use) { return m_graph.video().GetLastFrame(use); }

private:
    void onPicture(const Picture& picture) override;
    void onPictureRepeated(const Picture& picture) override;
    void onPictureMissed() override;
    void onLocated(const Picture& picture, std::uint64_t framesPassed) override;
    void onSound(const PCMFrame& block) override;
    void onFrameParsed(H264_FRAME_INFO& frame) override;

    void precess(const Picture& picture);
    // Depends on the frame number and on an outstanding jump, so call it once those are as the
    // callback should see them. It takes the play thread's request lock.
    PlayMoment moment() const { return {static_cast<long>(GetPlayedTimeEX()), GetFrameRate()}; }
    DecodeOption optionsFor(const CDataManager& source) const;
    bool changeSpeed(int steps);
    void resetSpeed();
    bool locate(PlayThread::Locate target);
    CDataManager::Index index() const;
    long indexedFrameNum() const;

    PortContext& m_port;
    const std::shared_ptr<CDisplay> m_sink;
    std::atomic<std::size_t> m_pictureBufferCount{DecodeOption().pictureBufferCount};
    std::atomic<unsigned long> m_timerType{1};
    // Set by single steps and cleared by Start; while it is set, Pause(false) does nothing.
    std::atomic<bool> m_stepping{false};
    Guarded<ColorAdjustment> m_color;

    // Covers the index together with the rate change, so the pipeline ends at the rate the index
    // names. Not recursive: do not hold it while calling a callback.
    mutable std::mutex m_speedMutex;
    int m_speedIndex;

    CPlayGraph m_graph;
    // Declared after the pipeline it refers to, and so destroyed before it; its destructor still
    // stops the pipeline.
    PlayThread m_thread;
};

} // namespace vidro
