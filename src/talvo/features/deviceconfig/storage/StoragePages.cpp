#include "CDiskConfig.h"
#include "ConfigPageRegistry.h"

void registerStoragePages(ConfigPageRegistry& pages)
{
    pages.add<CDiskConfig>(ConfigMenu::Disks);
}
