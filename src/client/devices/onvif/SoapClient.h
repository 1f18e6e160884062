// Calls the services of one camera. Whatever address the camera names for a service, the call goes to
// the host that the operator named, so that is the only one that ever sees the credentials. Thread-safe.
#pragma once

#include "Blocking.h"
#include "Xml.h"
#include "devices/DeviceTypes.h"

#include <QDateTime>
#include <QHostAddress>
#include <QUrl>

#include <atomic>

namespace halden::onvif {

struct Service {
    QString nameSpace;
    int port = 0; // 0 when the camera does not have the service
    QString path;

    explicit operator bool() const { return port != 0; }
};

struct Request {
    Service service;
    QString operation;
    std::vector<Element> parameters = {};
    QString action = {}; // when it is not the namespace and the operation
    KDSoapValueList headers = {};
};

// True when a call has failed without a word from the camera.
constexpr bool isUnanswered(Error error)
{
    return error == Error::ConnectFailed || error == Error::Timeout || error == Error::Cancelled;
}

// The numeric addresses of a host name, the link-local ones last.
Result<QList<QHostAddress>> resolve(const QString& host, const Patience& patience);

// As it stands in a URL.
QString urlHost(const QHostAddress& address);

// The port of a web address: 80 unless it names one, and 0 when it names one that cannot be.
int webPort(const QUrl& address);

class SoapClient {
public:
    SoapClient(const QHostAddress& host, int port, Credentials credentials);

    const QHostAddress& host() const { return m_host; }
    QString endpoint() const { return urlHost(m_host) + ':' + QString::number(m_deviceService.port); }
    const Credentials& credentials() const { return m_credentials; }
    const Service& deviceService() const { return m_deviceService; }

    // Where a call to the service goes.
    QString address(const Service& service) const;

    // The service at an address that the camera names; none unless that is an HTTP address.
    Service locate(const QString& nameSpace, const QString& address) const;

    // Behind a forwarded port, the camera names its own port for services that are reached through ours.
    void setAdvertisedPort(int port) { m_advertisedPort = port; }

    // The reply's body. A camera that does not answer gives ConnectFailed or Timeout.
    Result<Node> call(const Request& request, const Patience& patience);

    // Notes the camera's time, which the user name token must carry. Fails only when there is no answer
    // at all, and presents no credentials, so it also serves to see whether the camera is still there.
    Status readClock(const Patience& patience);

private:
    enum class Proof { None, HttpOnly, HttpAndToken };
    struct Answer;

    Answer exchange(const Request& request, Proof proof, const Patience& patience) const;

    const QHostAddress m_host;
    const Credentials m_credentials;
    const Service m_deviceService;
    std::atomic<int> m_advertisedPort{0};
    std::atomic<qint64> m_clockOffset{0}; // seconds that the camera is ahead
    std::atomic<Proof> m_proof{Proof::HttpAndToken};
};

} // namespace halden::onvif
