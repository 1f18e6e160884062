#include "CRecordConfig.h"
#include "CSnapConfig.h"
#include "ConfigPageRegistry.h"

void registerRecordPages(ConfigPageRegistry& pages)
{
    pages.add<CRecordConfig>(ConfigMenu::Record);
    pages.add<CSnapConfig>(ConfigMenu::Snapshot);
}
