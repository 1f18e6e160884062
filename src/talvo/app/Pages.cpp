#include "Pages.h"

#include "CBatchUpgradeWidget.h"
#include "CDesktopInfoTipWidget.h"
#include "CDeviceManagerWidget.h"
#include "CEMapWidget.h"
#include "CFuncWidgetManager.h"
#include "CMyCloudWidget.h"
#include "CRealPlayWidget.h"
#include "CTourConfigWidget.h"

namespace {

template <class Page>
QWidget* create()
{
    return new Page(nullptr);
}

void registerLivePages(CFuncWidgetManager& pages)
{
    for (int index = 0; index < kLivePageCount; ++index) {
        pages.registerPage(livePageId(index), [&pages, index] {
            auto* page = new CRealPlayWidget(nullptr, index * kWindowsPerPage);
            QObject::connect(page, &CRealPlayWidget::emitGotoFunctionWidget, &pages,
                             &CFuncWidgetManager::pageRequested);
            return page;
        });
    }
    pages.setPaneCounter([](QWidget* page) { return static_cast<CRealPlayWidget*>(page)->GetRealPreviewWndCount(); });
}

} // namespace

void registerPages(CFuncWidgetManager& pages)
{
    registerLivePages(pages);
    pages.registerPage(FW_TOUR_CONFIG, create<CTourConfigWidget>);
    pages.registerPage(FW_DEVICE_MANAGER, [&pages] { return new CDeviceManagerWidget(*pages.getSearchThread()); });
    pages.registerPage(FW_BATCH_UPGRADE, create<CBatchUpgradeWidget>);
    pages.registerPage(FW_EMAP, create<CEMapWidget>);
    pages.registerPage(FW_MY_CLOUD, create<CMyCloudWidget>);
    pages.registerPage(FW_DESKTOP_ALARM_TIP, create<CDesktopInfoTipWidget>);
}
