#include "LoggedInRun.h"

#include "CDesktopInfoTipWidget.h"
#include "CFuncWidgetManager.h"
#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CModelManager.h"
#include "CStyleManager.h"
#include "CTalvoMainWidget.h"
#include "Pages.h"

#include <QApplication>
#include <QScreen>
#include <QSplashScreen>

namespace {

QRect wholeDesktop()
{
    return QGuiApplication::primaryScreen()->virtualGeometry();
}

} // namespace

LoggedInRun::LoggedInRun()
{
    QApplication::setQuitOnLastWindowClosed(true);

    QSplashScreen splash(CStyleManager::pixmap("/logos/logo.png"));
    if (!splash.pixmap().isNull()) {
        splash.show();
        splash.showMessage(QObject::tr("Loading"), Qt::AlignLeft | Qt::AlignBottom, Qt::white);
    }

    createMainWindow();
    CGlobalLogic::Instance()->updateDeviceList();
    CGlobalLogic::Instance()->updateViewProjectList();
    showMainWindow();
    splash.finish(m_window.get());

    CModelManager::Instance()->StartJudgeDeviceStatusThread();
    showAlarmCounter();
    startAutomaticFunctions();
}

// All that calls the facade ends here, before the facade does. The layout is saved while its panes still play.
LoggedInRun::~LoggedInRun()
{
    CFuncWidgetManager::Instance()->saveLiveLayout();
    m_window.reset();
    CFuncWidgetManager::Uninstance();
    CModelManager::Instance()->StopJudgeDeviceStatusThread();
}

void LoggedInRun::createMainWindow()
{
    CFuncWidgetManager* pages = CFuncWidgetManager::Instance();
    registerPages(*pages);
    m_window = std::make_unique<CTalvoMainWidget>();

    QObject::connect(pages, &CFuncWidgetManager::closeAllWidget, qApp, &QApplication::closeAllWindows);
    QObject::connect(pages, &CFuncWidgetManager::activated, m_window.get(), &CTalvoMainWidget::OnSystemTrayClicked);
    QObject::connect(pages, &CFuncWidgetManager::pageRequested, m_window.get(), &CTalvoMainWidget::onSelectedFuction);
}

void LoggedInRun::showMainWindow()
{
    QRect place({}, CMainIni::lastSize());
    place.moveCenter(wholeDesktop().center());

    m_window->setWindowTitle(QApplication::applicationName());
    m_window->setMinimumSize(CMainIni::minimizeSize());
    m_window->setMaximumSize(QGuiApplication::primaryScreen()->availableSize());
    m_window->setGeometry(place);
    m_window->showWndStatus(CMainIni::windowStatus());
}

void LoggedInRun::showAlarmCounter()
{
    auto* counter =
        static_cast<CDesktopInfoTipWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(FW_DESKTOP_ALARM_TIP));
    QObject::connect(counter, &CDesktopInfoTipWidget::showFunction, m_window.get(),
                     &CTalvoMainWidget::onSelectedFuction);
    QObject::connect(CModelManager::Instance(), &CModelManager::updateUnprocessedAlarmNum, counter,
                     &CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum);
    counter->move(wholeDesktop().width() - counter->width() - 40, 70);
    counter->show();
}

void LoggedInRun::startAutomaticFunctions()
{
    CGlobalLogic::Instance()->enableAutoModDeviceIP(false); // from here on the library logs the devices in
}
