#include "PortConflict.h"

#include "Bindings.h"

#include <QCoreApplication>

#include <optional>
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
    QWidget* control;
};

struct Conflict {
    QString notice;
    QWidget* control = nullptr; // the first of its ports that the page shows
};

std::optional<Conflict> portConflict(const NET_CONFIG_INFO& record, const char* context, const PortControls& controls)
{
    const auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    const bool hasOnvif = (record.SupportModifyOnvif & 1) != 0;
    const std::vector<NamedPort> ports = {
        {record.NetCommon.TcpPort, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "TCP Port"), controls.tcp},
        {record.NetCommon.HttpPort, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Http Port"), controls.http},
        {record.RTSP.RTSPPort, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "RTSP Port"), controls.rtsp},
        {hasOnvif ? record.Onvif.OnvifPort : 0, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Onvif Port"),
         hasOnvif ? controls.onvif : nullptr}};

    for (const NamedPort& named : ports) {
        if (std::find(std::begin(kReservedPorts), std::end(kReservedPorts), named.port) != std::end(kReservedPorts))
            return Conflict{tr("Port Conflict"), named.control};
    }
    const std::size_t compared = hasOnvif ? ports.size() : ports.size() - 1;
    for (std::size_t first = 0; first < compared; ++first) {
        for (std::size_t second = first + 1; second < compared; ++second) {
            if (ports[first].port == ports[second].port)
                return Conflict{tr("%1 and %2 Conflict").arg(tr(ports[first].name), tr(ports[second].name)),
                                ports[first].control ? ports[first].control : ports[second].control};
        }
    }
    return std::nullopt;
}

} // namespace

bool portsAreFree(const NET_CONFIG_INFO& record, const char* context, const PortControls& controls)
{
    const std::optional<Conflict> conflict = portConflict(record, context, controls);
    return !conflict || refuse(conflict->control, conflict->notice);
}
