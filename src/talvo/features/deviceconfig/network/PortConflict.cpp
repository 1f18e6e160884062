#include "PortConflict.h"

#include "FancyMessageBox.h"

#include <QCoreApplication>

#include <vector>

namespace {

constexpr int kReservedPorts[] = {34568, 34569, 34570};

// The notice is translated in the caller's context, so that each page's translation holds its words.
[[maybe_unused]] constexpr const char* kNoticeTexts[] = {
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Port Conflict"), QT_TRANSLATE_NOOP("CNetTCPIPConfig", "%1 and %2 Conflict"),
    QT_TRANSLATE_NOOP("CNetRTSPConfig", "Port Conflict"),  QT_TRANSLATE_NOOP("CNetRTSPConfig", "%1 and %2 Conflict"),
    QT_TRANSLATE_NOOP("CNetRTSPConfig", "TCP Port"),       QT_TRANSLATE_NOOP("CNetRTSPConfig", "Http Port"),
    QT_TRANSLATE_NOOP("CNetRTSPConfig", "RTSP Port"),      QT_TRANSLATE_NOOP("CNetRTSPConfig", "Onvif Port"),
};

struct NamedPort {
    int port;
    const char* name;
};

QString portConflict(const NET_CONFIG_INFO& record, const char* context)
{
    const auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    const bool hasOnvif = (record.SupportModifyOnvif & 1) != 0;
    std::vector<NamedPort> ports = {{record.NetCommon.TcpPort, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "TCP Port")},
                                    {record.NetCommon.HttpPort, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Http Port")},
                                    {record.RTSP.RTSPPort, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "RTSP Port")}};
    ports.push_back({hasOnvif ? record.Onvif.OnvifPort : 0, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Onvif Port")});

    for (const NamedPort& named : ports) {
        if (std::find(std::begin(kReservedPorts), std::end(kReservedPorts), named.port) != std::end(kReservedPorts))
            return tr("Port Conflict");
    }
    const std::size_t compared = hasOnvif ? ports.size() : ports.size() - 1;
    for (std::size_t first = 0; first < compared; ++first) {
        for (std::size_t second = first + 1; second < compared; ++second) {
            if (ports[first].port == ports[second].port)
                return tr("%1 and %2 Conflict").arg(tr(ports[first].name), tr(ports[second].name));
        }
    }
    return {};
}

} // namespace

bool portsAreFree(const NET_CONFIG_INFO& record, const char* context)
{
    const QString conflict = portConflict(record, context);
    if (!conflict.isEmpty())
        FancyMessageBox::showMessage(conflict);
    return conflict.isEmpty();
}
