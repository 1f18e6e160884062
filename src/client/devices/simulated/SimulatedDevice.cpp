/*
 * Carries out a client's calls on the unit that the connection is logged in to. Most go through
 * serve(), which sits out the device's delay without the site's lock, then takes the lock, checks
 * the request with admit() and does the work. login() has to come first, since the session it
 * stores is what leads to the unit; without one the calls end as Offline. close() raises m_closed,
 * which cuts the waits short, and then logs out. Streams and record readers get a Link of their
 * own, so they find the unit through the same session.
 */
#include "SimulatedDevice.h"

#include "Streams.h"

#include <QFile>
#include <QRegularExpression>
#include <QVersionNumber>

namespace halden::sim {

namespace {

// "V4.02.R11" counts as 4.2.11.
QVersionNumber numbered(QString version)
{
    // Without digits the number is null, which fits() takes for a bad format.
    return QVersionNumber::fromString(version.remove(QRegularExpression("[^0-9.]")));
}

} // namespace

// What an upgrade installs: read from the head of a file, or put together from the online version
// without a model.
struct SimulatedDevice::Firmware {
    QString version;
    QString model; // empty for any

    static Firmware parse(const QString& text)
    {
        const auto value = [&](const QString& key) {
            // The value is one word of up to 31 characters, alone on its line; a longer version
            // does not match at all and counts as missing. The \s* before the end also takes the
            // carriage return of a Windows line.
            const QRegularExpression line('^' + key + R"(\s*=\s*(\S{1,31})\s*$)", QRegularExpression::MultilineOption);
            return line.match(text).captured(1);
        };
        return text.startsWith("[firmware]") ? Firmware{value("version"), value("model")} : Firmware{};
    }

