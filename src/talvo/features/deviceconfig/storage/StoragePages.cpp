#include "CDiskConfig.h"
#include "ConfigPages.h"

void registerStoragePages(ConfigPageRegistry& pages)
{
    pages.add<CDiskConfig>(ConfigMenu::Disks);
}
