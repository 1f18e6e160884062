#include "CEncodeMediaConfig.h"
#include "ConfigPageRegistry.h"

// CEncodeSnapShotConfig has no row.
void registerEncodePages(ConfigPageRegistry& pages)
{
    pages.addTabs(ConfigMenu::Encode, "CEncodeConfig");
    pages.addTab<CEncodeMediaConfig>(ConfigMenu::Encode, QT_TRANSLATE_NOOP("ConfigPages", "Media"));
}
