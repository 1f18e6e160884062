#include "CNetDDNSConfig.h"
#include "CNetEmailConfig.h"
#include "CNetFTPConfig.h"
#include "CNetIPFiliter.h"
#include "CNetIpv6Config.h"
#include "CNetPPOEConfig.h"
#include "CNetQZCloudConfig.h"
#include "CNetTCPIPConfig.h"
#include "ConfigPageRegistry.h"

// The Network tab: TCP/IP for every device, the others for those that offer them. The RTSP page shares its record
// with TCP/IP and has no tab.
void registerNetworkPages(ConfigPageRegistry& pages)
{
    using F = SDK_SystemFunction;
    pages.addTabs(ConfigMenu::Network, "CNetworkConfig");
    pages.addTab<CNetTCPIPConfig>(ConfigMenu::Network, QT_TRANSLATE_NOOP("ConfigPages", "TCP/IP"));
    pages.addTab<CNetIpv6Config>(ConfigMenu::Network, QT_TRANSLATE_NOOP("ConfigPages", "IPV6"),
                                 ConfigMenu::can<&F::NetIPv6>);
    pages.addTab<CNetQZCloudConfig>(ConfigMenu::Network, QT_TRANSLATE_NOOP("ConfigPages", "Cloud"),
                                    ConfigMenu::can<&F::NetCloud>);
    pages.addTab<CNetEmailConfig>(ConfigMenu::Network, QT_TRANSLATE_NOOP("ConfigPages", "Email"),
                                  ConfigMenu::can<&F::NetEmail>);
    pages.addTab<CNetFTPConfig>(ConfigMenu::Network, QT_TRANSLATE_NOOP("ConfigPages", "FTP"),
                                ConfigMenu::can<&F::NetFTP>);
    pages.addTab<CNetDDNSConfig>(ConfigMenu::Network, QT_TRANSLATE_NOOP("ConfigPages", "DDNS"),
                                 ConfigMenu::can<&F::NetDDNS>);
    pages.addTab<CNetPPOEConfig>(ConfigMenu::Network, QT_TRANSLATE_NOOP("ConfigPages", "PPPoE"),
                                 ConfigMenu::can<&F::NetPPPoE>);
    pages.addTab<CNetIPFiliter>(ConfigMenu::Network, QT_TRANSLATE_NOOP("ConfigPages", "IPFiliter"),
                                ConfigMenu::can<&F::NetIPFilter>);
}
