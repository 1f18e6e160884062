/*
 * Searches for ONVIF cameras in a network of the test's own, where test cameras answer on virtual
 * cables. The fixture moves the process into that network once, and its tests are skipped when the
 * system refuses. Searches are repeated until the expected cameras appear, since a camera may need
 * time before it answers. The last test needs no network and gives written answers straight to the
 * parser.
 */
#include "Helper.h"
#include "TestCamera.h"
#include "Witness.h"
#include "devices/onvif/Discovery.h"

#include <QFile>
#include <gmock/gmock.h>

#include <future>

#include <sched.h>
#include <unistd.h>

namespace halden {
namespace {

using namespace std::chrono_literals;

// Two cables, each with both of its ends here: we ask at the near end, and cameras listen at the far one.
constexpr char kWiring[] = R"(
    set -e; PATH=$PATH:/usr/sbin:/sbin
    echo 0 > /proc/sys/net/ipv6/conf/default/accept_dad
    echo 1 > /proc/sys/net/ipv4/conf/all/accept_local
    for setting in all default; do echo 0 > /proc/sys/net/ipv4/conf/$setting/rp_filter; done
    ip link set lo up
    for n in 1 2; do
        ip link add name near$n type veth peer name far$n
        ip link set near$n up; ip link set far$n up
        ip address add 10.9.$n.1/24 dev near$n
        ip address add fd09:$n::1/64 dev near$n
    done
    ip route add default dev near1)";

bool writeFile(const QString& path, const QString& text)
{
    // Unbuffered, so that the text reaches the kernel in one write and a refusal shows in the
    // result. The kernel takes an ID map in a single write.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(text.toUtf8()) > 0;
}

bool enterOwnNetwork()
{
    // Read before entering the namespace, where the process has no mapped ID until the map is
    // written. For user 1000 the line is "0 1000 1", which makes that user root inside, as the
    // wiring commands require.
    const QString user = QStringLiteral("0 %1 1").arg(getuid());
    const QString group = QStringLiteral("0 %1 1").arg(getgid());
    // Linux refuses a new user namespace to a process with several threads, so this has to run
    // before others are started. Setting groups must be denied before the group map is written, or
    // an unprivileged process may not write it.
    return unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0 && writeFile("/proc/self/setgroups", "deny")
           && writeFile("/proc/self/uid_map", user) && writeFile("/proc/self/gid_map", group)
           && runHelper({"sh", "-c", kWiring}).succeeded();
}

class OnvifDiscovery : public testing::Test {
protected:
    void SetUp() override
    {
        // Entered once for the whole process, which stays there. Later tests reuse the result.
        static const bool entered = enterOwnNetwork();
        if (!entered)
            GTEST_SKIP() << "This system gives no network namespace to this process";
    }

