#include "SoapClient.h"

#include "Relay.h"

#include <KDSoapClient/KDSoapAuthentication.h>
#include <KDSoapClient/KDSoapClientInterface.h>
#include <QEventLoop>
#include <QHostInfo>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUuid>

namespace halden::onvif {

namespace {

constexpr qint64 kLargestReply = 1 << 20;
// What the camera may send before the client speaks again, headers included. Far above any real answer, and
// above what the reply buffers, so that a reply too long for us is still told apart from a broken stream.
constexpr qint64 kLargestRelayed = 4 * kLargestReply;

// Every code and subcode of a fault, in one text.
QString faultCodes(const Node& fault)
{
    QString codes = fault["faultcode"].text();
    for (Node code = fault["Code"]; code.exists(); code = code["Subcode"])
        codes += ' ' + code["Value"].text();
    return codes;
}

Error errorOf(int httpStatus, const QString& faultCodes)
{
    constexpr std::pair<const char*, Error> kFaults[] = {
        {"NotAuthorized", Error::WrongPassword}, {"FailedAuthentication", Error::WrongPassword},
        {"OperationProhibited", Error::NoRight}, {"NotSupported", Error::NotSupported},
        {"InvalidArg", Error::InvalidParam},
    };
    for (const auto& [code, error] : kFaults) {
        if (faultCodes.contains(code))
            return error;
    }
    switch (httpStatus) {
    case 401:
        return Error::WrongPassword;
    case 403:
        return Error::NoRight;
    default:
        return Error::Failed;
    }
}

// KD Soap has no limit on the size of a reply and no way to see it unparsed, but its cookie jar belongs
// to the network manager, and so does the reply.
QNetworkReply* replyOf(const KDSoapClientInterface& soap)
{
    const QObject* manager = soap.cookieJar()->parent();
    return manager ? manager->findChild<QNetworkReply*>() : nullptr;
}

// Reads a reply to its end, within the limits of time and size.
Status receive(QNetworkReply& reply, const Patience& patience)
{
    QEventLoop loop;
    // The network thread learns of a limit only once the request has been handed to it, which happens in
    // the reply's first queued event, so the limit must be queued after that. Without it, a camera that
    // sends without end keeps the network thread reading in one go, deaf to abort and quit, long after
    // the answer has been given up. The reply stops a little short of its limit: leave room above ours.
    QMetaObject::invokeMethod(
        &reply, [&reply] { reply.setReadBufferSize(2 * kLargestReply); }, Qt::QueuedConnection);
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&reply, &QNetworkReply::readyRead, &loop, [&] {
        if (reply.bytesAvailable() > kLargestReply)
            loop.quit();
    });
    const Status waited = waitFor(loop, patience);
    if (!waited)
        return waited;
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()
        && reply.error() != QNetworkReply::AuthenticationRequiredError)
        return Error::ConnectFailed;
    return reply.bytesAvailable() > kLargestReply ? Error::Failed : Status();
}

// A camera that has lost its time counts on from a year of its own, such as 1970 or 2000, and checks tokens by that. A
// time far from any real date is nonsense, and must not date a token.
QDateTime realTime(const QDate& day, const QTime& time)
{
    const bool real = day >= QDate(1970, 1, 1) && day < QDate(2100, 1, 1);
    return real && time.isValid() ? QDateTime(day, time, Qt::UTC) : QDateTime();
}

QDateTime httpDate(const QByteArray& header)
{
    const QDateTime date = QDateTime::fromString(QString(header).replace("GMT", "+0000"), Qt::RFC2822Date).toUTC();
    return realTime(date.date(), date.time());
}

QDateTime utcOf(const Node& time)
{
    return realTime({time["Date"]["Year"].number(), time["Date"]["Month"].number(), time["Date"]["Day"].number()},
                    {time["Time"]["Hour"].number(), time["Time"]["Minute"].number(), time["Time"]["Second"].number()});
}

KDSoapMessage messageOf(const KDSoapValue& value)
{
    KDSoapMessage message;
    message = value;
    return message;
}

KDSoapHeaders headersOf(const Request& request)
{
    KDSoapHeaders headers;
    for (const KDSoapValue& header : request.headers) {
        KDSoapMessage wrapper;
        wrapper.childValues().append(header);
        headers.append(wrapper);
    }
    return headers;
}

} // namespace

struct SoapClient::Answer {
    Status status;
    Node body;
    QString faultCodes;
    QDateTime date = {}; // of the HTTP header
};

Result<QList<QHostAddress>> resolve(const QString& host, const Patience& patience)
{
    if (const QHostAddress numeric(QString(host).remove('[').remove(']')); !numeric.isNull())
        return QList<QHostAddress>{numeric};
    QList<QHostAddress> addresses;
    Status status;
    onOwnThread([&] {
        QEventLoop loop;
        const int lookup = QHostInfo::lookupHost(host, &loop, [&](const QHostInfo& info) {
            addresses = info.addresses();
            loop.quit();
        });
        status = waitFor(loop, patience);
        QHostInfo::abortHostLookup(lookup);
    });
    if (addresses.isEmpty())
        return status ? Error::ConnectFailed : status.error();
    std::stable_partition(addresses.begin(), addresses.end(), [](const QHostAddress& a) { return !a.isLinkLocal(); });
    return addresses;
}

