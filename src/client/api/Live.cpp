// Windows, live video and what goes with it.
#include "api/Entry.h"

using namespace halden;

namespace {

int playingResult(bool wasPlaying)
{
    return wasPlaying ? ClientResult::Success : ClientResult::NothingPlaying;
}

std::optional<QString> optionalPath(const char* path)
{
    return path ? std::optional<QString>(path) : std::nullopt;
}

} // namespace

int Halden_Client_SetVideoDataEndCallback(Halden_VideoDataEndCallback callback)
{
    return withClient([&](Client& client) {
        client.windows.screens.setEndCallback(callback);
        return ClientResult::Success;
    });
}

int Halden_Client_CreatePlayWindow(int window, void* paneHandle, int)
{
    if (!isWindow(window))
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) {
        client.windows.screens[window].bind(static_cast<QObject*>(paneHandle));
        return ClientResult::Success;
    });
}

int Halden_Client_SetPlayRenderStatus(int firstWindow, int endWindow, int status)
{
    if (firstWindow < 0 || firstWindow > kWindowCount)
        return ClientResult::InvalidParam;
    const int end = std::min(endWindow < 0 ? firstWindow + 1 : endWindow, kWindowCount);
    return withClient([&](Client& client) {
        for (int window = firstWindow; window < end; ++window)
            client.windows.screens[window].setRendering(status != 0);
        return ClientResult::Success;
    });
}

int Halden_Client_GetWndChannelInfo(int window, long* deviceId, int* channel)
{
    if (!deviceId || !channel)
        return ClientResult::InvalidParam;
    return withShowing(window, [&](Client&, const Showing& showing) {
        *deviceId = showing.deviceId();
        *channel = showing.channel();
        return ClientResult::Success;
    });
}

int Halden_Client_IsWindowPlaying(int window)
{
    return askClient([&](Client& client) { return client.windows.find(window) != nullptr; });
}

int Halden_Client_GetVideoSize(int window, int* width, int* height)
{
    if (!width || !height)
        return ClientResult::InvalidParam;
    return withShowing(window, [&](Client&, const Showing& showing) {
        const QSize size = showing.pictureSize();
        *width = std::max(size.width(), 0);
        *height = std::max(size.height(), 0);
        return playingResult(size.isValid());
    });
}

int Halden_Client_StartPreview(long deviceId, int window, int channel, int streamType, int)
{
    return withClient([&](Client& client) {
        return client.previews.start(window, {true, deviceId, channel, streamType}).code();
    });
}

int Halden_Client_StopPreview(int deviceId, int channel)
{
    return withClient([&](Client& client) { return playingResult(client.previews.stop(deviceId, channel)); });
}

int Halden_Client_StopPreviewByWnd(int window)
{
    return withClient([&](Client& client) { return playingResult(client.previews.stop(window)); });
}

int Halden_Client_SetFluencylevel(int level)
{
    if (level < Preferences::kMostFluent || level > Preferences::kLeastDelay)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) { return storeResult(client.store->preferences.setFluency(level)); });
}

int Halden_Client_SetColorInfo(int window, const tagHalden_ColorInfo* color)
{
    if (!color)
        return ClientResult::InvalidParam;
    const auto [least, most] = std::minmax({color->brightness, color->contrast, color->saturation, color->hue});
    if (least < 0 || most > 2 * tagHalden_ColorInfo::kNeutral)
        return ClientResult::InvalidParam;
    return withShowing(window, [&](Client& client, Showing& showing) {
        showing.setColour(*color);
        client.messages.post(PLAY_COLOR_RESULT, {showing.deviceId(), showing.channel(), ClientResult::Success});
        return ClientResult::Success;
    });
}

int Halden_Client_GetColorInfo(int window, tagHalden_ColorInfo* color)
{
    return withShowing(
        window, [&](Client&, const Showing& showing) { return deliver(std::optional(showing.colour()), color, 0); });
}

int Halden_Client_SendPTZCommand(int window, int command, int speed, int argument)
{
    return withClient([&](Client& client) -> int {
        if (!client.store->users.currentHasRight(USER_RIGHT_PTZ))
            return ClientResult::NoPower;
        return client.previews.sendPtz(window, command, speed, argument);
    });
}

int Halden_Client_StartTalk(long deviceId)
{
    return withClient([&](Client& client) { return client.intercom.start(deviceId).code(); });
}

int Halden_Client_StopTalk(long deviceId)
{
    return withClient([&](Client& client) {
        client.intercom.stop(deviceId);
        return ClientResult::Success;
    });
}

int Halden_Client_OpenSound(int window)
{
    return withClient([&](Client& client) { return playingResult(client.windows.setSounding(window, true)); });
}

int Halden_Client_CloseSound(int window)
{
    return withClient([&](Client& client) { return playingResult(client.windows.setSounding(window, false)); });
}

int Halden_Client_isSounding(int window)
{
    return withShowing(window, [](Client&, const Showing& showing) { return showing.isSounding(); }) > 0;
}

int Halden_Client_CaptureByWnd(int window, int, const char* path)
{
    return withClient([&](Client& client) { return client.snapshots.takeOfWindow(window, optionalPath(path)); });
}

int Halden_Client_CaptureByChannel(long deviceId, int channel, int, const char* path)
{
    return withClient(
        [&](Client& client) { return client.snapshots.takeOfChannel(deviceId, channel, optionalPath(path)).code(); });
}
