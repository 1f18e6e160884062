/*
 * Works out what each digital channel of a device shows: a camera of its own, a channel of another
 * unit on the same simulated network, or a state that says why there is no picture. resolve()
 * decides this from the channel's entry, and status() puts the outcome into the record for the
 * client. search() lists the devices that could be chosen, and readdress() gives another unit a
 * new address after logging in to it. Nothing is remembered between calls: the answers come from
 * the settings, the unit's clock and the network as they are at that moment.
 */
#include "Sources.h"

#include "Conversions.h"
#include "devices/simulated/Lan.h"

namespace halden::sim::sources {

namespace {

// Port and address together mark a device's own cameras. factorySources() and neighbours() hand
// them out and connectTo() recognises them, so all three have to use the same ones.
constexpr int kOwnPort = 34567;

QString ownAddress(int camera)
{
    // Camera 0 ends in 101, camera 3 in 104.
    return QStringLiteral("192.168.254.%1").arg(camera + 101);
}

QString ownName(const Settings& settings, int camera)
{
    // Digital channels are numbered after the analog ones: with 4 analog channels, camera 2 is
    // channel 6.
    return settings.profile().channelName(settings.analogChannels() + camera);
}

Source ownCamera(const Settings& settings, int camera)
{
    const int channel = settings.analogChannels() + camera;
    // The site file lists offline channels by their number on the whole device, not by their
    // digital index.
    const bool unplugged = settings.profile().conditions.offlineChannels.count(channel) != 0;
    return {unplugged ? "Offline" : kChannelConnected, settings.profile().viewpoint(channel)};
}

Source connectTo(const Settings& settings, const tagHalden_NetDecorderConfigV3& wanted)
{
    const QString host = stringOf(wanted.Address);
    if (wanted.Protocol != SOURCE_PRIVATE)
        return {"NoConnect"};
    for (int camera = 0; camera < settings.digitalChannels(); ++camera) {
        // Own cameras are no units of the network, so they have to be found before the search
        // there. They have a single channel, 0, and ask for no login.
        if (host == ownAddress(camera) && wanted.Port == kOwnPort && wanted.RemoteChannel == 0)
            return ownCamera(settings, camera);
    }

    Unit* other = settings.unit().lan().reach({Vendor::Default, host, wanted.Port, {}, {}});
    if (other == &settings.unit())
        return {"ForbitLocalIP"};
    // The null check has to come first. A channel that the other device does not have looks the
    // same to the client as a device that is not there.
    if (!other || wanted.RemoteChannel < 0 || wanted.RemoteChannel >= other->identity().channelCount())
        return {"NoConnect"};
    // The login is tried last, against the other device's own accounts.
    if (!other->configuration().checkLogin({stringOf(wanted.UserName), stringOf(wanted.Password)}))
        return {"LoginFailed"};
    return {kChannelConnected, other->profile().viewpoint(wanted.RemoteChannel), wanted.RemoteChannel, other};
}

// A channel with several sources shows them in turn.
const tagHalden_NetDecorderConfigV3* wantedSource(const tagHalden_NetDecorderChannelV3& channel, std::time_t now)
{
    // A single link has one source chosen in the entry and needs no clock.
    if (channel.ConnectMode == CONNECT_SINGLE_LINK)
        return records::currentSource(channel);
    std::vector<const tagHalden_NetDecorderConfigV3*> toured;
    for (const tagHalden_NetDecorderConfigV3& source : channel.Configs) {
        if (source.Enable && source.Address[0] != '\0')
            toured.push_back(&source);
    }
    // The turn follows from the clock alone, so callers agree on it without shared state. With 10
    // seconds and 3 sources, time 1234 gives 123 % 3 = 0, the first, and time 1240 gives 124 % 3 =
    // 1, the second. A tour time below 1 counts as 1, to avoid dividing by zero.
    return toured.empty() ? nullptr : toured[now / std::max(channel.TourTime, 1) % toured.size()];
}

std::vector<FoundDevice> neighbours(const Settings& settings)
{
    std::vector<FoundDevice> found;
    for (int camera = 0; camera < settings.digitalChannels(); ++camera) {
        // Unplugged cameras are not found, although their channels still exist.
        if (!ownCamera(settings, camera).isConnected())
            continue;
        FoundDevice& own = found.emplace_back();
        own.name = ownName(settings, camera);
        // The last byte counts from 1 in hexadecimal: camera 0 gets 01, camera 9 gets 0a.
        own.mac = QString::asprintf("06:00:00:00:fe:%02x", camera + 1);
        own.network = {ownAddress(camera), "255.255.255.0", "192.168.254.1", kOwnPort};
    }
    for (const FoundDevice& device : settings.unit().lan().search(AddressFamily::IPv4)) {
        // The device itself is left out of its own list, by serial id.
        if (device.serial != settings.profile().identity.serial)
            found.push_back(device);
    }
    return found;
}

// Serves both list layouts, whose entries share these field names. Entries past the count keep the
// zeros that search() put there.
template <class Entry, std::size_t N>
int fillList(Entry (&list)[N], const std::vector<FoundDevice>& found)
{
    const int count = records::usedCount(static_cast<int>(found.size()), list);
    for (int i = 0; i < count; ++i) {
        setString(list[i].HostName, found[i].name);
        setString(list[i].MAC, found[i].mac);
        setAddresses(list[i], found[i].network);
        list[i].HttpPort = found[i].httpPort;
    }
    return count;
}

QString sizeText(const Encoding& stream)
{
    return QStringLiteral("%1x%2").arg(stream.width).arg(stream.height);
}

// What a camera sends: its pictures at their largest, as the site file gives them unless its encoder now makes them
// larger, and as its encoder has them now.
void setSizes(Unit& camera, int channel, tagHalden_NetDecorderChnStatus& entry)
{
    const Encoding present = camera.configuration().encoding(channel, StreamKind::Main);
    const Encoding& native = camera.profile().main;
    // Compared by area, in 64 bits. A native 1920x1080 with an encoder set to 1280x720 reports the
    // first as its largest and the second as its present size.
    const bool enlarged = qint64(present.width) * present.height > qint64(native.width) * native.height;
    setString(entry.MaxResolution, sizeText(enlarged ? present : native));
    setString(entry.CurResolution, sizeText(present));
}

} // namespace

Source resolve(const Settings& settings, int digitalIndex)
{
    // Null means that the entry is still the factory's, and the channel then shows its own camera
    // without any address being looked up.
    const auto* channel = settings.changed<tagHalden_NetDecorderChannelV3>(DeviceBlock::DigitalChannels, digitalIndex);
    if (!channel)
        return ownCamera(settings, digitalIndex);
    if (!channel->Enable)
        return {"None"};
    const tagHalden_NetDecorderConfigV3* wanted = wantedSource(*channel, settings.unit().now());
    // No source is left when, for example, a tour has no enabled source with an address.
    return wanted ? connectTo(settings, *wanted) : Source{"NoConfig"};
}

void factorySources(const Settings& settings, int digitalIndex, tagHalden_NetDecorderChannelV3& entry)
{
    entry.Enable = true;
    entry.TourTime = 10;
    entry.CurrentConfig = 1;
    tagHalden_NetDecorderConfigV3& source = entry.Configs[0];
    source.Enable = true;
    source.Port = kOwnPort;
    setString(source.Address, ownAddress(digitalIndex));
    setString(source.ConfigName, ownName(settings, digitalIndex));
    records::setText(source.UserName, "admin");
}

void status(const Settings& settings, int digitalIndex, tagHalden_NetDecorderChnStatus& entry)
{
    const Source source = resolve(settings, digitalIndex);
    setString(entry.ChannelName, QString::asprintf("D%02d", digitalIndex + 1));
    records::setText(entry.Status, source.state);
    // Both sizes start as unknown and are replaced only when there is a picture to measure.
    records::setText(entry.MaxResolution, kResolutionUnknown);
    records::setText(entry.CurResolution, kResolutionUnknown);
    // Another unit is asked about its own channel. A camera of this device has no unit, so its
    // encoder settings are read here, under the number that follows the analog channels.
    if (source.device)
        setSizes(*source.device, source.remoteChannel, entry);
    else if (source.isConnected())
        setSizes(settings.unit(), settings.analogChannels() + digitalIndex, entry);
}

Result<std::size_t> search(const Settings& settings, int protocol, char* buffer, std::size_t size)
{
    // The size alone tells which of the two layouts the caller wants, so it has to match one
    // exactly.
    if (size != sizeof(SDK_NetDevList) && size != sizeof(LocalDeviceList))
        return Error::InvalidParam;
    // Only the used entries are filled below; the rest must not carry what was in the buffer
    // before.
    std::memset(buffer, 0, size);

    // No simulated device speaks ONVIF.
    const std::vector<FoundDevice> found = protocol == SEARCH_ONVIF ? std::vector<FoundDevice>() : neighbours(settings);
    if (size == sizeof(LocalDeviceList)) {
        fillList(*reinterpret_cast<LocalDeviceList*>(buffer), found);
    } else {
        auto* list = reinterpret_cast<SDK_NetDevList*>(buffer);
        // Only this layout has a count.
        list->Count = fillList(list->Devices, found);
    }
    return size;
}

namespace {

// The device that a digital channel is connected to, when it is one of the site's.
Unit* deviceBehind(const Settings& settings, int digitalIndex)
{
    // The index may come from a client's request and is checked before it is used as a key.
    if (digitalIndex < 0 || digitalIndex >= settings.digitalChannels())
        return nullptr;
    // An unchanged entry gives no device, since an own camera is not a unit whose address could be
    // set.
    const auto* channel = settings.changed<tagHalden_NetDecorderChannelV3>(DeviceBlock::DigitalChannels, digitalIndex);
    const tagHalden_NetDecorderConfigV3* source = channel ? wantedSource(*channel, settings.unit().now()) : nullptr;
    if (!source || source->Protocol != SOURCE_PRIVATE)
        return nullptr;
    Unit* unit = settings.unit().lan().reach({Vendor::Default, stringOf(source->Address), source->Port, {}, {}});
    return unit == &settings.unit() ? nullptr : unit;
}

} // namespace

// A request names its device by its MAC address, or else by the address or serial id that the device has now (in
// place of the name); one that names neither is for the device that the channel shows.
Status readdress(const Settings& settings, const SDK_IPSetCfg& request)
{
    // Gives the first match among the reachable units other than this one, or null.
    const auto neighbour = [&](auto&& matches) -> Unit* {
        for (Unit* unit : settings.unit().lan().units()) {
            if (unit != &settings.unit() && unit->isReachable() && matches(*unit))
                return unit;
        }
        return nullptr;
    };
    Unit* device = nullptr;
    const QString mac = stringOf(request.NetCommon.MAC);
    const QString named = stringOf(request.NetCommon.HostName);
    // A MAC address decides alone: if no neighbour has it, the name and the channel are not tried.
    if (!mac.isEmpty()) {
        device = neighbour([&](const Unit& unit) { return unit.profile().identity.mac == mac; });
    } else if (const QHostAddress address(named); address.protocol() == QAbstractSocket::IPv4Protocol) {
        // Compared in the form that QHostAddress writes. An address that nobody has ends the
        // search as well.
        device = neighbour([&](const Unit& unit) { return unit.network().address == address.toString(); });
    } else {
        // An empty name must not match a unit whose serial id is empty.
        device =
            neighbour([&](const Unit& unit) { return !named.isEmpty() && unit.profile().identity.serial == named; });
        // Also reached with a plain host name, which is no neighbour's serial id.
        if (!device)
            device = deviceBehind(settings, request.Channel);
    }
    if (!device)
        return Error::NoSuchDevice;

    Credentials credentials{stringOf(request.UserName), stringOf(request.Password)};
    // Has to be decoded before the login, which compares the plain password.
    if (request.PasswordType == IPSET_PASSWORD_BASE64)
        credentials.password = QByteArray::fromBase64(credentials.password.toLatin1());
    Configuration& theirs = device->configuration();
    // Login and right are those of the device to be changed, not of the one that passes the
    // request on.
    if (const Status login = theirs.checkLogin(credentials); !login)
        return login;
    if (!theirs.permits(credentials.user, Right::Network, -1))
        return Error::NoRight;
    return device->setNetwork(addressesOf(request.NetCommon), credentials.user);
}

} // namespace halden::sim::sources
