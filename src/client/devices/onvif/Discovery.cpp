/*
 * Finds cameras by sending a multicast probe from the chosen local addresses and gathering the
 * answers until the caller's patience ends. discover() runs the sockets and their event loop on a
 * thread that is joined before the result is read, so the map needs no lock. Each datagram goes
 * through readProbeMatches(), which keeps answers to this probe's id, and toDevice(), which
 * settles on one address and port. The map is keyed by serial, so repeated answers, or one camera
 * heard on several sockets, become one entry.
 */
#include "Discovery.h"

#include "SoapClient.h"

#include <QEventLoop>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QTimer>
#include <QUdpSocket>
#include <QUrl>
#include <QUuid>
#include <QXmlStreamReader>

// KD Soap's UDP client can neither choose an interface nor be kept from parsing whatever it is sent.

namespace halden::onvif {

namespace {

constexpr quint16 kPort = 3702;
constexpr std::size_t kMostCameras = 1024;

constexpr char kProbe[] =
    R"(<?xml version="1.0" encoding="UTF-8"?><s:Envelope xmlns:s="http://www.w3.org/2003/05/soap-envelope" )"
    R"(xmlns:a="http://schemas.xmlsoap.org/ws/2004/08/addressing" )"
    R"(xmlns:d="http://schemas.xmlsoap.org/ws/2005/04/discovery" )"
    R"(xmlns:dn="http://www.onvif.org/ver10/network/wsdl"><s:Header><a:MessageID>%1</a:MessageID>)"
    R"(<a:To>urn:schemas-xmlsoap-org:ws:2005:04:discovery</a:To>)"
    R"(<a:Action>http://schemas.xmlsoap.org/ws/2005/04/discovery/Probe</a:Action></s:Header>)"
    R"(<s:Body><d:Probe><d:Types>dn:NetworkVideoTransmitter</d:Types></d:Probe></s:Body></s:Envelope>)";

using Fields = QMap<QString, QString>;

// The sender is known to be reachable, which the addresses that it names are not. A link-local address
// is the last resort, as it may not outlast a restart and names no interface.
QHostAddress chooseHost(const QList<QUrl>& services, const QHostAddress& sender)
{
    for (const QUrl& service : sender.isLinkLocal() ? services : QList<QUrl>()) {
        const QHostAddress host(service.host());
        if (host.protocol() == sender.protocol() && !host.isLinkLocal())
            return host;
    }
    return sender;
}

// Takes the first scope with the key, up to the next space, and decodes it: one that ends in
// name/Front%20Door gives Front Door for the key name. Empty when there is no such scope.
QString scopeValue(const QString& scopes, const QString& key)
{
    const QString value = scopes.section("onvif://www.onvif.org/" + key + '/', 1, 1).section(' ', 0, 0);
    return QUrl::fromPercentEncoding(value.toUtf8());
}

std::optional<FoundDevice> toDevice(const Fields& match, const QHostAddress& sender)
{
    QList<QUrl> services;
    for (const QString& address : match["XAddrs"].split(' ')) {
        if (const QUrl url(address); address.startsWith("http://") && webPort(url) != 0)
            services.append(url);
    }
    if (services.isEmpty())
        return std::nullopt;
    const QHostAddress host = chooseHost(services, sender);
    // The port should belong to the chosen host. When no service names that host, as when a camera
    // answers from an address that it does not list, the first service's port is used.
    const auto own = std::find_if(services.begin(), services.end(),
                                  [&](const QUrl& url) { return QHostAddress(url.host()) == host; });

    FoundDevice device;
    device.vendor = Vendor::Onvif;
    device.name = scopeValue(match["Scopes"], "name");
    device.serial = match["Address"].section(':', -1).left(63);
    device.network.address = host.toString();
    device.network.port = device.httpPort = webPort(own == services.end() ? services.first() : *own);
    // discover() tells cameras apart by serial, and empty ones would all fall into one entry.
    if (device.serial.isEmpty())
        device.serial = device.network.address;
    return device;
}

// One socket for each network that this computer is on; they belong to the parent.
QList<QUdpSocket*> openSockets(QAbstractSocket::NetworkLayerProtocol protocol, const QStringList& names,
                               QObject* parent)
{
    QList<QUdpSocket*> sockets;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const bool wanted = names.isEmpty()
                                ? interface.flags() & (QNetworkInterface::CanMulticast | QNetworkInterface::IsLoopBack)
                                : names.contains(interface.name());
        if (!wanted || !(interface.flags() & QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (entry.ip().protocol() != protocol)
                continue;
            auto* socket = new QUdpSocket(parent);
            socket->setProxy(QNetworkProxy::NoProxy);
            // No port is given, so the system picks a free one, and answers to the probe's source
            // address come back to this socket. An address that cannot be bound is passed over.
            if (!socket->bind(entry.ip()))
                continue;
            socket->setMulticastInterface(interface);
            socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 1 << 20);
            sockets.append(socket);
        }
    }
    return sockets;
}

} // namespace

