// Play control, position and sound.
#include "api/PortCall.h"

using namespace vidro;

int VIDRO_Play(long port, void* /*window*/)
{
    const bool playing = onPort(port, [](Port& self) { return self.play(); });
    if (playing)
        VIDRO_ResetSourceBufFlag(port);
    return playing;
}

int VIDRO_Stop(long port)
{
    return onPort(port, [](Port& self) {
        g_PlayManage.releaseSound(self);
        return self.stop();
    });
}

int VIDRO_Pause(long port, unsigned long pause)
{
    return onPlayer(port, [&](CPlayer& player) { player.Pause(pause != 0); });
}

int VIDRO_Fast(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.PlayFast(); });
}

int VIDRO_Slow(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.PlaySlow(); });
}

int VIDRO_NextFrame(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.PlayOnebyone(); });
}

int VIDRO_PrevFrame(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.PlayBackOne(); });
}

int VIDRO_Back(long port)
{
    return onPlayer(port, [](CPlayer&) {});
}

int VIDRO_SetPlayPos(long port, float pos)
{
    return onPlayer(port, [&](CPlayer& player) { return player.SetPlayPos(pos); });
}

float VIDRO_GetPlayPos(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.GetPlayPos(); });
}

int VIDRO_SetCurrentFrameNum(long port, unsigned long frame)
{
    return onPlayer(port, [&](CPlayer& player) { return player.SetCurrentFrameNum(frame); });
}

unsigned long VIDRO_GetCurrentFrameNum(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.GetCurFrameNum(); });
}

int VIDRO_SetPlayedTimeEx(long port, unsigned long ms)
{
    return onPlayerWithSource(port, [&](CPlayer& player) { return player.SetPlayTime(ms); });
}

unsigned long VIDRO_GetPlayedTimeEx(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.GetPlayedTimeEX(); });
}

unsigned long VIDRO_GetPlayedTime(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.GetPlayedTime(); });
}

unsigned long VIDRO_GetPlayedFrames(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.sink().GetPlayedFrames(); });
}

unsigned long VIDRO_GetCurTimeStamp(long port)
{
    return onPlayerWithSource(port, [](CPlayer& player) { return player.GetCurTimeStamp(); });
}

long VIDRO_GetPlayFPS(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.GetFrameRate(); });
}

int VIDRO_SetPlayFPS(long /*port*/, long /*fps*/)
{
    return 0;
}

int VIDRO_OnlyIFrame(long port, bool only)
{
    return onPlayer(port, [&](CPlayer& player) { player.SetPlayOnlyIFram(only); });
}

int VIDRO_SetDisplayBuf(long port, unsigned long count)
{
    return count >= 6 && count <= 50
           && onMadePlayer(port, [&](CPlayer& player) { return player.SetImgBufCount(count); });
}

long VIDRO_GetDisplayBuf(long port)
{
    return onMadePlayer(port, [](CPlayer& player) { return static_cast<long>(player.imgBufCount()); });
}

int VIDRO_AdjustFluency(long port, int level)
{
    return level >= 1 && level <= 7 && onMadePort(port, [&](Port& self) { self.fluency = 8 - level; });
}

int VIDRO_AdjustFluencyEx(long port, int /*value*/)
{
    return onPort(port, [](Port&) {});
}

int VIDRO_SetTimerType(long port, unsigned long type)
{
    return onMadePlayer(port, [&](CPlayer& player) { player.setTimerType(type); });
}

int VIDRO_GetTimerType(long port, unsigned long* type)
{
    return onPlayer(port, [&](CPlayer& player) { return put(type, player.timerType()); });
}

int VIDRO_RefreshPlay(long port)
{
    return onPort(port, [](Port&) {});
}

int VIDRO_RefreshPlayEx(long port, unsigned long /*region*/)
{
    return onPort(port, [](Port&) {});
}

int VIDRO_PlaySound(long port)
{
    return onMadePort(port, [](Port& self) { return g_PlayManage.playSound(self); });
}

int VIDRO_StopSound()
{
    return g_PlayManage.stopSound();
}

int VIDRO_PlaySoundShare(long port)
{
    return onPort(port, [](Port& self) { return g_PlayManage.shareSound(self); });
}

int VIDRO_StopSoundShare(long port)
{
    return onPort(port, [](Port& self) { return g_PlayManage.stopSharingSound(self); });
}

int VIDRO_SetVolume(long port, unsigned short volume)
{
    return onPort(port, [&](Port& self) {
        if (!self.needSink())
            return false;
        if (volume > 1000)
            self.lastError = VIDRO_ERROR_PARAMETER;
        return volume <= 1000;
    });
}

unsigned short VIDRO_GetVolume(long port)
{
    return onSink(port, [](CDisplay&) { return StoredDisplaySettings::kVolume; });
}

int VIDRO_AdjustWaveAudio(long port, long coefficient)
{
    return onPlayer(port, [&](CPlayer& player) {
        if (coefficient < -100 || coefficient > 100)
            return false;
        player.sink().settings().waveCoefficient = coefficient;
        return true;
    });
}

int VIDRO_StartAudioCapture(AudioCaptureCallBack /*fn*/, long /*bits*/, long /*rate*/, long /*length*/, long /*user*/)
{
    g_PlayManage.audioCaptureRequested = true;
    return 0;
}

int VIDRO_StopAudioCapture()
{
    return g_PlayManage.audioCaptureRequested;
}