    static QStringList search(AddressFamily family, const QStringList& interfaces = {})
    {
        QStringList found;
        for (const FoundDevice& device : DeviceNetwork({{}, {}, interfaces}).search(family, 700ms))
            found.append(
                QStringLiteral("%1 %2 %3").arg(device.network.address).arg(device.network.port).arg(device.name));
        // Answers may arrive in any order, so they are sorted to be comparable with a fixed list.
        found.sort();
        return found;
    }
};

TEST_F(OnvifDiscovery, FindsCamerasOnEveryInterfaceOrOnTheNamedOnes)
{
    const TestCamera first(
        {"--host", "10.9.1.1", "--port", "8001", "--discovery", "far1", "--quirk", "link-local-first"});
    const TestCamera second({"--host", "10.9.2.1", "--port", "8002", "--discovery", "far2"});
    const TestCamera local({"--discovery", "lo", "--port", "8003"});
    const QStringList all{"10.9.1.1 8001 Test camera", "10.9.2.1 8002 Test camera", "127.0.0.1 8003 Test camera"};
    EXPECT_TRUE(waitUntil([&] { return search(AddressFamily::IPv4) == all; }));
    // The second camera listens at the far end of this cable, so it alone may be found.
    EXPECT_TRUE(waitUntil([&] { return search(AddressFamily::IPv4, {"near2"}) == all.mid(1, 1); }));
    EXPECT_TRUE(waitUntil([&] { return search(AddressFamily::IPv4, {"lo"}) == all.mid(2); }));
}

TEST_F(OnvifDiscovery, FindsAndPlaysACameraOverIPv6)
{
    const TestCamera camera(
        {"--host", "fd09:2::1", "--port", "8004", "--discovery", "far2", "--quirk", "link-local-first"});
    ASSERT_TRUE(waitUntil([&] { return search(AddressFamily::IPv6) == QStringList("fd09:2::1 8004 Test camera"); }));

    DeviceNetwork network({});
    Witness viewer;
    const auto device = network.connect({Vendor::Onvif, "fd09:2::1", 8004, {}, {"admin", "secret"}}, viewer);
    ASSERT_TRUE(device->login());
    // Kept in a variable so that the stream stays open while the viewer waits.
    const auto stream = device->openLive(0, StreamKind::Main, viewer);
    EXPECT_TRUE(viewer.waitForPictures(1));
}

TEST_F(OnvifDiscovery, ClosingEndsASearch)
{
    DeviceNetwork network({});
    // The search would last an hour, so the test ends soon only if closing stops it. Closing may
    // come before or after the search has begun, and both must work.
    auto found = std::async(std::launch::async, [&] { return network.search(AddressFamily::IPv4, 1h); });
    network.close();
    EXPECT_TRUE(found.get().empty());
}

// So that the client and the test camera do not merely agree with each other.
TEST_F(OnvifDiscovery, AnIndependentClientAcceptsTheTestCamera)
{
    const TestCamera camera({"--host", "10.9.1.1", "--discovery", "far1"});
    // Declared outside the wait, so that the checks below look at the output of the last attempt.
    QString output;
    EXPECT_TRUE(waitUntil([&] {
        HelperOptions options;
        options.input = "get rtsp 1\nget profile 1\nquit\n";
        options.separateErrors = true;
        options.limit = std::chrono::seconds(30);
        output = runHelper({"onvif-util", "-u", "admin", "-p", "secret", "10.9.1.1"}, options).output;
        return output.contains("successfully connected");
    }));
    for (const QString& expected :
         QStringList{"TC0001", QStringLiteral("rtsp://10.9.1.1:%1/main0").arg(camera.rtspPort()), "640"})
        EXPECT_TRUE(output.contains(expected) && !output.contains("ERROR")) << qPrintable(output);
}

TEST(OnvifProbeMatch, NamesAnAddressThatCanBeReached)
{
    struct Case {
        const char* sender;
        const char* services;
        const char* expected;
        // The ID that the answer relates to. It matches the one given to the parser unless a row
        // sets another, as the last one does to have its answer ignored.
        const char* probe = "urn:1";
    };
    // The first row keeps the offered port, 8000, but takes the sender's address over the one in
    // the link. Link-local links lose to a better one of the sender's family. An IPv6 sender that
    // offers just an IPv4 link is used itself, with port 80. Other schemes and ports such as 0 or
    // 99999 are passed over, and an empty result means that no device was found.
    const Case cases[] = {
        {"10.0.0.5", "http://192.168.1.64:8000/a", "10.0.0.5 8000"},
        {"10.0.0.5", "http://169.254.3.3/a  http://10.0.0.5:81/a", "10.0.0.5 81"},
        {"169.254.3.3", "http://169.254.3.3/a http://[fd00::5]/a http://10.0.0.5:81/a", "10.0.0.5 81"},
        {"fe80::5%lo", "http://10.0.0.5/a http://[fe80::5]/a http://[fd00::5]:82/a", "fd00::5 82"},
        {"fe80::5%lo", "http://10.0.0.5/a", "fe80::5%lo 80"},
        {"10.0.0.5", "file:///etc/passwd", ""},
        {"10.0.0.5", "http://10.0.0.5:0/a", ""},
        {"10.0.0.5", "http://10.0.0.5:99999/a http://10.0.0.5:8080/a", "10.0.0.5 8080"},
        {"10.0.0.5", "http://10.0.0.5/a", "", "urn:another"},
    };
    for (const Case& c : cases) {
        const QString answer = QStringLiteral(
            "<Envelope><RelatesTo>%1</RelatesTo><ProbeMatch><XAddrs>%2</XAddrs></ProbeMatch></Envelope>");
        const auto found =
            onvif::readProbeMatches(answer.arg(c.probe, c.services).toUtf8(), "urn:1", QHostAddress(c.sender));
        EXPECT_EQ(found.empty() ? QString() : found[0].network.address + ' ' + QString::number(found[0].network.port),
                  c.expected);
    }
}

} // namespace
} // namespace halden
