#include "CChannelModeConfig.h"
#include "CDigitalChannelConfig.h"
#include "CDigitalChannelStatusConfig.h"
#include "ConfigPageRegistry.h"

void registerDigitalPages(ConfigPageRegistry& pages)
{
    pages.add<CDigitalChannelConfig>(ConfigMenu::DigitalChannel);
    pages.add<CChannelModeConfig>(ConfigMenu::ChannelMode);
    pages.add<CDigitalChannelStatusConfig>(ConfigMenu::ChannelStatus);
}
