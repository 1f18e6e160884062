#include "CToolManagerConfig.h"

#include "CResumeDefaultConfig.h"

CToolManagerConfig::CToolManagerConfig(std::function<CConfigPageBase*()> userManagerPage, QWidget* parent)
    : ConfigTabs("CToolManagerConfig", parent)
{
    addTab(QT_TRANSLATE_NOOP("ConfigPages", "Resume Default"), [] { return new CResumeDefaultConfig; });
    addTab(QT_TRANSLATE_NOOP("ConfigPages", "User Manager"), std::move(userManagerPage));
}
