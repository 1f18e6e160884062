/*
 * Starts and stops live previews in numbered windows and passes sound, capture, colour, PTZ and
 * display requests for them to the client library. Previews are also entered in CGlobalData, which
 * is what lets a window be found again after its device was lost. Each start goes through
 * startPreview, and the stops take the entry out before they call the library. Whole devices are
 * handled by looking up their channel count and then working channel by channel. Results are
 * mostly the library's own, handed back unchanged.
 */
#include "LibraryCalls.h"

#include "CGlobalData.h"

namespace {

// Enters the preview in CGlobalData before asking the library for it, and leaves the entry there
// whatever the library answers, so a start that fails keeps its window.
int startPreview(long deviceId, int channel, int window, int streamType, bool wholeDevice)
{
    CGlobalData* data = CGlobalData::Instance();
    // A window holds one preview, so the entry of whatever it showed before goes first.
    data->RemoveRealPlayingDevice(window);
    data->InsertRealPlayingDevice(deviceId, channel, window, streamType, false, false);
    return Halden_Client_StartPreview(deviceId, window, channel, streamType, wholeDevice ? 1 : 0);
}

} // namespace

int CGlobalLogic::createPlayWindow(int window, void* paneHandle, int forPlayback)
{
    return Halden_Client_CreatePlayWindow(window, paneHandle, forPlayback);
}

int CGlobalLogic::getWindowChannelInfo(int window, long* deviceId, int* channel)
{
    return Halden_Client_GetWndChannelInfo(window, deviceId, channel);
}

int CGlobalLogic::startRealPlay(long deviceId, int channel, int window, int streamType)
{
    return startPreview(deviceId, channel, window, streamType, false);
}

// What waited in a closed window for its device is not kept for the next run.
int CGlobalLogic::stopRealPlayByWnd(int window)
{
    CGlobalData::Instance()->RemoveRealPlayingDevice(window);
    CGlobalData::Instance()->NoteWindowClosed(window);
    return Halden_Client_StopPreviewByWnd(window);
}

// Stops by channel and not by window, so no window is noted as closed, unlike in
// stopRealPlayByWnd.
int CGlobalLogic::stopRealPlay(long deviceId, int channel)
{
    CGlobalData::Instance()->RemoveRealPlayingDevice(deviceId, channel);
    return Halden_Client_StopPreview(static_cast<int>(deviceId), channel);
}

// Shows the device's channels in consecutive windows from firstWindow to the end of the page that
// begins at baseWindow. Returns the result of the device lookup, not that of the previews.
int CGlobalLogic::playDevice(long deviceId, int firstWindow, int paneCount, int streamType, int baseWindow)
{
    Halden_DeviceInfo device;
    const int found = getDeviceInfo(deviceId, &device);
    if (found <= 0)
        return found;

    // With baseWindow 16, paneCount 9 and firstWindow 20 this gives 5, for windows 20 to 24.
    const int freeWindows = baseWindow + paneCount - firstWindow;
    for (int channel = 0; channel < device.channelCount(); ++channel) {
        // A channel is stopped wherever it plays, and its new window is emptied of whatever it
        // shows. All of this is finished before the first start below.
        stopRealPlay(deviceId, channel);
        if (channel >= freeWindows)
            break;
        stopRealPlayByWnd(firstWindow + channel);
    }
    // Channels that find no window are not started: 8 channels and 5 free windows start channels 0
    // to 4.
    for (int channel = 0; channel < std::min(device.channelCount(), freeWindows); ++channel)
        startPreview(deviceId, channel, firstWindow + channel, streamType, true);
    return found;
}

int CGlobalLogic::stopDevice(long deviceId)
{
    Halden_DeviceInfo device;
    const int found = getDeviceInfo(deviceId, &device);
    // A failed lookup gives no channel count to rely on, so found is tested in the loop and the
    // failure is returned.
    for (int channel = 0; found > 0 && channel < device.channelCount(); ++channel)
        stopRealPlay(deviceId, channel);
    return found;
}

