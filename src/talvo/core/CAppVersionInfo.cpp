/*
 * Reads two version entries from version.txt and has a worker thread ask for updates. The
 * constructor fills both entries before it starts the thread, which reads the client's without a
 * lock. Each check stores its answer in m_offered and the source text in m_updateSource, and the
 * worker emits upgraderd(true) when an update is offered and the client is marked updatable.
 * startUpdateApp() then ends the checks and hands the stored source to the separate Upgrader
 * program.
 */
#include "CAppVersionInfo.h"

#include "CGlobalLogic.h"
#include "FixedText.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QSettings>

#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr auto kFirstCheck = 1s;
constexpr auto kCheckInterval = 10min;

CAppVersionInfo* instance = nullptr;

// Takes the first five parts: "V3.1.4.2.77" gives {3, 1, 4, 2, 77}, while "3.1.4" is too short and
// leaves all zeros. A part that is not a number counts as 0.
decltype(sVersionInfo::versionNumbers) numbersOf(QString version)
{
    if (version.startsWith('V'))
        version.remove(0, 1);
    const QStringList parts = version.split('.');

    decltype(sVersionInfo::versionNumbers) numbers = {};
    if (parts.size() >= static_cast<int>(numbers.size()))
        std::transform(parts.begin(), parts.begin() + numbers.size(), numbers.begin(),
                       [](const QString& part) { return part.toUInt(); });
    return numbers;
}

sVersionInfo readVersion(const QSettings& file, const QString& group)
{
    // A text with a comma in it reads as a list.
    const auto text = [&](const char* key) { return file.value(group + '/' + key).toStringList().join(", "); };

    sVersionInfo info;
    info.appName = text("appname");
    info.version = text("version");
    info.versionNumbers = numbersOf(info.version);
    info.releaseDate = QDateTime::fromString(text("releasedate"), "yyyyMMdd");
    info.email = text("email");
    info.homepage = text("homepage");
    info.whatsNew = text("whatsnew");
    info.updatable = file.value(group + "/updatable").toBool();
    return info;
}

} // namespace

CAppVersionInfo* CAppVersionInfo::Instance()
{
    if (!instance)
        instance = new CAppVersionInfo;
    return instance;
}

void CAppVersionInfo::Uninstance()
{
    delete std::exchange(instance, nullptr);
}

CAppVersionInfo::CAppVersionInfo()
{
    const QString path = Paths::inProgramFolder("version.txt");
    m_fileFound = QFile::exists(path);
    QSettings file(path, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    m_client = readVersion(file, "info");
    m_recorder = readVersion(file, "CronvidInfo");
    start();
}

// The worker is the last member, so it is stopped and joined before the mutex and the texts it
// uses go.
CAppVersionInfo::~CAppVersionInfo() = default;

void CAppVersionInfo::start()
{
    CGlobalLogic::Instance(); // not to be created by the checking thread
    m_checker.start("update check", [this] {
        for (std::chrono::milliseconds pause = kFirstCheck; m_checker.sleepFor(pause); pause = kCheckInterval) {
            if (checkUpgrader() && m_client.updatable)
                emit upgraderd(true);
        }
    });
}

void CAppVersionInfo::stop()
{
    m_checker.stop();
}

bool CAppVersionInfo::checkUpgrader()
{
    // The update service numbers versions in its own way, and knows this product as 20.
    const auto& numbers = m_client.versionNumbers;
    tagHalden_UpgraderInfo request;
    FixedText::write(request.versionText,
                     QString("%1.20.%2.%3").arg(qint64{numbers[0]} - 1).arg(numbers[2]).arg(numbers[3]));

    const bool offered = CGlobalLogic::Instance()->checkUpgrader(&request);
    // The lock is for the text; m_offered is atomic because startUpdateApp() looks at it without
    // the lock.
    const std::lock_guard lock(m_mutex);
    m_updateSource = FixedText::read(request.noteText);
    m_offered = offered;
    return offered;
}

bool CAppVersionInfo::startUpdateApp()
{
    if (!m_offered)
        return false;

    qDebug() << "start run update";
    // Waits for a check under way, so the worker cannot renew the offer once it is cleared below.
    stop();
    m_offered = false;

    const QString updates = Paths::inHome("updates") + '/';
    QDir().mkpath(updates);
    std::unique_lock lock(m_mutex);
    const QStringList arguments = {m_updateSource, updates, QCoreApplication::applicationName(),
                                   Paths::programFolder()};
    lock.unlock();

    const bool started = QProcess::startDetached(Paths::inProgramFolder("Upgrader"), arguments);
    emit upgraderd(false);
    return started;
}