std::vector<FoundDevice> readProbeMatches(const QByteArray& datagram, const QString& probeId,
                                          const QHostAddress& sender)
{
    std::vector<FoundDevice> found;
    if (!isHarmless(datagram))
        return found;
    static const QStringList wanted = {"RelatesTo", "Address", "Scopes", "XAddrs"};
    Fields fields;
    // An XML error also makes atEnd() true, so the matches read before a broken tail are kept.
    for (QXmlStreamReader reader(datagram); !reader.atEnd();) {
        reader.readNext();
        const QString name = reader.name().toString();
        if (reader.isStartElement() && name == "ProbeMatch") {
            // RelatesTo comes in the header, ahead of the matches, and is carried along. The rest
            // is dropped, so that a match without XAddrs cannot take those of the one before.
            fields = {{"RelatesTo", fields["RelatesTo"]}};
        } else if (reader.isStartElement() && wanted.contains(name)) {
            // simplified() turns line breaks and runs of blanks into single spaces, on which
            // toDevice() and scopeValue() split.
            fields[name] = reader.readElementText().simplified();
        } else if (reader.isEndElement() && name == "ProbeMatch" && fields["RelatesTo"] == probeId) {
            if (const std::optional<FoundDevice> device = toDevice(fields, sender))
                found.push_back(*device);
        }
    }
    return found;
}

std::vector<FoundDevice> discover(AddressFamily family, const QStringList& interfaces, const Patience& patience)
{
    const QHostAddress group(family == AddressFamily::IPv4 ? "239.255.255.250" : "ff02::c");
    const QString probeId = "urn:uuid:" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::map<QString, FoundDevice> bySerial;

    const auto receive = [&](QUdpSocket& socket) {
        // One at a time, so that a flood cannot keep the loop from its timers.
        const QNetworkDatagram datagram = socket.receiveDatagram();
        for (const FoundDevice& device : readProbeMatches(datagram.data(), probeId, datagram.senderAddress())) {
            if (bySerial.size() >= kMostCameras)
                return;
            // The first answer for a serial stays, unless its address is link-local: then later
            // ones replace it until one brings another kind of address.
            FoundDevice& known = bySerial.try_emplace(device.serial, device).first->second;
            if (QHostAddress(known.network.address).isLinkLocal())
                known = device;
        }
    };
    // Nobody quits this loop, so it runs until the limit or a cancel, and what was found by then
    // is returned either way.
    onOwnThread([&] {
        QEventLoop loop;
        for (QUdpSocket* socket : openSockets(group.protocol(), interfaces, &loop)) {
            QObject::connect(socket, &QUdpSocket::readyRead, [&, socket] { receive(*socket); });
            // All three probes carry the same id, so an answer to any of them counts.
            for (const int delay : {0, 150, 500}) // datagrams get lost
                QTimer::singleShot(delay, socket, [&, socket] {
                    socket->writeDatagram(QString(kProbe).arg(probeId).toUtf8(), group, kPort);
                });
        }
        (void)waitFor(loop, patience);
    });

    std::vector<FoundDevice> found;
    found.reserve(bySerial.size());
    for (const auto& entry : bySerial)
        found.push_back(entry.second);
    return found;
}

} // namespace halden::onvif
