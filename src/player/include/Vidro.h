// The player library: 500 numbered ports, each playing one recorded file or one live stream into callbacks.
// It draws nothing and makes no sound. Results are 1 for success and 0 for failure unless stated.
//
//   stream: GetPort, SetStreamOpenMode, OpenStream, Set...CallBack, Play, InputData..., Stop, CloseStream, FreePort
//   file:   GetPort, Set...CallBack, OpenFile, Play, ..., Stop, CloseFile, FreePort
//
// Any thread may call any function. Callbacks run on the library's threads and outlive Stop and FreePort as settings,
// but none runs once Stop has returned (the index callback: CloseFile). Stop, Pause, the frame steps and the snapshots
// wait for a picture callback in progress, so do not call them under a lock that a callback takes. Only the file-end
// and index callbacks may open, play, stop or close their own port.
#pragma once

#include "VidroTypes.h"

// Ports
VIDRO_API int VIDRO_GetPort(long* port); // the lowest free one of 1..499
VIDRO_API int VIDRO_FreePort(long port);
VIDRO_API int VIDRO_GetLastError(long port); // never cleared
VIDRO_API int VIDRO_GetCaps();
VIDRO_API long VIDRO_GetSdkVersion();
VIDRO_API int VIDRO_GetFileHeadLength();

// Files. The index is built in the background; locating by frame or time works once its callback has fired.
VIDRO_API int VIDRO_OpenFile(long port, char* path);
VIDRO_API int VIDRO_CloseFile(long port);
VIDRO_API unsigned long VIDRO_GetFileTime(long port); // seconds
VIDRO_API unsigned long VIDRO_GetFileTotalFrames(long port);
VIDRO_API int VIDRO_GetKeyFramePos(long port, unsigned long value, unsigned long type, FRAME_POS* pos);
VIDRO_API int VIDRO_GetNextKeyFramePos(long port, unsigned long value, unsigned long type, FRAME_POS* pos);
VIDRO_API int VIDRO_GetRefValue(long port, unsigned char* blob, unsigned long* len); // a null blob asks for the size
VIDRO_API int VIDRO_SetRefValue(long port, unsigned char* blob, unsigned long len);  // before OpenFile
VIDRO_API int VIDRO_SetFileEndMsg(long port, void* window, unsigned int message);

// Streams. InputData never blocks: it refuses data before Play, and data that the buffer has no room for.
VIDRO_API int VIDRO_OpenStream(long port, unsigned char* header, unsigned long headerLen, unsigned long bufSize);
VIDRO_API int VIDRO_InputData(long port, unsigned char* data, unsigned long len);
VIDRO_API int VIDRO_CloseStream(long port);
VIDRO_API int VIDRO_SetStreamOpenMode(long port, unsigned long mode);
VIDRO_API unsigned long VIDRO_GetStreamOpenMode(long port);
VIDRO_API unsigned long VIDRO_GetSourceBufferRemain(long port); // unread bytes
VIDRO_API int VIDRO_ResetSourceBuffer(long port);               // forgets all that was input before the call
VIDRO_API int VIDRO_ResetSourceBufFlag(long port);
VIDRO_API int VIDRO_ResetBuffer(long port, unsigned long type);
VIDRO_API unsigned long VIDRO_GetBufferValue(long port, unsigned long type);
VIDRO_API int VIDRO_InputStdH264Data(long port, STDH264_PACKET_INFO* packet); // not supported

// Play control and position
VIDRO_API int VIDRO_Play(long port, void* window); // on a running port: resumes at normal speed
VIDRO_API int VIDRO_Stop(long port);
VIDRO_API int VIDRO_Pause(long port, unsigned long pause); // a paused port repeats its picture every 40 ms
VIDRO_API int VIDRO_Fast(long port);                       // doubles the speed, up to four times
VIDRO_API int VIDRO_Slow(long port);
VIDRO_API int VIDRO_NextFrame(long port); // stepping ends with Play
VIDRO_API int VIDRO_PrevFrame(long port);
VIDRO_API int VIDRO_Back(long port);
VIDRO_API int VIDRO_SetPlayPos(long port, float pos); // 0..1
VIDRO_API float VIDRO_GetPlayPos(long port);
VIDRO_API int VIDRO_SetCurrentFrameNum(long port, unsigned long frame);
VIDRO_API unsigned long VIDRO_GetCurrentFrameNum(long port);
VIDRO_API int VIDRO_SetPlayedTimeEx(long port, unsigned long ms);
VIDRO_API unsigned long VIDRO_GetPlayedTimeEx(long port); // milliseconds
VIDRO_API unsigned long VIDRO_GetPlayedTime(long port);   // seconds
VIDRO_API unsigned long VIDRO_GetPlayedFrames(long port);
VIDRO_API unsigned long VIDRO_GetCurTimeStamp(long port); // of the picture on show, in seconds since 1970
VIDRO_API long VIDRO_GetPlayFPS(long port);
VIDRO_API int VIDRO_SetPlayFPS(long port, long fps); // not supported
VIDRO_API int VIDRO_OnlyIFrame(long port, bool only);
VIDRO_API int VIDRO_SetDisplayBuf(long port, unsigned long count); // 16..50 frames
VIDRO_API long VIDRO_GetDisplayBuf(long port);
// 1 (smoothest) to 7 (least delay). At 7 nothing is paced: each frame is decoded as it arrives, on a single thread.
VIDRO_API int VIDRO_AdjustFluency(long port, int level);
VIDRO_API int VIDRO_AdjustFluencyEx(long port, int value);
VIDRO_API int VIDRO_SetTimerType(long port, unsigned long type);
VIDRO_API int VIDRO_GetTimerType(long port, unsigned long* type);
VIDRO_API int VIDRO_RefreshPlay(long port);
VIDRO_API int VIDRO_RefreshPlayEx(long port, unsigned long region);

