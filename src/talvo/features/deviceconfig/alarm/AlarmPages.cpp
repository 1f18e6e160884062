#include "CExceptionHandling.h"
#include "ConfigPages.h"

void registerAlarmPages(ConfigPageRegistry& pages)
{
    pages.add<CExceptionHandling>(ConfigMenu::Abnormality);
}
