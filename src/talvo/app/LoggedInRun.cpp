/*
 * Brings up the main window behind a splash, then starts status checking, the alarm counter and
 * the functions that run by themselves; the destructor takes it all down. Pages are registered
 * first, since later steps fetch them from CFuncWidgetManager by identifier and cast them to the
 * type registered in Pages.cpp. Signals between the window, the pages and the logic are connected
 * here, so these classes need not be wired to each other elsewhere for them.
 */
#include "LoggedInRun.h"

#include "CAutoCapture.h"
#include "CDesktopInfoTipWidget.h"
#include "CDeviceConfigWidget.h"
#include "CFuncWidgetManager.h"
#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CModelManager.h"
#include "CRealPlayWidget.h"
#include "CStyleManager.h"
#include "CTalvoMainWidget.h"
#include "CVToolBtnPanel.h"
#include "Pages.h"
#include "ResumePreview.h"
#include "UserSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QSplashScreen>
#include <QThread>
#include <QWindow>

namespace {

// Joins all screens of the virtual desktop: two of 1920x1080 side by side give 3840x1080.
QRect wholeDesktop()
{
    return QGuiApplication::primaryScreen()->virtualGeometry();
}

// The cast holds because registerLivePages registers a CRealPlayWidget under each of these
// identifiers; the index must be below kLivePageCount.
CRealPlayWidget* livePage(int index)
{
    return static_cast<CRealPlayWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(livePageId(index)));
}

void resumePreview(CTalvoMainWidget& window)
{
    CGlobalData::Instance()->SetResumePreviewState(true);
    parse_resume_preview(CGlobalLogic::Instance()->userFolder(), [&window](int page, int paneCount) {
        // The page is selected before its panes are set. A count of zero or less leaves the page's
        // own pane count in place.
        window.onSelectedFuction(livePageId(page));
        if (paneCount > 0)
            livePage(page)->SetRealPreviewWndCount(paneCount);
    });
}

void parse_preview_start_tour(CTalvoMainWidget& window)
{
    // The tour starts only if the window reports that it switched to the page.
    if (window.onSelectedFuction(FW_MONITOR1))
        livePage(0)->onTriggerFunction(CVToolBtnPanel::Tour);
}

// The window system puts the splash on the screen a little after show(), and what is painted before that is lost: the
// splash would stand there black while the main window is built. So it is painted once it is exposed.
void showPainted(QSplashScreen& splash)
{
    constexpr int kLongestWaitMs = 500;
    constexpr int kPollMs = 5;
    splash.show();
    QElapsedTimer waited;
    waited.start();
    // The native window exists only after show(), so windowHandle() can be used from here. The
    // time limit lets startup go on where the window system never reports exposure.
    while (!splash.windowHandle()->isExposed() && waited.elapsed() < kLongestWaitMs) {
        // User input is held back, as there is no main window yet to act on it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(kPollMs);
    }
    splash.showMessage(QObject::tr("Loading"), Qt::AlignLeft | Qt::AlignBottom, Qt::white);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Standard cameras are left alone: setting their clock takes them off their time server.
void syncClockAtLogin(long deviceId, int status)
{
    if (status != DeviceStatus::Connected || !CMainIni::GetAutoSyncSystemTime())
        return;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    Halden_DeviceInfo device;
    // The device type is read only once getDeviceInfo has returned a positive result, so the order
    // of the two tests matters.
    if (logic->getDeviceInfo(deviceId, &device) > 0 && device.deviceType != VendorKind::Onvif)
        logic->synDeviceTime(deviceId);
}

} // namespace

LoggedInRun::LoggedInRun()
{
    QApplication::setQuitOnLastWindowClosed(true);

    QSplashScreen splash(CStyleManager::pixmap("/logos/logo.png"));
    // Without a logo the splash is never shown and the wait for its exposure is skipped.
    if (!splash.pixmap().isNull())
        showPainted(splash);

    createMainWindow();
    CGlobalLogic::Instance()->updateDeviceList();
    CGlobalLogic::Instance()->updateViewProjectList();
    showMainWindow();
    // The splash closes once the main window is on the screen, so no gap shows between them.
    splash.finish(m_window.get());

    CModelManager::Instance()->StartJudgeDeviceStatusThread();
    showAlarmCounter();
    startAutomaticFunctions();
}

