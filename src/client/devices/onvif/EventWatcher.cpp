#include "EventWatcher.h"

#include <QDebug>
#include <QUuid>

namespace halden::onvif {

namespace {

using namespace std::chrono_literals;
using Clock = StopSignal::Clock;

constexpr auto kShortestPull = 200ms; // for cameras that answer at once instead of waiting

constexpr std::pair<const char*, AlarmKind> kTopics[] = {
    {"MotionAlarm", AlarmKind::Motion},          {"CellMotionDetector", AlarmKind::Motion},
    {"MotionRegionDetector", AlarmKind::Motion}, {"TamperDetector", AlarmKind::Blind},
    {"GlobalSceneChange", AlarmKind::Blind},     {"DigitalInput", AlarmKind::Input},
    {"SignalLoss", AlarmKind::VideoLoss},
};

QString duration(std::chrono::seconds time)
{
    return QStringLiteral("PT%1S").arg(time.count());
}

// Half way through what the camera granted, by its own clock, and soon when it did not say.
Clock::time_point renewalTime(const Node& reply, std::chrono::milliseconds asked)
{
    const auto time = [&](const char* name) { return QDateTime::fromString(reply[name].text(), Qt::ISODate); };
    const std::chrono::milliseconds granted(time("CurrentTime").msecsTo(time("TerminationTime")));
    return Clock::now()
           + (granted > 0ms ? std::min(granted, asked) : std::min<std::chrono::milliseconds>(asked, 10s)) / 2;
}

// WS-Addressing: what the request is, where it goes, and an identity of its own, without which a strict camera
// refuses it.
Request addressed(Request request, const QString& to)
{
    const auto add = [&](const char* name, const QString& text) {
        request.headers.append(Element(name, text).toValue(ns::kAddressing));
    };
    add("Action", request.action);
    add("MessageID", "urn:uuid:" + QUuid::createUuid().toString(QUuid::WithoutBraces));
    add("To", to);
    return request;
}

std::optional<bool> stateOf(const Node& data)
{
    static const QStringList names = {"State", "IsMotion", "IsTamper", "LogicalState"};
    for (const Node& item : data.all("SimpleItem")) {
        const QString value = item.attribute("Value").toLower();
        if (names.contains(item.attribute("Name")))
            return value == "true" || value == "1";
    }
    return std::nullopt;
}

} // namespace

Request EventWatcher::Subscription::request(const QString& nameSpace, const char* operation,
                                            std::vector<Element> parameters) const
{
    const QString port = nameSpace == ns::kEvents ? ns::kEvents + "/PullPointSubscription/"
                                                  : "http://docs.oasis-open.org/wsn/bw-2/SubscriptionManager/";
    return addressed({{nameSpace, service.port, service.path},
                      operation,
                      std::move(parameters),
                      port + operation + "Request",
                      referenceParameters},
                     address);
}

EventWatcher::EventWatcher(std::shared_ptr<Connection> connection)
    : m_connection(std::move(connection))
    , m_thread(&EventWatcher::run, this)
{
}

EventWatcher::~EventWatcher()
{
    m_thread.join();
}

void EventWatcher::run()
{
    const Timeouts& timeouts = m_connection->timeouts();
    bool hasEvents = true;
    for (Clock::time_point next; m_connection->over().sleepUntil(next);) {
        const Clock::time_point start = Clock::now();
        const bool subscribed = m_subscription.has_value();
        const Status status = m_subscription ? pull(*m_subscription) : hasEvents ? subscribe() : Error::NotSupported;
        next = subscribed ? start + kShortestPull : start;
        if (status || status.error() == Error::Cancelled)
            continue;

        // An account that was good for events has been changed: the next login tells how.
        if (status.error() == Error::NoRight && !subscribed && m_hasSubscribed)
            return m_connection->lose();

        // A refusal is final. Any other failure may be that of the subscription alone, or of the whole camera.
        hasEvents = subscribed || (status.error() != Error::NotSupported && status.error() != Error::NoRight);
        if (!m_connection->soap().readClock({m_connection->patience().cancelled, timeouts.pingLimit})
            && !m_connection->isStreaming())
            return m_connection->lose();
        if (status.error() == Error::WrongPassword)
            m_subscription.reset(); // every further refusal brings the account nearer to being locked
        unsubscribe();
        next = start + (subscribed ? 1s : timeouts.pingPause);
    }
    unsubscribe();
}

Status EventWatcher::subscribe()
{
    const Service& events = m_connection->description().events;
    const std::chrono::seconds life = m_connection->timeouts().subscription;
    const Result<Node> reply =
        m_connection->call(addressed({events,
                                      "CreatePullPointSubscription",
                                      {{"InitialTerminationTime", duration(life)}},
                                      ns::kEvents + "/EventPortType/CreatePullPointSubscriptionRequest"},
                                     m_connection->soap().address(events)));
    if (!reply)
        return reply.error();
    const Node reference = (*reply)["SubscriptionReference"];
    Subscription subscription{m_connection->soap().locate(ns::kEvents, reference["Address"].text()),
                              reference["Address"].text(), reference["ReferenceParameters"].value().childValues(),
                              renewalTime(*reply, life)};
    if (!subscription.service)
        return Error::NotSupported;
    for (KDSoapValue& parameter : subscription.referenceParameters)
        parameter.setQualified(true);
    m_subscription = std::move(subscription);
    m_hasSubscribed = true;
    return {};
}

Status EventWatcher::pull(Subscription& subscription)
{
    const Timeouts& timeouts = m_connection->timeouts();
    if (Clock::now() >= subscription.renewal) {
        // Some cameras have no Renew and extend a subscription with every pull: only a failed pull counts.
        const Result<Node> renewed = m_connection->call(
            subscription.request(ns::kNotification, "Renew", {{"TerminationTime", duration(timeouts.subscription)}}));
        subscription.renewal = renewalTime(renewed ? *renewed : Node(), timeouts.subscription);
    }
    const auto untilRenewal = std::chrono::duration_cast<std::chrono::seconds>(subscription.renewal - Clock::now());
    const auto wait = std::clamp<std::chrono::seconds>(untilRenewal, 1s, timeouts.pull);
    const Result<Node> reply = m_connection->soap().call(
        subscription.request(ns::kEvents, "PullMessages", {{"Timeout", duration(wait)}, {"MessageLimit", 64}}),
        {m_connection->patience().cancelled, wait + 2s});
    if (!reply)
        return reply.error();
    for (const Node& notification : reply->all("NotificationMessage"))
        dispatch(notification);
    return {};
}

// A camera has room for only a few subscriptions, so it is worth a moment even when the program is quitting.
void EventWatcher::unsubscribe()
{
    if (const auto ended = std::exchange(m_subscription, std::nullopt))
        (void)m_connection->soap().call(ended->request(ns::kNotification, "Unsubscribe", {}),
                                        {[] { return false; }, 250ms});
}

void EventWatcher::dispatch(const Node& notification)
{
    const QString topic = notification["Topic"].text();
    const Node message = notification["Message"]["Message"];
    const std::optional<bool> state = stateOf(message["Data"]);
    for (const auto& [name, kind] : kTopics) {
        if (!state || !topic.contains(name))
            continue;
        const Node source = message["Source"];
        const std::optional<int> named = kind == AlarmKind::Input ? inputOf(source) : channelOf(source);
        if (!named)
            drop(topic, source, "names no channel or input that the camera has told of");
        else if (kind == AlarmKind::Input && *named >= kMostInputs)
            drop(topic, source, QStringLiteral("names an input beyond the %1 that are kept").arg(kMostInputs));
        else
            m_connection->report(kind, *named, *state && message.attribute("PropertyOperation") != "Deleted");
    }
}

std::optional<int> EventWatcher::channelOf(const Node& source) const
{
    const std::vector<Channel>& channels = m_connection->description().channels;
    for (const Node& item : source.all("SimpleItem")) {
        const QString token = item.attribute("Value");
        for (std::size_t i = 0; i < channels.size(); ++i) {
            if (channels[i].sourceToken == token || channels[i].configurationTokens.contains(token))
                return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// The camera's own number of an input: its place in the camera's list of inputs, or without a list, in the order in
// which the camera first reports them. A number from kMostInputs on is one that is not kept.
std::optional<int> EventWatcher::inputOf(const Node& source)
{
    constexpr int kLongestToken = 64; // what a reference token may be, and so one that is kept unlisted
    const QString token = source["SimpleItem"].attribute("Value");
    if (token.isEmpty())
        return std::nullopt;
    // A listed token is the camera's own, however long.
    if (const QStringList& listed = m_connection->description().inputs; !listed.isEmpty()) {
        const int input = listed.indexOf(token);
        return input < 0 ? std::nullopt : std::optional(input);
    }
    if (token.size() > kLongestToken)
        return std::nullopt;
    if (!m_inputs.contains(token) && m_inputs.size() < kMostInputs)
        m_inputs.append(token);
    const int input = m_inputs.indexOf(token);
    return input < 0 ? kMostInputs : input;
}

// A camera that keeps naming what it does not have would fill the log.
void EventWatcher::drop(const QString& topic, const Node& source, const QString& reason)
{
    constexpr int kMostTold = 16;
    if (m_dropped == kMostTold)
        return; // and the count stops, however long the camera goes on
    ++m_dropped;
    QStringList names;
    for (const Node& item : source.all("SimpleItem"))
        names.append(item.attribute("Name").left(64) + '=' + item.attribute("Value").left(80));
    QDebug warning = qWarning().nospace();
    warning.noquote() << "Camera " << m_connection->soap().endpoint() << ": dropped an event of ";
    // What the camera wrote, quoted and escaped.
    warning.quote() << topic.left(120) << " for " << names.mid(0, 4).join(' ');
    warning.noquote() << ", which " << reason << (m_dropped == kMostTold ? "; further ones are dropped untold" : "");
}

} // namespace halden::onvif
