#include "CToolManagerConfig.h"

#include "CResumeDefaultConfig.h"
#include "CUserManagerConfig.h"

CToolManagerConfig::CToolManagerConfig(QWidget* parent)
    : ConfigTabs("CToolManagerConfig", parent)
{
    addTab(QT_TRANSLATE_NOOP("ConfigPages", "Resume Default"), [] { return new CResumeDefaultConfig; });
    addTab(QT_TRANSLATE_NOOP("ConfigPages", "User Manager"), [] { return new CUserManagerConfig; });
}