// All that calls the facade ends here, before the facade does. The layout is saved while its panes still play.
LoggedInRun::~LoggedInRun()
{
    CFuncWidgetManager::Instance()->saveLiveLayout();
    // Reset by hand, because the member would otherwise be destroyed after this body, when the
    // managers below have already been released.
    m_window.reset();
    CAutoCapture::UnInstance();
    CFuncWidgetManager::Uninstance();
    CModelManager::Instance()->StopJudgeDeviceStatusThread();
}

void LoggedInRun::createMainWindow()
{
    CFuncWidgetManager* pages = CFuncWidgetManager::Instance();
    registerPages(*pages);
    m_window = std::make_unique<CTalvoMainWidget>();

    // The page is looked up when the signal arrives, not now. With the manager as context, the
    // connection ends when the manager is destroyed.
    QObject::connect(m_window.get(), &CTalvoMainWidget::configureDevice, pages, [pages](long deviceId) {
        static_cast<CDeviceConfigWidget*>(pages->getFuncWidget(FW_DEVICE_CONFIG))->selectDevice(deviceId);
    });
    QObject::connect(pages, &CFuncWidgetManager::closeAllWidget, qApp, &QApplication::closeAllWindows);
    QObject::connect(pages, &CFuncWidgetManager::activated, m_window.get(), &CTalvoMainWidget::OnSystemTrayClicked);
    QObject::connect(pages, &CFuncWidgetManager::pageRequested, m_window.get(), &CTalvoMainWidget::onSelectedFuction);
}

void LoggedInRun::showMainWindow()
{
    const QSize largest = QGuiApplication::primaryScreen()->availableSize();
    const QSize smallest = CMainIni::minimizeSize().boundedTo(largest);
    // The last size is capped first and then raised, which cannot exceed the screen because the
    // minimum is capped too. On 1366x728, a minimum of 1400x700 becomes 1366x700, and a last size
    // of 1920x600 ends as 1366x700.
    QRect place({}, CMainIni::lastSize().boundedTo(largest).expandedTo(smallest));
    place.moveCenter(wholeDesktop().center());

    m_window->setWindowTitle(QApplication::applicationName());
    m_window->setMinimumSize(smallest);
    m_window->setMaximumSize(largest);
    m_window->setGeometry(place);
    m_window->showWndStatus(CMainIni::windowStatus());
}

void LoggedInRun::showAlarmCounter()
{
    auto* counter =
        static_cast<CDesktopInfoTipWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(FW_DESKTOP_ALARM_TIP));
    // The window is the receiver here, so createMainWindow must have run.
    QObject::connect(counter, &CDesktopInfoTipWidget::showFunction, m_window.get(),
                     &CTalvoMainWidget::onSelectedFuction);
    QObject::connect(CModelManager::Instance(), &CModelManager::updateUnprocessedAlarmNum, counter,
                     &CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum);
    // Keeps 40 pixels from the right and 70 from the top: a counter 200 wide on a 3840-wide
    // desktop goes to x = 3600.
    counter->move(wholeDesktop().width() - counter->width() - 40, 70);
    counter->show();
}

void LoggedInRun::startAutomaticFunctions()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    if (logic->userSettings().value(UserSettings::kResumePreview))
        resumePreview(*m_window);
    // Comes after the resumed preview, so that the page selected for the tour is the one left in
    // front.
    if (CMainIni::isAutoStartTour())
        parse_preview_start_tour(*m_window);
    // Connected before the logins begin, or the first status reports would be missed. The window
    // as context makes the handler run on the window's thread and drops the connection with the
    // window.
    QObject::connect(logic, &CGlobalLogic::updateDeviceDisconnectStatus, m_window.get(), syncClockAtLogin);
    logic->enableAutoModDeviceIP(false); // from here on the library logs the devices in
    // Applies the stored settings once; later changes reach the same slot from the client settings
    // page.
    CAutoCapture::Instance()->onAutoCapture(CMainIni::isAutoCapture(), CMainIni::GetAutoCaptureTime());
}
