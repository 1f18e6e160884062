// The parser and the AVI writer, which work without a port.
#include "VidroAvi.h"
#include "api/PortCall.h"

using namespace vidro;

namespace {

H264StreamParser* parserOf(void* handle)
{
    return static_cast<H264StreamParser*>(handle);
}

template <typename Work>
auto onParser(void* handle, Work&& work)
{
    return guarded([&] { return runOn(parserOf(handle), work); });
}

int statusOf(bool succeeded)
{
    return succeeded ? 0 : -1;
}

} // namespace

void* H264_PARSER_Create(int streamType)
{
    return H264_PARSER_CreateEx(streamType, H264StreamParser::kDefaultBufferSize);
}

void* H264_PARSER_CreateEx(int streamType, int bufferSize)
{
    if (bufferSize <= 0)
        return nullptr;
    return guarded([&] {
        auto parser = std::make_unique<H264StreamParser>(bufferSize);
        if (streamType == VIDRO_FRAMING_FX)
            parser->setStreamType(streamType);
        return parser.release();
    });
}

int H264_PARSER_Destroy(void* parser)
{
    delete parserOf(parser);
    return 0;
}

int H264_PARSER_InputData(void* parser, unsigned char* data, int length)
{
    return statusOf(data && length > 0
                    && onParser(parser, [&](H264StreamParser& self) { return self.ParseData(data, length); }));
}

H264_FRAME_INFO* H264_PARSER_GetNextFrame(void* parser)
{
    return onParser(parser, [](H264StreamParser& self) { return self.GetNextFrame(); });
}

H264_FRAME_INFO* H264_PARSER_GetNextKeyFrame(void* parser)
{
    return onParser(parser, [](H264StreamParser& self) { return self.GetNextKeyFrame(); });
}

int H264_PARSER_Reset(void* parser, int flag, int streamType)
{
    constexpr int kKeepEverything = 2;
    return statusOf(onParser(parser, [&](H264StreamParser& self) {
        const bool wasRecognised = self.GetStreamType() != VIDRO_FRAMING_UNKNOWN;
        const bool canBeNamed = streamType == VIDRO_FRAMING_FX || streamType == VIDRO_FRAMING_EX;
        if (flag == 0)
            self.setStreamType(canBeNamed ? streamType : VIDRO_FRAMING_UNKNOWN);
        else if (flag != kKeepEverything)
            self.Reset();
        return wasRecognised;
    }));
}

int H264_PARSER_GetStreamType(void* parser)
{
    return parser ? parserOf(parser)->GetStreamType() : -1;
}

void* aviConv_init(const char* path)
{
    return guarded([&] {
        auto writer = std::make_unique<AviWriter>();
        return path && writer->create(path) ? writer.release() : nullptr;
    });
}

int aviConv_addFrame(void* writer, unsigned char* frame, int length, H264_FRAME_INFO* info)
{
    if (!writer || !frame || length < 0 || !info)
        return -1;
    const ByteView bytes(frame, length);
    return statusOf(guarded([&] { return static_cast<AviWriter*>(writer)->addFrame(bytes, *info); }));
}

int aviConv_free(void* writer)
{
    const std::unique_ptr<AviWriter> owned(static_cast<AviWriter*>(writer));
    return statusOf(owned && guarded([&] { return owned->finish() && !owned->hasLostFrames(); }));
}
