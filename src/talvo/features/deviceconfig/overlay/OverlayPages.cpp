#include "COutputModeConfig.h"
#include "ConfigPages.h"

void registerOverlayPages(ConfigPageRegistry& pages)
{
    pages.add<COutputModeConfig>(ConfigMenu::Overlay);
}