    Status fits(const Unit& unit) const
    {
        if (numbered(version).isNull())
            return Error::FirmwareFormat;
        if (!model.isEmpty() && model != unit.profile().identity.model)
            return Error::FirmwareHardware;
        // The same version may be installed again, but 4.2.10 over 4.2.11 is refused.
        return numbered(version) < numbered(unit.version()) ? Error::FirmwareVersion : Status();
    }
};

SimulatedDevice::SimulatedDevice(Site& site, DeviceAddress address, DeviceListener& listener)
    : m_site(site)
    , m_address(std::move(address))
    , m_listener(listener)
{
}

SimulatedDevice::~SimulatedDevice()
{
    SimulatedDevice::close();
}

Link SimulatedDevice::link() const
{
    // The pointer is copied under the lock, since login() may be setting it in another thread. The
    // copy keeps the session object alive for as long as the Link is held.
    return m_site.withLan([this](Lan&) { return Link{&m_site, m_session}; });
}

// The channel is checked before anything uses it as an index: with 4 channels, 0 to 3 pass. A
// request without a channel asks for its right with -1. A failure set in the site file comes last,
// so it does not hide a wrong channel or a missing right.
Status SimulatedDevice::admit(Unit& unit, const Request& request) const
{
    if (request.channel && (*request.channel < 0 || *request.channel >= unit.identity().channelCount()))
        return Error::InvalidParam;
    if (request.right && !unit.configuration().permits(user(), *request.right, request.channel.value_or(-1)))
        return Error::NoRight;
    return unit.forcedResult(request.operation);
}

// Sits out the device's delay; false when the connection is closed meanwhile.
bool SimulatedDevice::awaitAnswer() const
{
    // Before login there is no session, so the delay is that of the unit at the address, or none
    // when nothing answers there. Only the lookup holds the lock; sleeping under it would hold up
    // the whole site.
    const auto delay = m_site.withLan([this](Lan& lan) {
        const Unit* unit = m_session && m_session->unit ? m_session->unit : lan.reach(m_address);
        return unit ? unit->profile().conditions.delay : std::chrono::milliseconds();
    });
    return m_closed.sleepFor(delay);
}

template <typename Work>
auto SimulatedDevice::serveAtOnce(const Request& request, const Work& work) const
{
    // The return type is spelled out so that an error from admit() and the answer of the work
    // become the same type.
    return link().withUnit([&](Unit& unit) -> std::invoke_result_t<Work, Unit&> {
        if (const Status admitted = admit(unit, request); !admitted)
            return admitted.error();
        return work(unit);
    });
}

// An answer on its way when the device goes away never comes: the client, told that the connection is lost, closes
// it, and the request ends as one whose device is offline.
template <typename Work>
auto SimulatedDevice::serve(const Request& request, const Work& work) const
{
    using Answer = std::invoke_result_t<Work, Unit&>;
    if (awaitAnswer())
        return serveAtOnce(request, work);
    return m_site.withLan(
        [this](Lan&) { return Answer(m_session && m_session->dropped ? Error::Offline : Error::Cancelled); });
}

Result<DeviceIdentity> SimulatedDevice::login()
{
    // The result can be ignored, because m_closed is looked at again under the lock.
    awaitAnswer();
    return m_site.withLan([this](Lan& lan) -> Result<DeviceIdentity> {
        // close() raises the signal before it takes the lock. So either this sees it, or close()
        // comes later and finds the new session to log out; no session is left behind.
        if (m_closed.raised())
            return Error::Cancelled;
        // Logging in again during a live session gives the same identity and opens no second
        // session.
        if (m_session && m_session->unit)
            return m_session->unit->identity();
        Unit* unit = lan.reach(m_address);
        if (!unit)
            return m_address.host.isEmpty() ? Error::Offline : Error::ConnectFailed;
        const Status forced = unit->forcedResult("login");
        const auto session = forced ? unit->login(m_address.credentials, m_listener) : forced.error();
        if (!session)
            return session.error();
        m_session = *session;
        return unit->identity();
    });
}

void SimulatedDevice::close()
{
    // This class never clears the signal, so login() gives Cancelled from here on.
    m_closed.raise();
    m_site.withLan([this](Lan&) {
        if (m_session && m_session->unit)
            m_session->unit->logout(*m_session);
    });
}

Result<std::vector<ChannelInfo>> SimulatedDevice::channels()
{
    return serve({"channels"}, [](Unit& unit) -> Result<std::vector<ChannelInfo>> {
        std::vector<ChannelInfo> all(unit.identity().channelCount());
        for (int channel = 0; channel < static_cast<int>(all.size()); ++channel)
            all[channel] = {unit.configuration().channelName(channel), unit.configuration().hasSource(channel)};
        return all;
    });
}

Result<std::unique_ptr<Stream>> SimulatedDevice::openLive(int channel, StreamKind kind, FrameSink& sink)
{
    // Opening a picture does not wait for the delay. The lock is free again before startLive()
    // runs, so the session may end in between; the Link finds that out when it is next used.
    const Status status = serveAtOnce({"live", Right::Monitor, channel}, [channel](Unit& unit) {
        return unit.configuration().hasSource(channel) ? Status() : Error::Offline;
    });
    if (!status)
        return status.error();
    return startLive(link(), channel, kind, sink);
}

Result<std::unique_ptr<Talk>> SimulatedDevice::openTalk(FrameSink& sink)
{
    if (const Status status = serve({"talk", Right::Talk}, [](Unit&) { return Status(); }); !status)
        return status.error();
    return startTalk(link(), sink);
}

// The time is taken under the lock, so commands to one head reach it in the order of their times
// and its pose never runs backwards. The state is saved whether the command succeeds or not.
template <typename Work>
Status SimulatedDevice::steer(int channel, const Work& work) const
{
    return serve({"ptz", Right::Ptz, channel}, [&](Unit& unit) -> Status {
        if (!unit.profile().hasPtz)
            return Error::NotSupported;
        const Status status = work(unit.channel(channel).head, std::chrono::steady_clock::now());
        unit.saveState();
        return status;
    });
}

Status SimulatedDevice::movePtz(int channel, PtzMove move)
{
    return steer(channel, [&](PtzHead& head, PtzHead::Time now) { return head.move(move, now); });
}

Status SimulatedDevice::controlPreset(int channel, PresetAction action, int preset)
{
    return steer(channel, [&](PtzHead& head, PtzHead::Time now) { return head.controlPreset(action, preset, now); });
}

Status SimulatedDevice::controlCruise(int channel, CruiseCommand command)
{
    return steer(channel, [&](PtzHead& head, PtzHead::Time now) { return head.controlCruise(command, now); });
}

Result<std::vector<RecordFile>> SimulatedDevice::findRecords(int channel, TimeSpan span, RecordType type)
{
    // The archive is carried out of the lock and searched afterwards, so a long search does not
    // hold up the other devices.
    const auto archive = serve({"search", Right::Playback, channel}, [&](Unit& unit) {
        unit.note(logged::kFileSearch, user(), QString::number(channel + 1));
        return Result<Archive>(unit.archive(channel));
    });
    if (!archive)
        return archive.error();
    return archive->find(span, type);
}

Result<std::unique_ptr<RecordReader>> SimulatedDevice::openRecords(int channel, TimeSpan span, RecordType type)
{
    // Taken before serve(), because link() locks the site itself and the mutex is not recursive:
    // calling it within the work would deadlock.
    const Link way = link();
    return serve({"playback", Right::Playback, channel}, [&](Unit& unit) -> Result<std::unique_ptr<RecordReader>> {
        const std::vector<RecordFile> files = unit.archive(channel).find(span, type);
        // files.front() below also relies on this.
        if (files.empty())
            return Error::InvalidParam;
        unit.note(logged::kFileAccess, user(), files.front().name);
        std::vector<TimeSpan> spans(files.size());
        // Cuts each file to the span asked for: a file from 10:00 to 11:00 and a request from
        // 10:30 to 12:00 give 10:30 to 11:00.
        std::transform(files.begin(), files.end(), spans.begin(), [&](const RecordFile& file) {
            return TimeSpan{std::max(file.span.begin, span.begin), std::min(file.span.end, span.end)};
        });
        return readRecorded(way, unit.recordedShot(channel), unit.profile().recorded, std::move(spans));
    });
}

Result<std::vector<LogEntry>> SimulatedDevice::readLog(LogType type, TimeSpan span)
{
    return serve({"log", Right::Log},
                 [&](Unit& unit) { return Result<std::vector<LogEntry>>(unit.log().read(type, span)); });
}

Status SimulatedDevice::reboot()
{
    return serve({"reboot", Right::Reboot}, [this](Unit& unit) {
        unit.reboot(user());
        return Status();
    });
}

Status SimulatedDevice::setTime(std::time_t now)
{
    return serve({"time", Right::SetTime}, [&](Unit& unit) {
        unit.setClock(now, user());
        return Status();
    });
}

// A step of an upgrade takes a quarter of the time of a boot.
Status SimulatedDevice::transfer(UpgradeStep step, const UpgradeProgress& progress) const
{
    using Pause = Result<std::chrono::milliseconds>;
    for (int percent = 0; percent <= 100; percent += 10) {
        // With a boot of 4000 ms each of the 11 rounds waits 100 ms. The link is taken anew each
        // time, so a session lost on the way ends the step with Offline.
        const Pause pause = link().withUnit([](Unit& unit) { return Pause(unit.profile().bootTime / 40); });
        if (!pause || !m_closed.sleepFor(*pause))
            return pause ? Error::Cancelled : pause.error();
        // Called without the lock, so the listener may use the device.
        progress(step, percent);
    }
    return {};
}

// The firmware is checked before any progress is shown, and the request is admitted again before
// installing, since rights, failures or the session may have changed during the transfer.
Status SimulatedDevice::install(const Firmware& firmware, const UpgradeProgress& progress) const
{
    const Request request{"install", Right::Upgrade};
    Status status = serveAtOnce(request, [&](Unit& unit) { return firmware.fits(unit); });
    if (status)
        status = transfer(UpgradeStep::Installing, progress);
    if (!status)
        return status;
    return serveAtOnce(request, [&](Unit& unit) {
        unit.install(firmware.version, user());
        return Status();
    });
}

Status SimulatedDevice::upgrade(const QString& firmwareFile, const UpgradeProgress& progress)
{
    // Admission comes before the file is opened, so a user without the right gets NoRight even
    // when the file is missing.
    if (const Status admitted = serve({"upgrade", Right::Upgrade}, [](Unit&) { return Status(); }); !admitted)
        return admitted;
    QFile file(firmwareFile);
    if (!file.open(QIODevice::ReadOnly))
        return Error::OpenFileFailed;
    progress(UpgradeStep::Starting, 0);
    const Status sent = transfer(UpgradeStep::Sending, progress);
    // Only the first 1024 bytes are read, so the version and model must stand within them. A file
    // of the wrong format is refused after it has been sent.
    return sent ? install(Firmware::parse(file.read(1024)), progress) : sent;
}

Status SimulatedDevice::upgradeOnline(const UpgradeProgress& progress)
{
    const auto version = serve({"upgrade", Right::Upgrade}, [](Unit& unit) -> Result<QString> {
        // Unlike an upgrade from a file, this one needs a newer version. An empty online version
        // gives a null number, which is not newer, so it is refused too.
        if (numbered(unit.profile().onlineVersion) <= numbered(unit.version()))
            return Error::FirmwareVersion;
        return unit.profile().onlineVersion;
    });
    if (!version)
        return version.error();
    progress(UpgradeStep::Starting, 0);
    const Status fetched = transfer(UpgradeStep::Downloading, progress);
    return fetched ? install({*version, {}}, progress) : fetched;
}

Result<std::size_t> SimulatedDevice::readBlock(BlockAddress address, char* buffer, std::size_t size)
{
    return serve({"get"}, [&](Unit& unit) {
        // A failure can be set for all reads as "get", which admit() looks up, or for one block:
        // id 1042 is looked up as "get1042". The request names no right; the configuration is
        // given the user instead.
        const Status forced = unit.forcedResult("get" + QString::number(address.id));
        return forced ? unit.configuration().readBlock(user(), address, buffer, size) : forced.error();
    });
}

Status SimulatedDevice::writeBlock(BlockAddress address, const char* data, std::size_t size)
{
    return serve({"set"}, [&](Unit& unit) {
        const Status forced = unit.forcedResult("set" + QString::number(address.id));
        return forced ? unit.configuration().writeBlock(user(), address, data, size) : forced;
    });
}

} // namespace halden::sim