bool CGlobalLogic::IsWindowPlaying(int window)
{
    return Halden_Client_IsWindowPlaying(window) > 0;
}

void CGlobalLogic::startTalk(long deviceId)
{
    Halden_Client_StartTalk(deviceId);
}

void CGlobalLogic::stopTalk(long deviceId)
{
    Halden_Client_StopTalk(deviceId);
}

int CGlobalLogic::openSoundByWnd(int window)
{
    return Halden_Client_OpenSound(window);
}

int CGlobalLogic::closeSoundByWnd(int window)
{
    return Halden_Client_CloseSound(window);
}

int CGlobalLogic::toggleSound(int window)
{
    // Any answer that is not positive, an error included, counts as silent and leads to opening
    // the sound.
    return Halden_Client_isSounding(window) > 0 ? closeSoundByWnd(window) : openSoundByWnd(window);
}

int CGlobalLogic::captureByWnd(int window, int reserved, const char* path)
{
    return Halden_Client_CaptureByWnd(window, reserved, path);
}

int CGlobalLogic::captureByChannel(long deviceId, int channel, int reserved, int)
{
    // No file path is chosen here, unlike in captureByWnd, so the library is given null.
    return Halden_Client_CaptureByChannel(deviceId, channel, reserved, nullptr);
}

int CGlobalLogic::setCapturePath(const QString& folder)
{
    // The UTF-8 copy lives only until the call returns.
    return Halden_Client_SetCapturePath(folder.toUtf8().constData());
}

QString CGlobalLogic::getCapturePath()
{
    return fetchFolder(Halden_Client_GetCapturePath);
}

int CGlobalLogic::setVideoColorByWnd(int window, const tagHalden_ColorInfo* color)
{
    // A null pointer is refused here and does not reach the library.
    if (!color)
        return ClientResult::InvalidParam;
    return Halden_Client_SetColorInfo(window, color);
}

int CGlobalLogic::getVideoColorByWnd(int window, tagHalden_ColorInfo* color)
{
    if (!color)
        return ClientResult::InvalidParam;
    return Halden_Client_GetColorInfo(window, color);
}

int CGlobalLogic::ptzControl(int window, int command, int speed, int argument)
{
    return Halden_Client_SendPTZCommand(window, command, speed, argument);
}

int CGlobalLogic::displayRegion(int window, QPoint from, QPoint to, int width, int height, bool enable)
{
    return Halden_Client_DisplayRegion(window, from, to, width, height, enable);
}

int CGlobalLogic::setFishEyeMode(int window, int mode)
{
    long deviceId = 0;
    int channel = 0;
    // The library sets the mode by device and channel, so the window is translated first.
    getWindowChannelInfo(window, &deviceId, &channel);
    return Halden_Client_SetFishEyeMode(deviceId, channel, mode);
}

int CGlobalLogic::setPlaySDKRender(int firstWindow, int endWindow, int status)
{
    return Halden_Client_SetPlayRenderStatus(firstWindow, endWindow, status);
}

int CGlobalLogic::setFluencyLevel(int level)
{
    return Halden_Client_SetFluencylevel(level);
}

int CGlobalLogic::isSupportOpenGL()
{
    return Halden_Client_IsSupportOpenGL();
}

int CGlobalLogic::getVideoSize(int window, int* width, int* height)
{
    return Halden_Client_GetVideoSize(window, width, height);
}

int CGlobalLogic::setAiFaceInfo(int window, Halden_AIFaceInfo_CV_Face* faces, unsigned char* picture, int width,
                                int height)
{
    // Does not involve the library. The faces and the picture go out by pointer and nothing is
    // copied here, so the caller must keep them alive for as long as the receivers need them.
    emit emitSetAiFaceInfo(window, faces, picture, width, height);
    return 0;
}