int webPort(const QUrl& address)
{
    // QUrl takes a port beyond 65535 for no port at all, but sees that the address is invalid.
    return address.isValid() ? address.port(80) : 0;
}

QString urlHost(const QHostAddress& address)
{
    return address.protocol() == QAbstractSocket::IPv6Protocol ? '[' + address.toString() + ']' : address.toString();
}

SoapClient::SoapClient(const QHostAddress& host, int port, Credentials credentials)
    : m_host(host)
    , m_credentials(std::move(credentials))
    , m_deviceService{ns::kDevice, port, "/onvif/device_service"}
{
}

QString SoapClient::address(const Service& service) const
{
    return "http://" + urlHost(m_host).replace('%', "%25") + ':' + QString::number(service.port) + service.path;
}

Service SoapClient::locate(const QString& nameSpace, const QString& address) const
{
    const QUrl url(address.section(' ', 0, 0));
    const int port = webPort(url);
    if ((url.scheme() != "http" && url.scheme() != "https") || port == 0)
        return {};
    const bool ownPort = url.scheme() == "https" || port == m_advertisedPort;
    const QString path =
        url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment | QUrl::FullyEncoded);
    return {nameSpace, ownPort ? m_deviceService.port : port, path.startsWith('/') ? path : '/' + path};
}

SoapClient::Answer SoapClient::exchange(const Request& request, Proof proof, const Patience& patience) const
{
    Answer answer{Error::Cancelled, {}, {}};
    if (patience.cancelled())
        return answer;
    onOwnThread([&] {
        const Service& service = request.service;
        // Declared first, so that it outlives the network manager: the manager's thread may still be talking.
        const Relay relay(m_host, quint16(service.port), kLargestRelayed);
        if (!relay.isListening()) {
            answer.status = Error::Failed;
            return;
        }
        KDSoapClientInterface soap(address(service), service.nameSpace);
        soap.setSoapVersion(KDSoapClientInterface::SOAP1_2);
        soap.setStyle(KDSoapClientInterface::DocumentStyle);
        soap.setProxy(relay.proxy());
        soap.setTimeout(-1);
        soap.setRawHTTPHeaders({{"Accept-Encoding", "identity"}}); // nothing that swells on arrival
        if (proof != Proof::None) {
            KDSoapAuthentication authentication;
            authentication.setUser(m_credentials.user);
            authentication.setPassword(m_credentials.password);
            authentication.setUseWSUsernameToken(proof == Proof::HttpAndToken);
            authentication.setOverrideWSUsernameCreatedTime(QDateTime::currentDateTimeUtc().addSecs(m_clockOffset));
            authentication.setOverrideWSUsernameNonce(QUuid::createUuid().toRfc4122());
            soap.setAuthentication(authentication);
        }

        Element body("", request.parameters);
        body.name = request.operation;
        const QString action = request.action.isEmpty() ? service.nameSpace + '/' + request.operation : request.action;
        const KDSoapPendingCall pending =
            soap.asyncCall(request.operation, messageOf(body.toValue(service.nameSpace)), action, headersOf(request));
        QNetworkReply* reply = replyOf(soap);
        answer.status = reply ? receive(*reply, patience) : Error::Failed;
        if (relay.overflowed() && answer.status.error() != Error::Cancelled)
            answer.status = Error::Failed;
        if (!answer.status)
            return;

        const int httpStatus = reply->error() == QNetworkReply::AuthenticationRequiredError
                                   ? 401
                                   : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.date = httpDate(reply->rawHeader("Date"));
        if (reply->isOpen() && isHarmless(reply->peek(kLargestReply)))
            answer.body = Node(pending.returnMessage());
        if (httpStatus != 200 || answer.body.value().name() != request.operation + "Response") {
            answer.faultCodes = faultCodes(answer.body);
            answer.status = errorOf(httpStatus, answer.faultCodes);
        }
    });
    return answer;
}

Result<Node> SoapClient::call(const Request& request, const Patience& patience)
{
    if (!request.service)
        return Error::NotSupported;
    // Another thread may correct either while this call is under way.
    const Proof proof = m_proof;
    const qint64 offset = m_clockOffset;
    Answer answer = exchange(request, proof, patience);
    if (answer.faultCodes.contains("MustUnderstand") && proof != Proof::HttpOnly) {
        m_proof = Proof::HttpOnly;
        answer = exchange(request, Proof::HttpOnly, patience);
    } else if (answer.status.error() == Error::WrongPassword) {
        // The same password is only presented again when it was the time that was wrong.
        if (readClock(patience) && std::abs(m_clockOffset - offset) > 3)
            answer = exchange(request, m_proof, patience);
    }
    if (!answer.status)
        return answer.status.error();
    return answer.body;
}

Status SoapClient::readClock(const Patience& patience)
{
    const Answer answer = exchange({m_deviceService, "GetSystemDateAndTime"}, Proof::None, patience);
    const QDateTime told = utcOf(answer.body["SystemDateAndTime"]["UTCDateTime"]);
    // Some cameras want a login even for the time, but their refusal is dated.
    if (const QDateTime time = told.isValid() ? told : answer.date; time.isValid())
        m_clockOffset = QDateTime::currentDateTimeUtc().secsTo(time);
    return isUnanswered(answer.status.error()) ? answer.status : Status();
}

} // namespace halden::onvif
