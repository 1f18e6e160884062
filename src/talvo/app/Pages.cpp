/*
 * Registers a builder for every function page under its identifier, so that the manager can create
 * pages without knowing their classes. Most builders only call a constructor; the others also pass
 * in shared objects or connect the new page's signals. Two helpers, for snapshots and for map
 * alarms, are created during registration itself, because they have to listen before any page is
 * opened.
 */
#include "Pages.h"

#include "CAlarmConfigWidget.h"
#include "CAlarmInfoWidget.h"
#include "CAutoCapture.h"
#include "CBackupWidget.h"
#include "CBatchUpgradeWidget.h"
#include "CCronvidWidget.h"
#include "CDecCofingPanel.h"
#include "CDesktopInfoTipWidget.h"
#include "CDeviceConfigWidget.h"
#include "CDeviceManagerWidget.h"
#include "CEMapWidget.h"
#include "CFuncWidgetManager.h"
#include "CGlobalLogic.h"
#include "CLogInfoWidget.h"
#include "CMyCloudWidget.h"
#include "CPlaybackWidget.h"
#include "CRealPlayWidget.h"
#include "CRecordSettings.h"
#include "CSystemConfigWidget.h"
#include "CTourConfigWidget.h"
#include "CUserManageWidget.h"
#include "MapAlarms.h"
#include "SnapshotReview.h"

#include "ConfigPages.h"
#include <QCoreApplication>

namespace {

// Fits pages whose constructor needs nothing but a parent. The page starts without one, so whoever
// calls the builder takes charge of it.
template <class Page>
QWidget* create()
{
    return new Page(nullptr);
}

void registerLivePages(CFuncWidgetManager& pages)
{
    for (int index = 0; index < kLivePageCount; ++index) {
        // The index is captured by value because the builder outlives the loop. The manager is
        // captured by reference, so it must exist whenever a builder runs.
        pages.registerPage(livePageId(index), [&pages, index] {
            // Page 0 starts at window 0, page 1 at kWindowsPerPage, page 2 at twice that, which
            // keeps the pages' window numbers apart.
            auto* page = new CRealPlayWidget(nullptr, index * kWindowsPerPage);
            QObject::connect(page, &CRealPlayWidget::emitGotoFunctionWidget, &pages,
                             &CFuncWidgetManager::pageRequested);
            return page;
        });
    }
    // The cast relies on the manager passing in live pages only.
    pages.setPaneCounter([](QWidget* page) { return static_cast<CRealPlayWidget*>(page)->GetRealPreviewWndCount(); });
}

// The connections are made anew for each page built, and they end when that page is destroyed.
QWidget* createClientSettings(CFuncWidgetManager& pages)
{
    auto* page = new CSystemConfigWidget;
    QObject::connect(page, &CSystemConfigWidget::sig_autoCapture, CAutoCapture::Instance(),
                     &CAutoCapture::onAutoCapture);
    QObject::connect(page, &CSystemConfigWidget::applied, &pages, &CFuncWidgetManager::saveLiveLayout);
    // Leaves the event loop with a code of its own, by which a restart can be told from an
    // ordinary exit.
    QObject::connect(page, &CSystemConfigWidget::restartRequested, [] { QCoreApplication::exit(kRestartExitCode); });
    return page;
}

// Snapshots taken by hand on any page are shown for saving as they come.
void reviewSnapshots(QObject& owner)
{
    // The owner is the parent, so the object outlives this function without being kept in a
    // variable.
    auto* snapshots = new SnapshotReview(&owner);
    QObject::connect(CGlobalLogic::Instance(), &CGlobalLogic::capturePicture, snapshots,
                     &SnapshotReview::onPictureCaptured);
}

} // namespace

// Call it once per manager: each call creates another SnapshotReview and another MapAlarms. An
// identifier must keep its page class, because callers such as LoggedInRun cast the widget they
// get back without checking it.
void registerPages(CFuncWidgetManager& pages)
{
    reviewSnapshots(pages);
    registerLivePages(pages);
    pages.registerPage(FW_PLAYBACK, [] { return new CPlaybackWidget(nullptr, kPlaybackBaseWindow); });
    pages.registerPage(FW_BACKUP, create<CBackupWidget>);
    pages.registerPage(FW_CRONVID, create<CCronvidWidget>);
    pages.registerPage(FW_TV_WALL, create<CDecCofingPanel>);
    pages.registerPage(FW_TOUR_CONFIG, create<CTourConfigWidget>);
    // The search thread is asked for when the page is built and dereferenced at once, so it must
    // exist by then.
    pages.registerPage(FW_DEVICE_MANAGER, [&pages] { return new CDeviceManagerWidget(*pages.getSearchThread()); });
    pages.registerPage(FW_DEVICE_CONFIG, [] { return new CDeviceConfigWidget(allConfigPages()); });
    pages.registerPage(FW_BATCH_UPGRADE, create<CBatchUpgradeWidget>);
    const auto* mapAlarms = new MapAlarms(&pages); // the map shows the alarms that began before it was opened
    // The builder copies the pointer, while the page receives a reference, so the alarms object
    // must live as long as the map page uses it.
    pages.registerPage(FW_EMAP, [mapAlarms] { return new CEMapWidget(*mapAlarms); });
    pages.registerPage(FW_MY_CLOUD, create<CMyCloudWidget>);
    pages.registerPage(FW_DESKTOP_ALARM_TIP, create<CDesktopInfoTipWidget>);
    pages.registerPage(FW_ALARM_INFO, create<CAlarmInfoWidget>);
    pages.registerPage(FW_ALARM_CONFIG, create<CAlarmConfigWidget>);
    // This page goes through a helper, since its signals must be connected to the manager and to
    // automatic capture.
    pages.registerPage(FW_SYSTEM_CONFIG, [&pages] { return createClientSettings(pages); });
    pages.registerPage(FW_RECORD_SETTINGS, create<CRecordSettings>);
    pages.registerPage(FW_LOG, create<CLogInfoWidget>);
    pages.registerPage(FW_USER_MANAGER, create<CUserManageWidget>);
}
