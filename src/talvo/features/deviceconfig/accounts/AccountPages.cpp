#include "CUserManagerConfig.h"
#include "ConfigPageRegistry.h"

void registerAccountPages(ConfigPageRegistry& pages)
{
    pages.add<CUserManagerConfig>(ConfigMenu::Users);
}
