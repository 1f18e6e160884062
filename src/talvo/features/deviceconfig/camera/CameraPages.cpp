/*
 * Enters the camera image page in the registry under ConfigMenu::CameraParam.
 */
#include "CCameraParamConfig.h"
#include "ConfigPageRegistry.h"

void registerCameraPages(ConfigPageRegistry& pages)
{
    pages.add<CCameraParamConfig>(ConfigMenu::CameraParam);
}
