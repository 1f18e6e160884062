#include "COutputModeConfig.h"
#include "ConfigPageRegistry.h"

void registerOverlayPages(ConfigPageRegistry& pages)
{
    pages.add<COutputModeConfig>(ConfigMenu::Overlay);
}
