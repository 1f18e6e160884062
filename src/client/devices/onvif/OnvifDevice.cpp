#include "OnvifDevice.h"

#include "CameraStream.h"
#include "Ptz.h"

namespace halden::onvif {

OnvifDevice::OnvifDevice(DeviceAddress address, DeviceListener& listener, const Timeouts& timeouts)
    : m_address(std::move(address))
    , m_listener(listener)
    , m_timeouts(timeouts)
{
}

OnvifDevice::~OnvifDevice()
{
    OnvifDevice::close();
}

std::shared_ptr<Connection> OnvifDevice::latest() const
{
    const std::lock_guard lock(m_mutex);
    return m_connection;
}

Result<std::shared_ptr<Connection>> OnvifDevice::connected(int channel) const
{
    std::shared_ptr<Connection> connection = latest();
    if (!connection || !connection->isOpen())
        return Error::Offline;
    if (channel < 0 || channel >= connection->description().identity.channelCount())
        return Error::InvalidParam;
    return connection;
}

// The first of the host's addresses at which something answers.
Result<std::unique_ptr<SoapClient>> OnvifDevice::reach(const Patience& patience) const
{
    if (m_address.host.isEmpty() || m_address.port < 1 || m_address.port > 65535)
        return Error::NotSupported; // there is no way to a standard camera by its serial number
    const Result<QList<QHostAddress>> hosts = resolve(m_address.host, patience);
    Status status = hosts.status();
    for (const QHostAddress& host : hosts ? hosts->mid(0, 4) : QList<QHostAddress>()) {
        auto soap = std::make_unique<SoapClient>(host, m_address.port, m_address.credentials);
        status = soap->readClock(patience);
        if (status)
            return soap;
    }
    return status.error();
}

Result<DeviceIdentity> OnvifDevice::login()
{
    const std::lock_guard oneAtATime(m_loginMutex);
    const std::shared_ptr<Connection> previous = latest();
    if (previous && previous->isOpen())
        return previous->description().identity;
    m_watcher.reset();

    const Patience patience{[this] { return m_closed.raised(); }, m_timeouts.request};
    Result<std::unique_ptr<SoapClient>> soap = reach(patience);
    Result<Description> camera = soap ? Description::fetch(**soap, patience) : soap.error();
    if (!camera)
        return camera.error();

    // The camera is there once its services answer, whether its pictures are back or not: its streams keep trying.
    const std::lock_guard lock(m_mutex);
    if (m_closed.raised())
        return Error::Cancelled;
    const int channelCount = static_cast<int>(camera->channels.size());
    m_connection =
        std::make_shared<Connection>(std::move(*soap), std::move(*camera), m_listener, m_timeouts, m_lostPictures);
    for (const int channel : m_lostPictures) {
        if (channel >= channelCount) // one that the camera no longer has
            m_connection->reportLostPictures(channel, false);
    }
    m_watcher = std::make_unique<EventWatcher>(m_connection);
    return m_connection->description().identity;
}

void OnvifDevice::carryVideoLoss(std::set<int> channels)
{
    const std::lock_guard lock(m_mutex);
    // A login that is through has given the earlier ones to its connection: those that have ended since end there too,
    // before a stream can take them up, unless the camera has reported them meanwhile.
    if (m_connection) {
        for (const int channel : m_lostPictures) {
            if (channels.count(channel) == 0)
                m_connection->reportLostPictures(channel, false);
        }
    }
    m_lostPictures = std::move(channels);
}

void OnvifDevice::close()
{
    m_closed.raise();
    if (const std::shared_ptr<Connection> connection = latest())
        connection->close();
}

Result<std::vector<ChannelInfo>> OnvifDevice::channels()
{
    const auto connection = connected();
    if (!connection)
        return connection.error();
    std::vector<ChannelInfo> all((*connection)->description().channels.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i].name = QStringLiteral("Channel%1").arg(i + 1);
    return all;
}

Result<std::unique_ptr<Stream>> OnvifDevice::openLive(int channel, StreamKind kind, FrameSink& sink)
{
    const auto connection = connected(channel);
    if (!connection)
        return connection.error();
    return std::unique_ptr<Stream>(std::make_unique<CameraStream>(*connection, channel, kind, sink));
}

Status OnvifDevice::movePtz(int channel, PtzMove move)
{
    const auto connection = connected(channel);
    return connection ? ptz::move(**connection, channel, move) : connection.status();
}

Status OnvifDevice::controlPreset(int channel, PresetAction action, int preset)
{
    const auto connection = connected(channel);
    return connection ? ptz::controlPreset(**connection, channel, action, preset) : connection.status();
}

Status OnvifDevice::reboot()
{
    const auto connection = connected();
    if (!connection)
        return connection.status();
    // The watcher notices when the camera really goes, which may be many seconds later.
    return (*connection)->call({(*connection)->soap().deviceService(), "SystemReboot"}).status();
}

Status OnvifDevice::setTime(std::time_t now)
{
    const auto connection = connected();
    if (!connection)
        return connection.status();
    const Service& device = (*connection)->soap().deviceService();
    const Result<Node> current = (*connection)->call({device, "GetSystemDateAndTime"});
    if (!current)
        return current.error();

    const QDateTime utc = QDateTime::fromSecsSinceEpoch(now, Qt::UTC);
    const std::vector<Element> time{
        {"Hour", utc.time().hour()}, {"Minute", utc.time().minute()}, {"Second", utc.time().second()}};
    const std::vector<Element> date{
        {"Year", utc.date().year()}, {"Month", utc.date().month()}, {"Day", utc.date().day()}};
    const QString summerTime = (*current)["SystemDateAndTime"]["DaylightSavings"].text();
    const Result<Node> set = (*connection)
                                 ->call({device,
                                         "SetSystemDateAndTime",
                                         {{"DateTimeType", "Manual"},
                                          {"DaylightSavings", summerTime.isEmpty() ? "false" : summerTime},
                                          Element::typed("UTCDateTime", {{"Time", time}, {"Date", date}})}});
    if (set)
        (void)(*connection)->soap().readClock((*connection)->patience()); // for the next token
    return set.status();
}

} // namespace halden::onvif
