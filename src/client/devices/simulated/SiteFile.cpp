/*
 * Turns the site file into a list of device profiles. readSections() groups the keys,
 * readProfile() takes one section's values out of a Section to build a pattern, and instantiate()
 * makes from it as many devices as the section's count asks for, each with an address and serial
 * of its own. Bad values are logged and mostly replaced by defaults, so one mistake does not lose
 * the whole site. Keys left over after reading are logged as unknown, which is why every key must
 * be taken before rejectTheRest().
 */
#include "SiteFile.h"

#include "scene/Campus.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

namespace halden::sim {

namespace {

constexpr int kMostChannels = 64;
constexpr int kMostDevices = 100'000; // in all the sections together

// The defaults that a kind of device gives a section; keys in the section override them.
struct Kind {
    const char* key;
    DeviceClass deviceClass;
    const char* model;
    int analog;
    int digital;
    int alarmInputs;
    int alarmOutputs;
    const char* disks;
};

// The first row also serves sections with no kind or an unknown one.
constexpr Kind kKinds[] = {
    {"camera", DeviceClass::Camera, "SIM-CAM", 1, 0, 1, 1, "64"},
    {"hybrid", DeviceClass::Dvr, "SIM-HVR", 4, 4, 4, 2, "2000"},
    {"dvr", DeviceClass::Dvr, "SIM-DVR", 4, 0, 4, 1, "1000"},
    {"nvr", DeviceClass::Nvr, "SIM-NVR", 0, 8, 4, 1, "4000"},
    {"decoder", DeviceClass::Decoder, "SIM-DEC", 0, 16, 0, 0, "0"},
};

const QMap<QString, AlarmKind> kAlarmKinds = {{"loss", AlarmKind::VideoLoss},
                                              {"input", AlarmKind::Input},
                                              {"motion", AlarmKind::Motion},
                                              {"blind", AlarmKind::Blind}};

// The values of one section. Taking them one by one leaves those that nobody knows.
class Section {
public:
    Section(QString name, QVariantMap values)
        : m_name(std::move(name))
        , m_values(std::move(values))
    {
    }

    const QString& name() const { return m_name; }

    // The key is removed as it is read, so a second call for it gives the fallback. An empty value
    // is not a missing one: "disks=" gives no disks, and not those of the kind.
    QStringList list(const char* key, const QString& fallback = {})
    {
        QStringList items = m_values.contains(key) ? m_values.take(key).toStringList() : QStringList(fallback);
        items.removeAll({});
        return items;
    }

    // QSettings splits values at commas, so a name written as Gate,north comes as two items and is
    // joined again as "Gate, north".
    QString text(const char* key, const QString& fallback = {}) { return list(key, fallback).join(", "); }

    bool flag(const char* key, bool fallback)
    {
        // By QVariant's rule an empty text, "0" and "false" are false, and other text is true.
        return m_values.contains(key) ? m_values.take(key).toBool() : fallback;
    }

    // A value out of range is refused and not clamped: port=70000 logs a warning and gives 34567.
    // The fallback passes through the same check, so it must lie in the range itself, or a missing
    // key would log a warning.
    int number(const char* key, int fallback, int least, int most)
    {
        const QString written = text(key, QString::number(fallback));
        bool valid = false;
        const int value = written.toInt(&valid);
        if (valid && value >= least && value <= most)
            return value;
        reject(key, written);
        return fallback;
    }

    void reject(const QString& key, const QString& value) const
    {
        qWarning().noquote() << QStringLiteral("Site file, [%1]: ignoring %2=%3").arg(m_name, key, value);
    }

