#include "Pages.h"

#include "CBatchUpgradeWidget.h"
#include "CDesktopInfoTipWidget.h"
#include "CDeviceManagerWidget.h"
#include "CFuncWidgetManager.h"
#include "CMyCloudWidget.h"

namespace {

template <class Page>
QWidget* create()
{
    return new Page(nullptr);
}

} // namespace

void registerPages(CFuncWidgetManager& pages)
{
    pages.registerPage(FW_DEVICE_MANAGER, [&pages] { return new CDeviceManagerWidget(*pages.getSearchThread()); });
    pages.registerPage(FW_BATCH_UPGRADE, create<CBatchUpgradeWidget>);
    pages.registerPage(FW_MY_CLOUD, create<CMyCloudWidget>);
    pages.registerPage(FW_DESKTOP_ALARM_TIP, create<CDesktopInfoTipWidget>);
}
