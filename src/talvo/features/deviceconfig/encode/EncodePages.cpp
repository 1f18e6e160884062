#include "CEncodeConfig.h"
#include "ConfigPages.h"

void registerEncodePages(ConfigPageRegistry& pages)
{
    pages.add<CEncodeConfig>(ConfigMenu::Encode);
}
