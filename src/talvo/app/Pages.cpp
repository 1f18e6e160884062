#include "Pages.h"

#include "CDesktopInfoTipWidget.h"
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
    pages.registerPage(FW_MY_CLOUD, create<CMyCloudWidget>);
    pages.registerPage(FW_DESKTOP_ALARM_TIP, create<CDesktopInfoTipWidget>);
}
