// Setting the callbacks.
#include "api/PortCall.h"

using namespace vidro;

int VIDRO_SetDecCallBack(long port, DecCallBack fn)
{
    return onPort(port, [&](Port& self) { self.callbacks.decode.set(fn); });
}

int VIDRO_SetDecCBStream(long port, unsigned long type)
{
    return onMadePlayer(port, [&](CPlayer& player) { player.sink().SetDecCBType(type); });
}

int VIDRO_SetDisplayCallBack(long port, DisplayCallBack fn, long user)
{
    return onPort(port, [&](Port& self) { self.callbacks.display.set(fn, user); });
}

int VIDRO_RigisterDrawFun(long port, DrawFun fn, long user)
{
    return onPort(port, [&](Port& self) { self.callbacks.draw.set(fn, user); });
}

int VIDRO_SetFileRefCallBack(long port, FileRefCallBack fn, long user)
{
    return onPort(port, [&](Port& self) { self.callbacks.indexReady.set(fn, user); });
}

int VIDRO_SetSourceBufCallBack(long port, unsigned long threshold, SourceBufCallBack fn, long user)
{
    return onPort(port, [&](Port& self) {
        self.callbacks.sourceBuffer.set(threshold, fn, user);
        runOn(self.player.get(), [](CPlayer& player) { player.checkSourceBuffer(); });
    });
}

int VIDRO_SetAudioCallBack(long port, AudioCallBack fn, long user)
{
    return onPort(port, [&](Port& self) { self.callbacks.audio.set(fn, user); });
}

int VIDRO_SetVerifyCallBack(long port, unsigned long /*begin*/, unsigned long /*end*/, VerifyCallBack fn, long user)
{
    return onPort(port, [&](Port& self) { self.callbacks.verify.set(fn, user); });
}

int VIDRO_SetImageSizeChangeCallBack(long port, ImageSizeChangeCallBack fn, long user)
{
    return onPort(port, [&](Port& self) { self.callbacks.sizeChanged.set(fn, user); });
}

int VIDRO_SetFileEndCallBack(long port, FileEndCallBack fn, long user)
{
    return onPort(port, [&](Port& self) { self.callbacks.fileEnd.set(fn, user); });
}

int VIDRO_SetDemuxCallBack(long port, DemuxCallBack fn, long user)
{
    return onPort(port, [&](Port& self) { self.callbacks.demux.set(fn, user); });
}

int VIDRO_SetInfoFrameCallBack(long port, InfoFrameCallBack /*fn*/, long /*user*/)
{
    return onPlayer(port, [](CPlayer&) {});
}

int VIDRO_SetInfoFrameCallBack_V2(long port, InfoFrameCallBackV2 /*fn*/, long /*user*/)
{
    return onPlayer(port, [](CPlayer&) {});
}

int VIDRO_SetImageSizeChangeMsg(long port, void* window, unsigned int message)
{
    return onMadePort(port, [&](Port& self) { self.sizeChangeMessage.set({window, message}); });
}
