#include "CCameraParamConfig.h"
#include "ConfigPages.h"

void registerCameraPages(ConfigPageRegistry& pages)
{
    pages.add<CCameraParamConfig>(ConfigMenu::CameraParam);
}
