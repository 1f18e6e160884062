// The records, constants and callbacks of the player library.
#pragma once

#include "records/media/DateTime.h"

#include <cstddef>
#include <cstdint>

#define VIDRO_API __attribute__((visibility("default")))

constexpr long VIDRO_PORT_COUNT = 500;

// VIDRO_GetLastError
enum { VIDRO_NO_ERROR = 0, VIDRO_ERROR_PARAMETER = 1, VIDRO_ERROR_ORDER = 2, VIDRO_ERROR_CREATE = 6 };
// VIDRO_SetStreamOpenMode
enum { VIDRO_STREAM_REALTIME = 0, VIDRO_STREAM_FILE = 1 };
// VIDRO_GetKeyFramePos
enum { VIDRO_BY_FRAME_NUMBER = 1, VIDRO_BY_FRAME_TIME = 2 };
// VIDRO_GetBufferValue, VIDRO_ResetBuffer
enum { VIDRO_BUFFER_VIDEO_SOURCE = 1, VIDRO_BUFFER_AUDIO_SOURCE = 2, VIDRO_BUFFER_PICTURES = 3 };
// VIDRO_SetDecCBStream
enum { VIDRO_CONTENT_VIDEO = 1, VIDRO_CONTENT_AUDIO = 2, VIDRO_CONTENT_BOTH = 3 };
// VIDRO_StartDataRecord, VIDRO_ConvertFile
enum { VIDRO_RECORD_RAW = 0, VIDRO_RECORD_AVI = 2, VIDRO_RECORD_LAST = 4 };
// FRAME_INFO::nType
enum { VIDRO_FORMAT_YUV420 = 3, VIDRO_FORMAT_PCM8 = 100, VIDRO_FORMAT_PCM16 = 101 };
// H264_FRAME_INFO::nType, nSubType and nEncodeType (of video)
enum { VIDRO_FRAME_VIDEO = 1, VIDRO_FRAME_AUDIO = 2, VIDRO_FRAME_INFORMATION = 3 };
enum { VIDRO_VIDEO_KEY = 0, VIDRO_VIDEO_PREDICTED = 1, VIDRO_VIDEO_PREDICTED_OTHER = 2, VIDRO_VIDEO_STILL = 3 };
enum { VIDRO_ENCODE_OTHER = 1, VIDRO_ENCODE_H264 = 2, VIDRO_ENCODE_STILL = 3, VIDRO_ENCODE_H265 = 5 };

constexpr unsigned long VIDRO_SOURCE_BUFFER_MIN = 51200;
constexpr unsigned long VIDRO_SOURCE_BUFFER_MAX = 102400000;

// One parsed frame. A field that its framing does not carry is 0.
struct H264_FRAME_INFO {
    unsigned char* pHeader;    // the start code; null for a frame joined from several packets
    unsigned char* pContent;   // the payload
    std::int64_t nLength;      // header and payload; 0 when the frame was too large
    std::int64_t nFrameLength; // payload; 0 when the frame was too large or damaged
    std::int32_t nType;
    std::int32_t nSubType;
    std::int32_t nEncodeType; // for audio, a media::AudioCodec
    std::int32_t reserved1;
    std::int64_t nYear;
    std::int64_t nMonth;
    std::int64_t nDay;
    std::int64_t nHour;
    std::int64_t nMinute;
    std::int64_t nSecond;
    std::int64_t nTimeStamp; // seconds since 1970; milliseconds in the Ex framing and in undated program streams
    std::int32_t nFrameRate;
    std::int32_t nWidth;
    std::int32_t nHeight;
    std::int32_t reserved2;
    std::int64_t nHeaderByte1;
    std::int32_t nChannels;
    std::int32_t nBitsPerSample;
    std::int32_t nSamplesPerSecond;
    std::int32_t reserved3;
    std::int64_t nImageMode;
    std::int64_t nRawCodec;
    std::int64_t nStreamVersion; // 1 in the Ex framing
    unsigned char reserved4[80];
};
static_assert(sizeof(H264_FRAME_INFO) == 248 && offsetof(H264_FRAME_INFO, nYear) == 48
              && offsetof(H264_FRAME_INFO, nHeaderByte1) == 120 && offsetof(H264_FRAME_INFO, nImageMode) == 144);
using VIDEO_FRAME_INFO = H264_FRAME_INFO;

// Describes what the decode callback receives.
struct FRAME_INFO {
    std::int64_t nWidth;
    std::int64_t nHeight;
    std::int64_t nStamp; // played milliseconds
    std::int64_t nType;
    std::int64_t nFrameRate; // for sound, the sample rate
};
static_assert(sizeof(FRAME_INFO) == 40);

struct FRAME_POS {
    std::uint64_t nFilePos;
    std::uint64_t nFrameNum;
    std::uint64_t nFrameTime; // milliseconds from the start of the file
};
static_assert(sizeof(FRAME_POS) == 24);

// The index blob is one REF_VALUE_HEADER and an _INDEX_INFO for each key frame, little-endian.
struct REF_VALUE_HEADER {
    _DATETIME nStartTime;
    _DATETIME nEndTime;
    std::uint64_t nTotalFrames = 0;
    std::uint64_t nDataStart = 0;
    std::uint64_t nFileType = 0;
};
static_assert(sizeof(REF_VALUE_HEADER) == 32);

struct _INDEX_INFO { // NOLINT(bugprone-reserved-identifier)
    std::uint64_t nFilePos = 0;
    std::uint64_t nFrameLen = 0;
    std::uint64_t nFrameNum = 0;
    std::uint64_t nFrameRate = 0;
    _DATETIME nDateTime;
    std::uint32_t reserved = 0;
};
static_assert(sizeof(_INDEX_INFO) == 40);

struct OSD_INFO_TXT {
    std::int32_t x;
    std::int32_t y;
    std::uint64_t color;
    char text[256];
    std::int32_t style[5];
    std::uint64_t background;
};
static_assert(offsetof(OSD_INFO_TXT, style) == 272 && offsetof(OSD_INFO_TXT, background) == 296);

// Taken by calls that do not look at them.
struct RECT;
struct STDH264_PACKET_INFO;
enum PLAY_PARAM_TYPE : int {};

// Pictures are tightly packed planar YUV 4:2:0. What a callback is handed is valid until it returns.
using DecCallBack = void (*)(long port, char* data, long size, FRAME_INFO* info, long playedFrames);
using DisplayCallBack = void (*)(long port, char* yuv, long size, long width, long height, long playedMs, long type,
                                 long user);
using DrawFun = void (*)(long port, void* dc, long user);
using FileRefCallBack = void (*)(long port, long user);
using SourceBufCallBack = void (*)(long port, unsigned long remaining, long user);
using AudioCallBack = void (*)(long port, unsigned char* pcm, long size, long playedMs, long bitsPerSample, long user);
using VerifyCallBack = void (*)(long port, FRAME_POS* pos, unsigned long value, long user);
using ImageSizeChangeCallBack = void (*)(long port, long user);
using FileEndCallBack = void (*)(long port, long user);
using DemuxCallBack = void (*)(long port, VIDEO_FRAME_INFO* frame, long user);
using InfoFrameCallBack = void (*)(long port, long type, const char* data, long size, long user);
using InfoFrameCallBackV2 = void (*)(long port, H264_FRAME_INFO* frame, long user);
using AudioCaptureCallBack = void (*)(unsigned char* pcm, unsigned long size, long user);
// Bytes of the source. The AVI file is complete once done equals total; done is -1 when it could not be written.
using ConvertProgressCallBack = void (*)(long done, long total, unsigned long user);
