// Splits a byte stream of any known framing into frames. Results are 0 for success and -1 for failure.
// Hand in a chunk of any size, then fetch frames until there is none. They point into the chunk or into the parser, and
// last until the next chunk. A handle belongs to one thread.
#pragma once

#include "VidroTypes.h"

enum {
    VIDRO_FRAMING_UNKNOWN = 0,
    VIDRO_FRAMING_FX = 4,
    VIDRO_FRAMING_FX_AUDIO = 6, // no key frame so far
    VIDRO_FRAMING_PROGRAM_STREAM = 7,
    VIDRO_FRAMING_DHAV = 8,
    VIDRO_FRAMING_EX = 10,
    VIDRO_FRAMING_OLD_FD = 11,
    VIDRO_FRAMING_AVI = 12
};

extern "C" {
// Any type but VIDRO_FRAMING_FX is recognised from the data. A frame that spans chunks must be smaller than three
// quarters of the buffer, which is 1 MiB unless given.
VIDRO_API void* H264_PARSER_Create(int streamType);
VIDRO_API void* H264_PARSER_CreateEx(int streamType, int bufferSize);
VIDRO_API int H264_PARSER_Destroy(void* parser);
VIDRO_API int H264_PARSER_InputData(void* parser, unsigned char* data, int length);
VIDRO_API H264_FRAME_INFO* H264_PARSER_GetNextFrame(void* parser);
VIDRO_API H264_FRAME_INFO* H264_PARSER_GetNextKeyFrame(void* parser);
// A flag of 1 forgets the bytes held. A flag of 0 starts over as Fx or Ex, or for any other type recognises it anew.
VIDRO_API int H264_PARSER_Reset(void* parser, int flag, int streamType);
VIDRO_API int H264_PARSER_GetStreamType(void* parser);
}
