// Writes Fx frames to an AVI file: H.264 or H.265 video as it is, and sound as 16-bit PCM.
#pragma once

#include "VidroTypes.h"

// Null when the file cannot be created.
VIDRO_API void* aviConv_init(const char* path);
// Takes a whole frame and its record from the parser. 0 when it was taken, else -1, as before the first key frame.
VIDRO_API int aviConv_addFrame(void* writer, unsigned char* frame, int length, H264_FRAME_INFO* info);
// Finishes the file and frees the writer. -1 when there was no key frame, a write failed or the file was cut at 4 GiB.
VIDRO_API int aviConv_free(void* writer);
