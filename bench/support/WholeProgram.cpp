#include "WholeProgram.h"

#include "CFuncWidgetManager.h"
#include "CGlobalLogic.h"
#include "CRealPlayWidget.h"
#include "CTalvoMainWidget.h"
#include "CVideoFrame.h"
#include "Paths.h"
#include "RenderBackend.h"
#include "ReplaceFile.h"
#include "Waiting.h"

#include <QFile>
#include <QTimer>

#include <algorithm>
#include <fstream>

#include <unistd.h>

namespace {
constexpr QSize kScreen(1600, 900);
}

WholeProgram::WholeProgram(int& argc, char** argv, const QString& site, int panes)
    : m_display(kScreen.width(), kScreen.height())
    , m_application(argc, argv)
{
    leaveOutEmulatedOpenGl(); // as the program does
    writeSite(site);
    m_program.emplace();
    CGlobalLogic::Instance()->userLogin("admin", {}, 0, "");

    CTalvoMainWidget& window = m_run.emplace().mainWindow();
    window.showNormal();
    window.setGeometry({{}, kScreen});
    window.onSelectedFuction(FW_MONITOR1);
    m_page = static_cast<CRealPlayWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(FW_MONITOR1));
    m_page->SetRealPreviewWndCount(panes);
    m_frames = m_page->findChildren<CVideoFrame*>().mid(0, panes);
    if (m_frames.size() != panes)
        qFatal("The live page has no split of %d panes", panes);
}

void WholeProgram::writeSite(const QString& site)
{
    const QString path = Paths::inHome("site.ini");
    if (!replaceFile(path, site.toUtf8()))
        qFatal("Cannot write %s", qPrintable(path));
    if (!qEnvironmentVariableIsSet("TALVO_SITE"))
        qputenv("TALVO_SITE", QFile::encodeName(path));
}

void WholeProgram::runEventLoop(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

long WholeProgram::connectedDevice(const char* name)
{
    long id = 0;
    const auto isConnected = [&] {
        for (const Halden_DeviceInfo& device : CGlobalLogic::Instance()->devicesOfGroup(0)) {
            if (qstrcmp(device.deviceName, name) == 0 && device.loginHandle > 0)
                id = device.deviceId;
        }
        return id != 0;
    };
    if (!waitUntil(isConnected))
        qFatal("The device %s does not connect", name);
    return id;
}

bool WholeProgram::everyPaneDraws(qulonglong pictures) const
{
    const PictureCount drawn(m_frames);
    return waitUntil([&] { return drawn.ofSlowestPane() >= pictures; });
}

PictureCount::PictureCount(const QList<CVideoFrame*>& frames)
{
    for (const CVideoFrame* frame : frames)
        m_drawnBefore.insert(frame, frame->picturesDrawn());
}

qulonglong PictureCount::ofSlowestPane() const
{
    qulonglong fewest = ULLONG_MAX;
    for (auto pane = m_drawnBefore.begin(); pane != m_drawnBefore.end(); ++pane)
        fewest = std::min(fewest, pane.key()->picturesDrawn() - pane.value());
    return fewest;
}

double residentMegabytes()
{
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}
