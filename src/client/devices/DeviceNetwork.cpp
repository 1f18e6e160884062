#include "DeviceNetwork.h"

#include "onvif/Discovery.h"
#include "onvif/OnvifDevice.h"
#include "simulated/SimulatedDevice.h"

#include <QSet>
#include <QThread>

extern "C" {
#include <libavutil/mem.h>
}

#include <mutex>

namespace halden {

namespace {

// libavformat believes a camera: it allocates a reply's body at the length that the reply gives, and gathers a
// picture of a codec that we do not play until the camera marks its end. So no single buffer of FFmpeg's, in the
// whole process, may be larger than this. It is far above the largest that is needed, and the player shares it:
// a picture plane at the decoders' largest size, 8192 x 4352, is 36 MB, and a frame at the framing's largest 16 MB.
constexpr std::size_t kLargestMediaBuffer = std::size_t{128} << 20;

void boundMediaBuffers()
{
    static std::once_flag once;
    std::call_once(once, [] { av_max_alloc(kLargestMediaBuffer); });
}

} // namespace

DeviceNetwork::Options DeviceNetwork::Options::fromEnvironment(const QString& stateFolder)
{
    return {qEnvironmentVariable("TALVO_SITE"), stateFolder,
            qEnvironmentVariable("TALVO_DISCOVERY").remove(' ').split(',', Qt::SkipEmptyParts)};
}

onvif::Timeouts DeviceNetwork::onvifTimeoutsFromEnvironment()
{
    const double factor = qEnvironmentVariable("TALVO_ONVIF_TIMEOUT_SCALE").toDouble();
    return factor > 0 && factor <= 1 ? onvif::Timeouts().scaled(factor) : onvif::Timeouts();
}

DeviceNetwork::DeviceNetwork(Options options, const onvif::Timeouts& onvifTimeouts)
    : m_options(std::move(options))
    , m_onvifTimeouts(onvifTimeouts)
    , m_site(std::make_unique<sim::Site>(m_options.siteFile, m_options.stateFolder))
{
    boundMediaBuffers();
}

DeviceNetwork::~DeviceNetwork() = default;

std::unique_ptr<Device> DeviceNetwork::connect(const DeviceAddress& address, DeviceListener& listener)
{
    switch (address.vendor) {
    case Vendor::Default:
    case Vendor::Private:
    case Vendor::Norvane:
        return std::make_unique<sim::SimulatedDevice>(*m_site, address, listener);
    case Vendor::Onvif:
        return std::make_unique<onvif::OnvifDevice>(address, listener, m_onvifTimeouts);
    }
    return nullptr;
}

std::vector<FoundDevice> DeviceNetwork::search(AddressFamily family, std::chrono::milliseconds timeout)
{
    constexpr std::chrono::milliseconds kTimeToFinish{100};
    const auto cancelled = [this, caller = QThread::currentThread()] {
        return m_closed || caller->isInterruptionRequested();
    };
    const std::vector<FoundDevice> cameras =
        onvif::discover(family, m_options.discoveryInterfaces, {cancelled, timeout - kTimeToFinish});
    std::vector<FoundDevice> answers = m_site->withLan([family](sim::Lan& lan) { return lan.search(family); });
    answers.insert(answers.end(), cameras.begin(), cameras.end());

    QSet<QString> addresses;
    QSet<QString> serials;
    std::vector<FoundDevice> found;
    for (FoundDevice& device : answers) {
        if (addresses.contains(device.network.address) || serials.contains(device.serial))
            continue;
        addresses.insert(device.network.address);
        serials.insert(device.serial);
        found.push_back(std::move(device));
    }
    return found;
}

Status DeviceNetwork::changeAddress(const QString& serial, const Credentials& credentials,
                                    const NetworkSettings& settings)
{
    return m_site->withLan([&](sim::Lan& lan) -> Status {
        sim::Unit* unit = lan.reachSerial(serial);
        if (!unit)
            return Error::NoSuchDevice;
        if (const Status allowed = unit->configuration().checkLogin(credentials); !allowed)
            return allowed;
        if (!unit->configuration().permits(credentials.user, sim::Right::Network, -1))
            return Error::NoRight;
        const Status forced = unit->forcedResult("address");
        return forced ? unit->setNetwork(settings, credentials.user) : forced;
    });
}

Result<NetworkSettings> DeviceNetwork::suggestAddress(const QString& serial)
{
    return m_site->withLan([&](sim::Lan& lan) {
        const sim::Unit* unit = lan.reachSerial(serial);
        return unit ? lan.freeAddressNear(unit->network()) : Error::NoSuchDevice;
    });
}

std::vector<StarterDevice> DeviceNetwork::starterDevices() const
{
    return m_site->withLan([](sim::Lan& lan) {
        std::vector<StarterDevice> starters;
        for (const sim::Unit* unit : lan.units()) {
            const sim::Profile& profile = unit->profile();
            if (profile.stored)
                starters.push_back({profile.name,
                                    {Vendor::Private, unit->network().address, unit->network().port,
                                     profile.identity.serial, profile.administrator}});
        }
        return starters;
    });
}

void DeviceNetwork::close()
{
    m_closed = true;
}

} // namespace halden
