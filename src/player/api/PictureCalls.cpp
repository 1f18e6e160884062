// Pictures, snapshots, recordings, and the display settings that are only stored.
#include "api/PortCall.h"
#include "export/BmpImage.h"

using namespace vidro;

int VIDRO_CatchPic(long port, char* path, long type)
{
    return onPlayer(port, [&](CPlayer& player) {
        Bytes copy;
        Picture snapshot;
        // The file is written from a copy, so that a slow disk does not hold up the port.
        const auto take = [&](const Picture& picture) {
            copy.assign(picture.data, picture.data + picture.size.bytes());
            snapshot = {copy.data(), picture.size};
        };
        return path && type == 0 && player.GetLastFrame(take) && writeBmpFile(snapshot, path);
    });
}

long VIDRO_CatchPicBuf(long port, char* buf, long bufSize, long* width, long* height, long raw)
{
    if (!buf)
        return 0;
    long placed = 0;
    const auto place = [&](const Picture& picture) {
        put(width, picture.size.width);
        put(height, picture.size.height);
        const auto size = static_cast<long>(raw != 0 ? picture.size.bytes() : bmpImageSize(picture.size));
        if (bufSize < size)
            return;
        if (raw != 0)
            std::memcpy(buf, picture.data, size);
        else
            convertToBmp(picture, reinterpret_cast<std::uint8_t*>(buf));
        placed = size;
    };
    onPlayer(port, [&](CPlayer& player) { player.GetLastFrame(place); });
    return placed;
}

int VIDRO_ConvertToBmpFile(unsigned char* yuv, long size, long width, long height, char* path, char* out)
{
    if (!yuv || size == 0 || !isConvertibleToBmp(width, height))
        return 0;
    const Picture picture{yuv, {static_cast<int>(width), static_cast<int>(height)}};
    return guarded([&] {
        if (!out)
            return path && writeBmpFile(picture, path);
        convertToBmp(picture, reinterpret_cast<std::uint8_t*>(out));
        return true;
    });
}

int VIDRO_GetPictureSize(long port, long* width, long* height)
{
    return onPlayer(port, [&](CPlayer& player) {
        const PictureSize size = player.sink().GetPictureSize();
        return width && height && put(width, size.width) && put(height, size.height);
    });
}

int VIDRO_RenderYUV420(long port, unsigned char* yuv, int width, int height)
{
    return onPlayer(port, [&](CPlayer& player) {
        if (!yuv || width <= 0 || height <= 0)
            return false;
        player.deliver({yuv, {width, height}});
        return true;
    });
}

int VIDRO_SetColor(long port, unsigned long /*region*/, long brightness, long contrast, long saturation, long hue)
{
    return onPlayer(port, [&](CPlayer& player) { player.SetColor({brightness, contrast, saturation, hue}); });
}

int VIDRO_GetColor(long port, unsigned long /*region*/, long* brightness, long* contrast, long* saturation, long* hue)
{
    return onPlayer(port, [&](CPlayer& player) {
        if (!brightness || !contrast || !saturation || !hue)
            return false;
        const ColorLevels levels = player.GetColor();
        *brightness = levels.brightness;
        *contrast = levels.contrast;
        *saturation = levels.saturation;
        *hue = levels.hue;
        return true;
    });
}

int VIDRO_StartDataRecord(long port, char* path, long type)
{
    return type >= 0 && type <= VIDRO_RECORD_LAST
           && onMadePlayer(port, [&](CPlayer& player) { return player.StartDataRecord(path, type); });
}

int VIDRO_StopDataRecord(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.StopDataRecord(); });
}

int VIDRO_ConvertFile(const char* src, const char* dst, long type, ConvertProgressCallBack fn, unsigned long user)
{
    if (!src || !dst || type < 0 || type > VIDRO_RECORD_LAST)
        return 0;
    return type != VIDRO_RECORD_AVI
           || guarded([&] { return g_PlayManage.converter().StartConvert(src, dst, fn, user); });
}

int VIDRO_SetOverlayMode(long port, int overlay, unsigned long colorKey)
{
    return onMadePlayer(port, [&](CPlayer& player) {
        StoredDisplaySettings& settings = player.sink().settings();
        settings.overlay = overlay != 0;
        if (overlay != 0)
            settings.colorKey = colorKey;
    });
}

int VIDRO_GetOverlayMode(long port)
{
    return onSink(port, [](CDisplay& sink) { return sink.settings().overlay.load(); });
}

long VIDRO_GetColorKey(long port)
{
    return onSink(port, [](CDisplay& sink) { return static_cast<long>(sink.settings().colorKey); });
}

int VIDRO_SetDisplayType(long port, long type)
{
    return onMadePlayer(port, [&](CPlayer& player) {
        if (type != 1 && type != 2)
            return false;
        player.sink().settings().displayType = type;
        return true;
    });
}

long VIDRO_GetDisplayType(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.sink().settings().displayType.load(); });
}

int VIDRO_SetDisplayRegion(long port, unsigned long region, RECT* /*rect*/, void* /*window*/, int /*enable*/)
{
    return region <= 15 && onMadePort(port, [](Port&) {});
}

int VIDRO_SetPicQuality(long port, int quality)
{
    return onPort(port, [&](Port& self) { self.pictureQuality = quality; });
}

int VIDRO_GetPictureQuality(long port, int* quality)
{
    return onPort(port, [&](Port& self) { return put(quality, self.pictureQuality.load()); });
}

int VIDRO_InitDDrawDevice()
{
    return 1;
}

int VIDRO_ReleaseDDrawDevice()
{
    return 1;
}

long VIDRO_GetDDrawDeviceTotalNums()
{
    return 0;
}

int VIDRO_SetOsdTex(long port, OSD_INFO_TXT* item)
{
    return onSink(port, [&](CDisplay& sink) { return item ? sink.SetOsdTex(*item) : 0; });
}

int VIDRO_DeleteOsdTex(long port, int id)
{
    return onSink(port, [&](CDisplay& sink) { sink.DeleteOsdTex(id); });
}

int VIDRO_SetParam(long port, PLAY_PARAM_TYPE /*type*/, void* /*value*/)
{
    return onPlayer(port, [](CPlayer&) {});
}