    void rejectTheRest() const
    {
        for (const QString& key : m_values.keys())
            reject(key, "...");
    }

private:
    QString m_name;
    QVariantMap m_values;
};

const Kind& readKind(Section& section)
{
    const QString key = section.text("kind", kKinds[0].key);
    for (const Kind& kind : kKinds) {
        if (key == kind.key)
            return kind;
    }
    section.reject("kind", key);
    return kKinds[0];
}

Encoding readEncoding(Section& section, const char* key, Encoding encoding)
{
    // Takes for example "h265 1920x1080 25 4096". The parts are split by spaces, as commas would
    // make a list of them.
    static const QRegularExpression pattern(R"(^h26([45]) +(\d{2,4})x(\d{2,4}) +(\d{1,2})(?: +(\d{1,5}))?$)");
    const QString written = section.text(key);
    if (const auto match = pattern.match(written); match.hasMatch()) {
        encoding.codec = match.captured(1) == "5" ? VideoCodec::H265 : VideoCodec::H264;
        encoding.width = match.captured(2).toInt();
        encoding.height = match.captured(3).toInt();
        encoding.frameRate = match.captured(4).toInt();
        // The bit rate may be left out; its capture is then empty and gives 0.
        encoding.kilobits = match.captured(5).toInt();
    } else if (!written.isEmpty()) {
        section.reject(key, written);
    }
    return encoding.bounded();
}

void readStreams(Section& section, const QDir& folder, Profile& profile)
{
    profile.main = readEncoding(section, "main", {VideoCodec::H264, 1280, 720, 20});
    profile.extra = readEncoding(section, "extra", {VideoCodec::H264, 512, 288, 12});
    profile.recorded = readEncoding(section, "recorded", {VideoCodec::H264, 640, 360, 10});
    profile.main.hasAudio = profile.extra.hasAudio = profile.recorded.hasAudio = section.flag("audio", true);

    // Clips are looked for from the site file's folder. An empty name stays empty, as it would
    // otherwise become the path of the folder.
    const auto path = [&](const QString& name) { return name.isEmpty() ? name : folder.absoluteFilePath(name); };
    profile.main.clip = path(section.text("clip"));
    profile.extra.clip = path(section.text("extra_clip", profile.main.clip));

    const auto& all = viewpoints();
    for (const QString& key : section.list("scenes")) {
        const auto found =
            std::find_if(all.begin(), all.end(), [&](const Viewpoint& v) { return v.key == key.toStdString(); });
        if (found == all.end())
            section.reject("scenes", key);
        // An unknown scene still takes its place, as the first viewpoint, so that the scenes after
        // it stay with their channels.
        profile.viewpoints.push_back(found == all.end() ? 0 : static_cast<int>(found - all.begin()));
    }
    profile.channelNames = section.list("names");
    profile.hasPtz = section.flag("ptz", true);
    profile.tellsMotionRegion = section.flag("motion_region", true);
}

// Channels and inputs count from 1 in the file, as they do on the screen.
Conditions readConditions(Section& section)
{
    Conditions conditions;
    conditions.online = section.flag("online", true);
    conditions.delay = std::chrono::milliseconds(section.number("delay_ms", 0, 0, 600'000));
    for (const QString& channel : section.list("offline_channels"))
        conditions.offlineChannels.insert(channel.toInt() - 1);
    for (const QString& alarm : section.list("alarms")) {
        // "motion:2" becomes the motion alarm of channel 1, counted from 0. Without a number the
        // text gives 0 and is rejected.
        const auto kind = kAlarmKinds.find(alarm.section(':', 0, 0));
        const int number = alarm.section(':', 1).toInt();
        if (kind != kAlarmKinds.end() && number > 0)
            conditions.alarms.insert({*kind, number - 1});
        else
            section.reject("alarms", alarm);
    }
    // The name is that of a request in SimulatedDevice, such as "live", and the code must be 0 or
    // less. When a name comes twice, the later code holds.
    for (const QString& failure : section.list("fail")) {
        bool valid = false;
        const int code = failure.section(':', 1).toInt(&valid);
        if (valid && code <= 0)
            conditions.failures[failure.section(':', 0, 0)] = code;
        else
            section.reject("fail", failure);
    }
    return conditions;
}

Profile readProfile(Section& section, const QDir& folder)
{
    const Kind& kind = readKind(section);
    Profile profile;
    profile.name = section.text("name", section.name());
    profile.stored = section.flag("stored", false);
    profile.network = {section.text("address"), "255.255.255.0", {}, section.number("port", 34567, 1, 65535)};
    profile.administrator = {section.text("user", "admin"), section.text("password")};

    DeviceIdentity& identity = profile.identity;
    identity.deviceClass = kind.deviceClass;
    identity.analogChannels = section.number("analog", kind.analog, 0, kMostChannels);
    // Analog and digital channels share the limit of 64: with 60 analog ones a section of kind nvr
    // gets 4 digital channels by default and not 8.
    const int room = kMostChannels - identity.analogChannels;
    identity.digitalChannels = section.number("digital", std::min(kind.digital, room), 0, room);
    identity.alarmInputs = section.number("alarm_inputs", kind.alarmInputs, 0, 16);
    identity.alarmOutputs = section.number("alarm_outputs", kind.alarmOutputs, 0, 16);
    identity.serial = section.text("serial");
    identity.mac = section.text("mac");
    identity.model = section.text("model", kind.model);
    identity.version = section.text("version", "V4.02.R11");

    readStreams(section, folder, profile);
    for (const QString& size : section.list("disks", kind.disks)) {
        // Drops the "0" by which a decoder has no disks.
        if (size.toInt() > 0)
            profile.diskGigabytes.push_back(size.toInt());
    }
    profile.recordDays = section.number("record_days", 7, 0, 366);
    profile.onlineVersion = section.text("online_version");
    const QString built = section.text("built", profile.built.toString(Qt::ISODate));
    if (const QDate date = QDate::fromString(built, Qt::ISODate); date.isValid())
        profile.built = date;
    else
        section.reject("built", built);
    profile.bootTime = std::chrono::milliseconds(section.number("boot_ms", 4000, 0, 600'000));
    profile.conditions = readConditions(section);
    return profile;
}

// One of the devices that a section stands for.
Profile instantiate(Profile profile, const QString& section, quint32 address, int index, int count)
{
    // A single device keeps its serial and name as written; of several, the first gets "1" at the
    // end, the second "2".
    const QString suffix = count > 1 ? QString::number(index + 1) : QString();
    // Made from the section's name and the device's number alone, so a reload gives the same
    // serial, by which a device is known again.
    const QByteArray digest = QCryptographicHash::hash((section + '/' + suffix).toUtf8(), QCryptographicHash::Sha1);
    DeviceIdentity& identity = profile.identity;
    identity.serial = identity.serial.isEmpty() ? QString(digest.left(8).toHex()) : identity.serial + suffix;
    // A written MAC address would be shared by several devices, so it holds only for a single one.
    // The leading 02 marks an address as locally administered, and five bytes of the digest
    // complete it.
    if (identity.mac.isEmpty() || count > 1)
        identity.mac = "02:" + digest.right(5).toHex(':');
    profile.name = (profile.name + ' ' + suffix).trimmed();
    profile.network.address = QHostAddress(address).toString();
    profile.network.gateway = QHostAddress((address & ~0xffU) + 1).toString();
    // Devices without scenes share out the viewpoints: with 4 channels each, the first starts at
    // 0, the second at 4, and so on, round again at the end. It also makes sure the list is not
    // empty, as Profile::viewpoint() needs.
    if (profile.viewpoints.empty())
        profile.viewpoints = {index * identity.channelCount() % static_cast<int>(viewpoints().size())};
    return profile;
}

quint32 nextHost(quint32 address)
{
    return (address & 0xff) >= 254 ? (address | 0xff) + 3 : address + 1;
}

std::map<QString, QVariantMap> readSections(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    std::map<QString, QVariantMap> sections;
    for (const QString& key : file.allKeys())
        sections[key.section('/', 0, 0)][key.section('/', 1)] = file.value(key);
    return sections;
}

} // namespace

int Profile::viewpoint(int channel) const
{
    // Channels beyond the listed scenes go on from the last one: with scenes 5 and 9, channels 0
    // to 3 get 5, 9, 10 and 11, as long as there are that many viewpoints.
    const int listed = std::min(channel, static_cast<int>(viewpoints.size()) - 1);
    return (viewpoints[listed] + channel - listed) % static_cast<int>(sim::viewpoints().size());
}

QString Profile::channelName(int channel) const
{
    if (channel < channelNames.size())
        return channelNames[channel];
    const std::string_view scene = sim::viewpoints()[viewpoint(channel)].name;
    const QString text = QString::fromUtf8(scene.data(), static_cast<int>(scene.size()));
    // After as many channels as there are viewpoints the scenes repeat, so the second round adds "
    // 2" to the name to tell them apart.
    const int round = channel / static_cast<int>(sim::viewpoints().size());
    return round == 0 ? text : text + ' ' + QString::number(round + 1);
}

std::vector<Profile> readSiteFile(const QString& path)
{
    std::map<quint32, Profile> byAddress;
    QSet<QString> serials;
    // The sections come in the order of their names, so in a clash the one whose name sorts first
    // keeps the address or serial.
    for (const auto& [name, values] : readSections(path)) {
        Section section(name, values);
        const Profile pattern = readProfile(section, QFileInfo(path).dir());
        const int count = section.number("count", 1, 1, kMostDevices);
        section.rejectTheRest();
        const int room = kMostDevices - static_cast<int>(byAddress.size());
        if (count > room) {
            qWarning().noquote() << QStringLiteral(
                                        "Site file, [%1]: leaving out %2 of its %3 devices, since a site has "
                                        "%4 at most")
                                        .arg(name)
                                        .arg(count - room)
                                        .arg(count)
                                        .arg(kMostDevices);
        }

        // Text that is no IPv4 address gives 0, which the check in the loop turns away.
        quint32 address = QHostAddress(pattern.network.address).toIPv4Address();
        for (int index = 0; index < std::min(count, room); ++index, address = nextHost(address)) {
            Profile profile = instantiate(pattern, name, address, index, count);
            if (address == 0 || byAddress.count(address) != 0 || serials.contains(profile.identity.serial)) {
                qWarning().noquote()
                    << QStringLiteral("Site file, [%1]: needs an address and a serial of its own").arg(name);
                // Ends this section, but the devices it has already added stay.
                break;
            }
            serials.insert(profile.identity.serial);
            byAddress.emplace(address, std::move(profile));
        }
    }
    // The map hands them over from the lowest address to the highest.
    std::vector<Profile> profiles;
    profiles.reserve(byAddress.size());
    for (auto& entry : byAddress)
        profiles.push_back(std::move(entry.second));
    return profiles;
}

} // namespace halden::sim
