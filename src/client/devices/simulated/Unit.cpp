#include "Unit.h"

#include "Lan.h"
#include "StateFolder.h"

#include <QDateTime>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>

namespace halden::sim {

namespace {

const QString kSystem = QStringLiteral("System"); // the user of what a device does by itself

double systemTime()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// What a running device cannot take over from an edited site file.
auto hardwareOf(const Profile& profile)
{
    const DeviceIdentity& identity = profile.identity;
    return std::tie(identity.deviceClass, identity.analogChannels, identity.digitalChannels, identity.alarmInputs,
                    identity.alarmOutputs, profile.administrator.user, profile.administrator.password,
                    profile.diskGigabytes);
}

// A change made on the device holds only while the site file still says what it said then.
QString originOf(const Profile& profile)
{
    return QStringLiteral("%1:%2 %3")
        .arg(profile.network.address)
        .arg(profile.network.port)
        .arg(profile.identity.version);
}

template <typename Report>
void reportChanges(const std::set<AlarmSource>& before, const std::set<AlarmSource>& after, const Report& report)
{
    for (const AlarmSource& source : before) {
        if (after.count(source) == 0)
            report(source, false);
    }
    for (const AlarmSource& source : after) {
        if (before.count(source) == 0)
            report(source, true);
    }
}

} // namespace

Unit::Unit(Profile profile, Lan& lan, StateFolder& folder)
    : m_profile(std::move(profile))
    , m_lan(lan)
    , m_folder(folder)
    , m_log(folder, m_profile.identity.serial + ".log")
    , m_network(m_profile.network)
    , m_version(m_profile.identity.version)
{
    restoreState();
}

void Unit::update(Profile profile)
{
    const bool moved = originOf(profile) != originOf(m_profile);
    const bool rebuilt = hardwareOf(profile) != hardwareOf(m_profile);
    m_profile = std::move(profile);
    m_plugged = true;
    if (moved) {
        m_network = m_profile.network;
        m_version = m_profile.identity.version;
    }
    if (moved || rebuilt || !m_profile.conditions.online)
        disconnectAll();
    if (rebuilt)
        m_configuration.reset();
    if (moved)
        configuration().followAddress();
}

void Unit::unplug()
{
    m_plugged = false;
    disconnectAll();
}

Configuration& Unit::configuration()
{
    if (!m_configuration)
        m_configuration = std::make_unique<Configuration>(*this);
    return *m_configuration;
}

DeviceIdentity Unit::identity()
{
    DeviceIdentity identity = m_profile.identity;
    identity.analogChannels = configuration().analogChannels();
    identity.digitalChannels = configuration().digitalChannels();
    identity.version = m_version;
    return identity;
}

bool Unit::isReachable() const
{
    return m_plugged && m_profile.conditions.online && !m_bootEnd;
}

Status Unit::forcedResult(const QString& operation) const
{
    const auto forced = m_profile.conditions.failures.find(operation);
    return forced == m_profile.conditions.failures.end() ? Status() : static_cast<Error>(*forced);
}

Status Unit::setNetwork(NetworkSettings settings, const QString& user)
{
    const auto isIPv4 = [](const QString& text) {
        return QHostAddress(QHostAddress(text).toIPv4Address()).toString() == text;
    };
    const Unit* holder = m_lan.holderOf(settings.address);
    if (!isIPv4(settings.address) || settings.address == "0.0.0.0" || !isIPv4(settings.mask)
        || !isIPv4(settings.gateway) || (holder && holder != this) || settings.port < 0 || settings.port > 65535)
        return Error::InvalidParam;
    if (settings.port == 0)
        settings.port = m_network.port;
    if (settings.address != m_network.address || settings.port != m_network.port)
        disconnectAll();
    m_network = std::move(settings);
    configuration().followAddress();
    note(logged::kConfigSaved, user, "NetCommon");
    saveState();
    return {};
}

Result<std::shared_ptr<Session>> Unit::login(const Credentials& credentials, DeviceListener& listener)
{
    if (const Status allowed = configuration().checkLogin(credentials); !allowed)
        return allowed.error();
    note(logged::kLogin, credentials.user);
    return m_sessions.emplace_back(std::make_shared<Session>(Session{this, credentials.user, &listener, {}}));
}

void Unit::logout(Session& session)
{
    note(logged::kLogout, session.user);
    session.unit = nullptr;
    m_sessions.erase(
        std::find_if(m_sessions.begin(), m_sessions.end(), [&](const auto& held) { return held.get() == &session; }));
}

void Unit::disconnectAll()
{
    for (const auto& session : std::exchange(m_sessions, {})) {
        session->unit = nullptr;
        session->dropped = true;
        session->listener->onConnectionLost();
    }
}

void Unit::reboot(const QString& user)
{
    note(logged::kShutDown, user);
    m_bootEnd = Clock::now() + m_profile.bootTime;
    disconnectAll();
}

void Unit::install(const QString& version, const QString& user)
{
    m_version = version;
    note(logged::kUpgrade, user, version);
    saveState();
    reboot(user);
}

double Unit::clock() const
{
    return systemTime() + m_clockOffset;
}

void Unit::setClock(std::time_t time, const QString& user)
{
    m_clockOffset = static_cast<double>(time) - std::floor(systemTime());
    note(logged::kTimeSet, user, QDateTime::fromSecsSinceEpoch(time).toString("yyyy-MM-dd HH:mm:ss"));
    saveState();
}

void Unit::note(LogEvent event, const QString& user, const QString& detail)
{
    m_log.add({now(), event.type, event.subType, user, detail});
}

Shot Unit::recordedShot(int channel)
{
    const Overlay overlay = configuration().overlay(channel);
    Shot shot;
    shot.viewpoint = configuration().viewpoint(channel);
    shot.name = overlay.showsName ? configuration().channelName(channel) : QString();
    shot.showsTime = overlay.showsTime;
    return shot;
}

Shot Unit::liveShot(int channel)
{
    Shot shot = recordedShot(channel);
    shot.time = clock();
    shot.pose = m_channels[channel].head.pose(Clock::now());
    const auto& alarms = m_profile.conditions.alarms;
    if (alarms.count({AlarmKind::VideoLoss, channel}) != 0 || !configuration().hasSource(channel))
        shot.signal = Shot::Signal::Lost;
    else if (alarms.count({AlarmKind::Blind, channel}) != 0)
        shot.signal = Shot::Signal::Covered;
    return shot;
}

Archive Unit::archive(int channel)
{
    const std::time_t present = now();
    const QDate firstDay = QDateTime::fromSecsSinceEpoch(present).date().addDays(-m_profile.recordDays);
    const bool records = m_profile.recordDays > 0 && configuration().hasStorage() && configuration().hasSource(channel);
    const std::time_t oldest =
        records ? std::max<std::time_t>(m_erasedAt, firstDay.startOfDay().toSecsSinceEpoch()) : present;
    const Encoding& format = m_profile.recorded;
    const int kilobytes = (format.hasAudio ? 8 : 0) + 1 + format.width * format.height * format.frameRate / 32'000;
    return {channel, qHash(m_profile.identity.serial) + static_cast<unsigned>(channel), {oldest, present}, kilobytes};
}

void Unit::eraseRecordings()
{
    m_erasedAt = now();
    saveState();
}

QByteArray Unit::readFile(const QString& suffix)
{
    return m_folder.read(m_profile.identity.serial + suffix);
}

void Unit::writeFile(const QString& suffix, const QByteArray& content)
{
    m_folder.replace(m_profile.identity.serial + suffix, content);
}

void Unit::saveState()
{
    QJsonObject channels;
    for (const auto& [number, channel] : m_channels) {
        channels[QString::number(number)] = QJsonObject{{"head", channel.head.save()}};
    }
    const QJsonObject state{
        {"origin", originOf(m_profile)},
        {"network", QJsonArray{m_network.address, m_network.mask, m_network.gateway, m_network.port}},
        {"version", m_version},
        {"clockOffset", m_clockOffset},
        {"erasedAt", qint64{m_erasedAt}},
        {"channels", channels},
    };
    writeFile(".json", QJsonDocument(state).toJson(QJsonDocument::Compact));
}

void Unit::restoreState()
{
    const QJsonObject state = QJsonDocument::fromJson(readFile(".json")).object();
    if (state["origin"] == originOf(m_profile)) {
        const QJsonValue network = state["network"];
        m_network = {network[0].toString(), network[1].toString(), network[2].toString(), network[3].toInt()};
        m_version = state["version"].toString();
    }
    m_clockOffset = secondsIn(state["clockOffset"]);
    m_erasedAt = static_cast<std::time_t>(secondsIn(state["erasedAt"]));
    const QJsonObject channels = state["channels"].toObject();
    for (const QString& number : channels.keys()) {
        Channel& channel = m_channels[number.toInt()];
        channel.head.restore(channels[number]["head"].toObject());
    }
}

std::set<AlarmSource> Unit::detectAlarms()
{
    std::set<AlarmSource> detected;
    for (const AlarmSource& source : m_profile.conditions.alarms) {
        const int sources =
            source.first == AlarmKind::Input ? m_profile.identity.alarmInputs : identity().channelCount();
        if (source.second < sources && configuration().detects(source))
            detected.insert(source);
    }
    return detected;
}

void Unit::tick()
{
    if (m_bootEnd && Clock::now() >= *m_bootEnd) {
        m_bootEnd.reset();
        m_configuration.reset();
        note(logged::kReboot, kSystem);
        if (const auto saved = configuration().savedAddress(); saved && !setNetwork(*saved, kSystem))
            configuration().followAddress();
    }
    if (!isReachable())
        return;

    const std::set<AlarmSource> before = std::exchange(m_alarms, detectAlarms());
    reportChanges(before, m_alarms, [this](AlarmSource source, bool active) {
        note(logged::alarm(source.first, active), kSystem, QString::number(source.second + 1));
    });
    for (const auto& session : m_sessions) {
        reportChanges(std::exchange(session->reportedAlarms, m_alarms), m_alarms, [&](AlarmSource source, bool active) {
            session->listener->onAlarm({source.first, source.second, active, now()});
        });
    }
}

} // namespace halden::sim
