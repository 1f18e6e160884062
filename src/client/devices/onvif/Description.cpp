#include "Description.h"

#include <QUrl>

namespace halden::onvif {

namespace {

constexpr std::size_t kMostChannels = 64;

// The parts of a profile, which the two versions of the media service name differently.
struct ProfileParts {
    Node source;
    Node encoder;
    Node ptz;

    explicit ProfileParts(const Node& profile)
    {
        const Node second = profile["Configurations"];
        source = second.exists() ? second["VideoSource"] : profile["VideoSourceConfiguration"];
        encoder = second.exists() ? second["VideoEncoder"] : profile["VideoEncoderConfiguration"];
        ptz = second.exists() ? second["PTZ"] : profile["PTZConfiguration"];
    }
};

// The player takes no other sizes. A profile that does not tell its size is given a try.
bool isPlayable(int width, int height)
{
    return (width == 0 && height == 0) || (width >= 160 && width <= 4096 && height >= 120 && height <= 3000);
}

std::vector<Channel>::iterator channelOfSource(std::vector<Channel>& channels, const QString& source)
{
    return std::find_if(channels.begin(), channels.end(), [&](const Channel& c) { return c.sourceToken == source; });
}

void addProfile(std::vector<Channel>& channels, const Node& node)
{
    const ProfileParts parts(node);
    const QString encoding = parts.encoder["Encoding"].text();
    const int width = parts.encoder["Resolution"]["Width"].number();
    const int height = parts.encoder["Resolution"]["Height"].number();
    if ((encoding != "H264" && encoding != "H265") || !isPlayable(width, height))
        return;
    const double frameRate = std::clamp(parts.encoder["RateControl"]["FrameRateLimit"].text().toDouble(), 0.0, 1000.0);
    const MediaProfile profile{node.attribute("token"), width * height, qRound(frameRate)};

    const QString source = parts.source["SourceToken"].text();
    auto channel = channelOfSource(channels, source);
    if (channel == channels.end()) {
        if (channels.size() == kMostChannels)
            return;
        channel = channels.insert(channels.end(), {source, {}, profile, profile, {}});
    }
    if (profile.pixels > channel->main.pixels)
        channel->main = profile;
    if (profile.pixels < channel->extra.pixels)
        channel->extra = profile;
    if (parts.ptz.exists() && channel->ptzProfile.isEmpty())
        channel->ptzProfile = profile.token;
}

Result<std::vector<Channel>> fetchChannels(SoapClient& soap, const Service& media, const Patience& patience)
{
    Request request{media, "GetProfiles"};
    if (media.nameSpace == ns::kMedia2)
        request.parameters.emplace_back("Type", "All");
    const Result<Node> reply = soap.call(request, patience);
    if (!reply)
        return reply.error();
    std::vector<Channel> channels;
    bool hasEncoder = false;
    for (const Node& profile : reply->all("Profiles")) {
        hasEncoder = hasEncoder || ProfileParts(profile).encoder.exists();
        addProfile(channels, profile);
    }
    // A camera that is starting up answers before it has its encoders, and is worth another try.
    if (channels.empty())
        return hasEncoder ? Error::NotSupported : Error::Failed;
    // Events may name a channel by the configuration of any profile of its source, played or not.
    for (const Node& profile : reply->all("Profiles")) {
        const ProfileParts parts(profile);
        const QString token = parts.source.attribute("token");
        const auto channel = channelOfSource(channels, parts.source["SourceToken"].text());
        if (channel != channels.end() && !token.isEmpty() && !channel->configurationTokens.contains(token))
            channel->configurationTokens.append(token);
    }
    return channels;
}

// The entry of a service in the camera's list of its services; one that does not exist when it is not listed.
Node listedService(const Result<Node>& services, const QString& nameSpace)
{
    for (const Node& service : services ? services->all("Service") : std::vector<Node>()) {
        if (service["Namespace"].text() == nameSpace)
            return service;
    }
    return {};
}

Result<Service> findMedia2(const SoapClient& soap, const Result<Node>& services)
{
    if (!services)
        return services.error();
    const Node listed = listedService(services, ns::kMedia2);
    return listed.exists() ? soap.locate(ns::kMedia2, listed["XAddr"].text()) : Result<Service>(Error::NotSupported);
}

// The capabilities tell of the device IO service among their extensions, which a camera may leave out that lists it
// among its services.
Service findDeviceIo(const SoapClient& soap, const Node& capabilities, const Result<Node>& services)
{
    const Service extension = soap.locate(ns::kDeviceIo, capabilities["Extension"]["DeviceIO"]["XAddr"].text());
    return extension ? extension : soap.locate(ns::kDeviceIo, listedService(services, ns::kDeviceIo)["XAddr"].text());
}

// The first version of the media service cannot describe H.265, and may leave such profiles out.
Status fetchMedia(Description& description, SoapClient& soap, const Service& firstVersion, const Result<Node>& services,
                  const Patience& patience)
{
    const auto fetchFrom = [&](const Service& media) {
        Result<std::vector<Channel>> channels = fetchChannels(soap, media, patience);
        if (channels) {
            description.media = media;
            description.channels = std::move(*channels);
        }
        return channels.status();
    };
    const Result<Service> secondVersion = findMedia2(soap, services);
    const Status second = secondVersion ? fetchFrom(*secondVersion) : secondVersion.status();
    if (second || (secondVersion && second.error() == Error::WrongPassword))
        return second;
    const Status first = fetchFrom(firstVersion);
    // NotSupported is final, so it must not stand for a service that only failed to answer.
    return first.error() == Error::NotSupported && (secondVersion || isUnanswered(second.error())) ? second : first;
}

// The tokens of the camera's digital inputs, in its own order; none from a camera that cannot list them.
QStringList fetchInputs(SoapClient& soap, const Service& deviceIo, const Patience& patience)
{
    QStringList tokens;
    if (const Result<Node> reply = soap.call({deviceIo, "GetDigitalInputs"}, patience)) {
        for (const Node& input : reply->all("DigitalInputs"))
            tokens.append(input.attribute("token"));
    }
    return tokens;
}

} // namespace

Result<Description> Description::fetch(SoapClient& soap, const Patience& patience)
{
    const Result<Node> information = soap.call({soap.deviceService(), "GetDeviceInformation"}, patience);
    const Result<Node> reply =
        information ? soap.call({soap.deviceService(), "GetCapabilities", {{"Category", "All"}}}, patience)
                    : information;
    if (!reply)
        return reply.error();

    const Node capabilities = (*reply)["Capabilities"];
    if (const QUrl own(capabilities["Device"]["XAddr"].text().section(' ', 0, 0)); own.scheme() == "http")
        soap.setAdvertisedPort(webPort(own));
    Description description;
    description.ptz = soap.locate(ns::kPtz, capabilities["PTZ"]["XAddr"].text());
    description.imaging = soap.locate(ns::kImaging, capabilities["Imaging"]["XAddr"].text());
    description.events = soap.locate(ns::kEvents, capabilities["Events"]["XAddr"].text());

    const Service media = soap.locate(ns::kMedia, capabilities["Media"]["XAddr"].text());
    const Result<Node> services =
        soap.call({soap.deviceService(), "GetServices", {{"IncludeCapability", "false"}}}, patience);
    if (const Status fetched = fetchMedia(description, soap, media, services, patience); !fetched)
        return fetched.error();

    DeviceIdentity& identity = description.identity;
    identity.deviceClass = description.channels.size() == 1 ? DeviceClass::Camera : DeviceClass::Dvr;
    identity.analogChannels = static_cast<int>(description.channels.size());
    identity.alarmInputs = std::clamp(capabilities["Device"]["IO"]["InputConnectors"].number(), 0, kMostInputs);
    identity.alarmOutputs = std::clamp(capabilities["Device"]["IO"]["RelayOutputs"].number(), 0, 64);
    identity.serial = (*information)["SerialNumber"].text();
    identity.model = ((*information)["Manufacturer"].text() + ' ' + (*information)["Model"].text()).trimmed();
    identity.version = (*information)["FirmwareVersion"].text();
    if (const Result<Node> interfaces = soap.call({soap.deviceService(), "GetNetworkInterfaces"}, patience))
        identity.mac = (*interfaces)["NetworkInterfaces"]["Info"]["HwAddress"].text().replace('-', ':');
    description.inputs = fetchInputs(soap, findDeviceIo(soap, capabilities, services), patience);
    return description;
}

} // namespace halden::onvif
