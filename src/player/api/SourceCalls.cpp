// Ports, and the files and streams that they read.
#include "api/PortCall.h"

using namespace vidro;

int VIDRO_GetPort(long* port)
{
    // The pointer is checked before a port is taken, since a port whose number cannot be handed
    // back would stay taken without its caller knowing it.
    if (!port)
        return 0;
    const auto number = g_PlayManage.takeFreePort();
    return number && put(port, *number);
}

int VIDRO_FreePort(long port)
{
    return g_PlayManage.freePort(port);
}

int VIDRO_GetLastError(long port)
{
    // The lookup is guarded on its own instead of going through onPort, which gives 0 for a port
    // that is not found; here that case has to read as VIDRO_ERROR_PARAMETER.
    Port* found = guarded([&] { return g_PlayManage.port(port); });
    return found ? found->lastError.load() : VIDRO_ERROR_PARAMETER;
}

int VIDRO_GetCaps()
{
    return 127;
}

long VIDRO_GetSdkVersion()
{
    return 0x41802;
}

int VIDRO_GetFileHeadLength()
{
    return 128;
}

int VIDRO_OpenFile(long port, char* path)
{
    return onPort(port, [&](Port& self) { return self.openFile(path); });
}

int VIDRO_CloseFile(long port)
{
    return onPort(port, [](Port& self) {
        // Whatever source is there gets closed, a stream too, but the result is 1 only if it was a
        // file. The returned pointer keeps the source alive for that question.
        const auto closed = self.closeSource();
        return closed && closed->isFile();
    });
}

unsigned long VIDRO_GetFileTime(long port)
{
    // A result of 0 also stands for a port without a source; needSource() then leaves
    // VIDRO_ERROR_ORDER in lastError.
    return onSource(port, [](CDataManager& source) { return source.GetFileTotalTime(); });
}

unsigned long VIDRO_GetFileTotalFrames(long port)
{
    return onSource(port, [](CDataManager& source) { return source.GetTotalFrames(); });
}

int VIDRO_GetKeyFramePos(long port, unsigned long value, unsigned long type, FRAME_POS* pos)
{
    return onSource(port, [&](CDataManager& source) { return pos && source.GetKeyFramePos(value, type, *pos); });
}

int VIDRO_GetNextKeyFramePos(long port, unsigned long value, unsigned long type, FRAME_POS* pos)
{
    return onSource(port, [&](CDataManager& source) { return pos && source.GetNextKeyFramePos(value, type, *pos); });
}

int VIDRO_GetRefValue(long port, unsigned char* blob, unsigned long* len)
{
    // Works in two calls: with a null blob it stores the length in *len and still returns 0; with
    // a buffer of that length it copies the index and returns 1. For a stream *len stays
    // untouched.
    return onSource(port, [&](CDataManager& source) {
        if (!len || !source.isFile())
            return false;
        const Bytes bytes = source.GetIndexInfo();
        *len = bytes.size();
        if (blob)
            std::copy(bytes.begin(), bytes.end(), blob);
        return blob != nullptr;
    });
}

int VIDRO_SetRefValue(long port, unsigned char* blob, unsigned long len)
{
    // Creating the port's objects first gives the index a source to go to even before a file is
    // opened.
    return onMadePort(port, [&](Port& self) {
        return blob && runOn(self.needSource(), [&](CDataManager& source) { return source.SetIndexInfo({blob, len}); });
    });
}

int VIDRO_SetFileEndMsg(long port, void* window, unsigned int message)
{
    return onMadePort(port, [&](Port& self) { self.fileEndMessage.set({window, message}); });
}

int VIDRO_OpenStream(long port, unsigned char* /*header*/, unsigned long /*headerLen*/, unsigned long bufSize)
{
    return onPort(port, [&](Port& self) { return self.openStream(bufSize); });
}

int VIDRO_InputData(long port, unsigned char* data, unsigned long len)
{
    return onPlayer(port, [&](CPlayer& player) { return data && player.InputData({data, len}); });
}

int VIDRO_CloseStream(long port)
{
    // Unlike VIDRO_CloseFile, this counts the closing of either kind of source as a success.
    return onPort(port, [](Port& self) { return self.closeSource() != nullptr; });
}

int VIDRO_SetStreamOpenMode(long port, unsigned long mode)
{
    return onMadePort(port, [&](Port& self) { self.streamOpenMode = mode; });
}

unsigned long VIDRO_GetStreamOpenMode(long port)
{
    return onPort(port, [](Port& self) { return self.streamOpenMode.load(); });
}

unsigned long VIDRO_GetSourceBufferRemain(long port)
{
    return onPlayer(port, [](CPlayer& player) { return player.GetSourceBufferRemain(); });
}

int VIDRO_ResetSourceBuffer(long port)
{
    return onPlayer(port, [](CPlayer& player) { player.ResetBufferRemain(); });
}

int VIDRO_ResetSourceBufFlag(long port)
{
    // The flag belongs to the port, so it can be reset without a player. The player is fetched
    // with get() and not needPlayer(), so that its absence records no error. The check has to
    // follow the reset, or it would still meet the old flag.
    return onPort(port, [](Port& self) {
        if (!self.callbacks.sourceBuffer.ResetSourceBufFlag())
            return false;
        runOn(self.player.get(), [](CPlayer& player) { player.checkSourceBuffer(); });
        return true;
    });
}

int VIDRO_ResetBuffer(long port, unsigned long type)
{
    return onPlayer(port, [&](CPlayer& player) { return player.ResetBuffer(type); });
}

unsigned long VIDRO_GetBufferValue(long port, unsigned long type)
{
    return onPlayer(port, [&](CPlayer& player) { return player.GetBufferValue(type); });
}

int VIDRO_InputStdH264Data(long /*port*/, STDH264_PACKET_INFO* /*packet*/)
{
    return 0;
}
