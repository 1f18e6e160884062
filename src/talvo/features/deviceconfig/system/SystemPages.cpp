#include "COtherToolFunctionConfig.h"
#include "CPTZConfig.h"
#include "CResumeDefaultConfig.h"
#include "CSystemConfig.h"
#include "CSystemVersion.h"
#include "ConfigPageRegistry.h"

void registerSystemPages(ConfigPageRegistry& pages)
{
    pages.add<CSystemConfig>(ConfigMenu::System);
    pages.add<CSystemVersion>(ConfigMenu::Version);
    pages.add<CPTZConfig>(ConfigMenu::Ptz);
    pages.add<CResumeDefaultConfig>(ConfigMenu::Default);
    pages.add<COtherToolFunctionConfig>(ConfigMenu::More);
}
