#include "CAlarmInputConfig.h"
#include "CAlarmOutputConfig.h"
#include "CExceptionHandling.h"
#include "CVDBlindDetect.h"
#include "CVDMotionDetect.h"
#include "CVDVideoLoss.h"
#include "ConfigPageRegistry.h"

void registerAlarmPages(ConfigPageRegistry& pages)
{
    pages.add<CExceptionHandling>(ConfigMenu::Abnormality);
    pages.addTabs(ConfigMenu::VideoDetect, "CVideoDetectConfig");
    pages.addTab<CVDMotionDetect>(ConfigMenu::VideoDetect, QT_TRANSLATE_NOOP("ConfigPages", "Motion Detect"),
                                  ConfigMenu::can<&SDK_SystemFunction::MotionDetect>);
    pages.addTab<CVDBlindDetect>(ConfigMenu::VideoDetect, QT_TRANSLATE_NOOP("ConfigPages", "Camera Masking"),
                                 ConfigMenu::can<&SDK_SystemFunction::BlindDetect>);
    pages.addTab<CVDVideoLoss>(ConfigMenu::VideoDetect, QT_TRANSLATE_NOOP("ConfigPages", "Video Loss"),
                               ConfigMenu::can<&SDK_SystemFunction::VideoLoss>);
    pages.add<CAlarmInputSheet>(ConfigMenu::AlarmInput);
    pages.add<CAlarmOutputConfig>(ConfigMenu::AlarmOutput);
}
