/*
 * Gathers the three detection pages as tabs, pairing each with the SDK_SystemFunction member that
 * stands for it on the device.
 */
#include "CVideoDetectConfig.h"

#include "CVDBlindDetect.h"
#include "CVDMotionDetect.h"
#include "CVDVideoLoss.h"

CVideoDetectConfig::CVideoDetectConfig(QWidget* parent)
    : ConfigTabs("CVideoDetectConfig", parent)
{
    addTab<CVDMotionDetect>(tr("Motion Detect"), &SDK_SystemFunction::MotionDetect);
    addTab<CVDBlindDetect>(tr("Camera Masking"), &SDK_SystemFunction::BlindDetect);
    addTab<CVDVideoLoss>(tr("Video Loss"), &SDK_SystemFunction::VideoLoss);
}
