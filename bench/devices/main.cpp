// Loads and connects simulated recorders with two device trees on show, and marks a full alarm list as processed.

#include "CDeviceTreeWidget.h"
#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CModelManager.h"
#include "CStyleManager.h"

#include <cstdio>

namespace {

constexpr int kSmallSite = 500;
constexpr int kLargeSite = 2000;
constexpr int kGroupSize = 250;
constexpr int kRounds = 3;
constexpr int kAlarms = 30000;
constexpr double kAllowedGrowth = 5;
constexpr int kGiveUpMilliseconds = 300'000;

// One run of the client, in the application folder that the environment names.
struct Client {
    CModelManager& models = *CModelManager::Instance();
    CGlobalLogic& logic = *CGlobalLogic::Instance();

    Client() { logic.userLogin("admin", "", AccountKind::Local, nullptr); }

    ~Client()
    {
        CGlobalLogic::Uninstance();
        CModelManager::Uninstance();
        CGlobalData::UnInstance();
    }
};

// Each group is a subnet of its own.
void install(const QTemporaryDir& folder, int deviceCount)
{
    const auto address = [](int index) {
        return QString("127.0.%1.%2").arg(1 + index / kGroupSize).arg(2 + index % kGroupSize);
    };
    QFile site(folder.filePath("site.ini"));
    site.open(QIODevice::WriteOnly);
    for (int first = 0; first < deviceCount; first += kGroupSize) {
        const QString section = "[net%1]\nkind=hybrid\nanalog=8\ndigital=8\naddress=%2\ncount=%3\n";
        site.write(section.arg(first).arg(address(first)).arg(kGroupSize).toUtf8());
    }
    site.close();
    qputenv("TALVO_HOME", QFile::encodeName(folder.filePath("home")));
    qputenv("TALVO_SITE", QFile::encodeName(site.fileName()));

    const Client client;
    long group = 0;
    for (int index = 0; index < deviceCount; ++index) {
        if (index % kGroupSize == 0)
            group = client.logic.addGroup(address(index));
        client.logic.addDevice(group, LoginType::Address, address(index), 34567, {}, "admin", {}, address(index),
                               VendorKind::Default);
    }
}

// From the stored list to every channel showing its name and state, in milliseconds.
double timeLoadAndConnect(int deviceCount)
{
    const Client client;
    CDeviceTreeWidget liveTree(nullptr, DTT_LIVE);
    CDeviceTreeWidget checkTree(nullptr, DTT_PLAYBACK_DEVICE);
    liveTree.show();
    checkTree.show();

    QEventLoop loop;
    int awaitedAnswers = 2 * deviceCount;
    for (const auto answer : {&CGlobalLogic::updateChannelNames, &CGlobalLogic::updateDecoderStatus}) {
        QObject::connect(&client.logic, answer, &loop, [&](long, char*, int result) {
            if (result > 0 && --awaitedAnswers == 0)
                loop.quit();
        });
    }
    QTimer::singleShot(kGiveUpMilliseconds, &loop, [] { qFatal("Not every device has answered"); });

    QElapsedTimer clock;
    clock.start();
    client.logic.updateDeviceList();
    client.logic.enableAutoModDeviceIP(false); // starts the logins
    loop.exec();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double bestTime(int deviceCount)
{
    const QTemporaryDir folder;
    install(folder, deviceCount);
    timeLoadAndConnect(deviceCount); // the first login also stores what the devices say about themselves
    double best = timeLoadAndConnect(deviceCount);
    for (int round = 1; round < kRounds; ++round)
        best = std::min(best, timeLoadAndConnect(deviceCount));
    std::printf("%d devices: %.0f ms\n", deviceCount, best);
    return best;
}

int noticesForProcessingAllAlarms()
{
    const QTemporaryDir folder;
    install(folder, 0);
    const Client client;
    for (int count = 0; count < kAlarms; ++count)
        client.models.onAlarmInfo({});

    int notices = 0;
    QObject::connect(client.models.getModel(MT_ALARM_LIST), &QStandardItemModel::dataChanged, [&] { ++notices; });
    QElapsedTimer clock;
    clock.start();
    client.models.onProcessSatusChanged(-1, true);
    std::printf("%d alarms processed: %lld ms, change notices: %d\n", kAlarms, clock.elapsed(), notices);
    return notices;
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    qputenv("TALVO_HOME", QFile::encodeName(home.path()));
    const QApplication application(argc, argv);
    CStyleManager::loadStyles();
    CStyleManager::applyToApplication();

    const int notices = noticesForProcessingAllAlarms();
    const double small = bestTime(kSmallSite);
    const double growth = bestTime(kLargeSite) / small;
    std::printf("growth=%.2f\n", growth);
    return notices == 1 && growth <= kAllowedGrowth ? 0 : 1;
}
