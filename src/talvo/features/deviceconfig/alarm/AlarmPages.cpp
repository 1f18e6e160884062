#include "CAlarmOutputConfig.h"
#include "CExceptionHandling.h"
#include "CVideoDetectConfig.h"
#include "ConfigPages.h"

void registerAlarmPages(ConfigPageRegistry& pages)
{
    pages.add<CExceptionHandling>(ConfigMenu::Abnormality);
    pages.add<CVideoDetectConfig>(ConfigMenu::VideoDetect);
    pages.add<CAlarmOutputConfig>(ConfigMenu::AlarmOutput);
}