// Sound: either one exclusive port or any number of sharing ones, and only at normal speed
VIDRO_API int VIDRO_PlaySound(long port);
VIDRO_API int VIDRO_StopSound();
VIDRO_API int VIDRO_PlaySoundShare(long port);
VIDRO_API int VIDRO_StopSoundShare(long port);
VIDRO_API int VIDRO_SetVolume(long port, unsigned short volume);
VIDRO_API unsigned short VIDRO_GetVolume(long port);
VIDRO_API int VIDRO_AdjustWaveAudio(long port, long coefficient);
VIDRO_API int VIDRO_StartAudioCapture(AudioCaptureCallBack fn, long bits, long rate, long length, long user); // fails
VIDRO_API int VIDRO_StopAudioCapture();

// Callbacks; a null function switches one off.
// A port that starts with a decode callback for VIDRO_CONTENT_BOTH only decodes: no pacing, steps or snapshots.
VIDRO_API int VIDRO_SetDecCallBack(long port, DecCallBack fn); // cleared by Stop
VIDRO_API int VIDRO_SetDecCBStream(long port, unsigned long type);
VIDRO_API int VIDRO_SetDisplayCallBack(long port, DisplayCallBack fn, long user);
VIDRO_API int VIDRO_RigisterDrawFun(long port, DrawFun fn, long user);
VIDRO_API int VIDRO_SetFileRefCallBack(long port, FileRefCallBack fn, long user);
VIDRO_API int VIDRO_SetSourceBufCallBack(long port, unsigned long threshold, SourceBufCallBack fn, long user);
VIDRO_API int VIDRO_SetAudioCallBack(long port, AudioCallBack fn, long user);
VIDRO_API int VIDRO_SetVerifyCallBack(long port, unsigned long begin, unsigned long end, VerifyCallBack fn, long user);
VIDRO_API int VIDRO_SetImageSizeChangeCallBack(long port, ImageSizeChangeCallBack fn, long user);
VIDRO_API int VIDRO_SetFileEndCallBack(long port, FileEndCallBack fn, long user);
VIDRO_API int VIDRO_SetDemuxCallBack(long port, DemuxCallBack fn, long user);
VIDRO_API int VIDRO_SetInfoFrameCallBack(long port, InfoFrameCallBack fn, long user);
VIDRO_API int VIDRO_SetInfoFrameCallBack_V2(long port, InfoFrameCallBackV2 fn, long user);
VIDRO_API int VIDRO_SetImageSizeChangeMsg(long port, void* window, unsigned int message);

// Pictures and snapshots (24-bit BMP)
VIDRO_API int VIDRO_CatchPic(long port, char* path, long type); // type 0
// Returns the bytes placed in buf: YUV 4:2:0 when raw is not 0, else a BMP image.
VIDRO_API long VIDRO_CatchPicBuf(long port, char* buf, long bufSize, long* width, long* height, long raw);
// Writes to out if that is not null, else to the file.
VIDRO_API int VIDRO_ConvertToBmpFile(unsigned char* yuv, long size, long width, long height, char* path, char* out);
VIDRO_API int VIDRO_GetPictureSize(long port, long* width, long* height);
VIDRO_API int VIDRO_RenderYUV420(long port, unsigned char* yuv, int width, int height);
// Each value is 0..128, and 64 changes nothing.
VIDRO_API int VIDRO_SetColor(long port, unsigned long region, long brightness, long contrast, long saturation,
                             long hue);
VIDRO_API int VIDRO_GetColor(long port, unsigned long region, long* brightness, long* contrast, long* saturation,
                             long* hue);

// Recording and conversion. ConvertFile takes Fx recordings, works in the background, and first waits for the
// conversion before it.
VIDRO_API int VIDRO_StartDataRecord(long port, char* path, long type);
VIDRO_API int VIDRO_StopDataRecord(long port); // fails when the recording could not be written in full
VIDRO_API int VIDRO_ConvertFile(const char* src, const char* dst, long type, ConvertProgressCallBack fn,
                                unsigned long user);

// For callers written against a player that draws: these settings are at most stored.
VIDRO_API int VIDRO_SetOverlayMode(long port, int overlay, unsigned long colorKey);
VIDRO_API int VIDRO_GetOverlayMode(long port);
VIDRO_API long VIDRO_GetColorKey(long port);
VIDRO_API int VIDRO_SetDisplayType(long port, long type);
VIDRO_API long VIDRO_GetDisplayType(long port);
VIDRO_API int VIDRO_SetDisplayRegion(long port, unsigned long region, RECT* rect, void* window, int enable);
VIDRO_API int VIDRO_SetPicQuality(long port, int quality);
VIDRO_API int VIDRO_GetPictureQuality(long port, int* quality);
VIDRO_API int VIDRO_InitDDrawDevice();
VIDRO_API int VIDRO_ReleaseDDrawDevice();
VIDRO_API long VIDRO_GetDDrawDeviceTotalNums();
VIDRO_API int VIDRO_SetOsdTex(long port, OSD_INFO_TXT* item); // returns the item's id
VIDRO_API int VIDRO_DeleteOsdTex(long port, int id);
VIDRO_API int VIDRO_SetParam(long port, PLAY_PARAM_TYPE type, void* value);
