#include "CExceptionHandling.h"
#include "ConfigPageRegistry.h"

void registerAlarmPages(ConfigPageRegistry& pages)
{
    pages.add<CExceptionHandling>(ConfigMenu::Abnormality);
}
