#include "CFuncWidgetManager.h"

#include "CAppVersionInfo.h"
#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CSearchDeviceThread.h"
#include "CStyleManager.h"
#include "CTalvoMainWidget.h"
#include "FunctionPages.h"
#include "ResumePreview.h"
#include "UserSettings.h"

#include <QMenu>

CFuncWidgetManager* CFuncWidgetManager::s_this = nullptr;

CFuncWidgetManager* CFuncWidgetManager::Instance()
{
    if (!s_this)
        s_this = new CFuncWidgetManager;
    return s_this;
}

void CFuncWidgetManager::Uninstance()
{
    delete s_this;
    s_this = nullptr;
}

CFuncWidgetManager::CFuncWidgetManager()
{
    createTrayIcon();
}

CFuncWidgetManager::~CFuncWidgetManager()
{
    closeAllSubTalvoMainWidget();
    for (auto& [id, page] : m_pages) {
        if (page.widget && !page.widget->parent())
            delete page.widget;
    }
}

void CFuncWidgetManager::createTrayIcon()
{
    m_trayMenu = std::make_unique<QMenu>();
    m_alarmTipAction = m_trayMenu->addAction(tr("Hide alarm tip"), this, &CFuncWidgetManager::setAlarmTipWidget);
    m_trayMenu->addAction(tr("Quit"), this, &CFuncWidgetManager::closeAllWidget);

    auto* tray = new QSystemTrayIcon(CStyleManager::icon("/icons/talvo.png"), this);
    tray->setToolTip(CAppVersionInfo::Instance()->versionInfo().appName);
    tray->setContextMenu(m_trayMenu.get());
    tray->show();
    connect(tray, &QSystemTrayIcon::activated, this, &CFuncWidgetManager::activated);
}

void CFuncWidgetManager::onSetActionText(const QString& text)
{
    m_alarmTipAction->setText(text);
}

void CFuncWidgetManager::registerPage(FunctionWidget id, PageFactory factory)
{
    m_pages[id].factory = std::move(factory);
}

void CFuncWidgetManager::setPaneCounter(PaneCounter counter)
{
    m_paneCounter = std::move(counter);
}

bool CFuncWidgetManager::hasPage(FunctionWidget id) const
{
    return m_pages.count(id) > 0;
}

QWidget* CFuncWidgetManager::getFuncWidget(FunctionWidget id)
{
    if (!hasPage(id))
        return nullptr;

    Page& page = m_pages.at(id);
    if (!page.widget)
        page.widget = page.factory();
    if (isLivePage(id))
        SetRealPlayWidgetShowed(id - FW_MONITOR1, true);
    if (id == FW_DESKTOP_ALARM_TIP)
        getFuncWidget(FW_ALARM_INFO); // the list that the counter stands for follows the alarms from the start

    page.widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return page.widget;
}

bool CFuncWidgetManager::GetUserPower(FunctionWidget id) const
{
    const auto right = rightToOpen(id);
    return !right || CGlobalLogic::Instance()->getUserPower(*right);
}

void CFuncWidgetManager::resetFuncWidget(FunctionWidget id)
{
    if (isLivePage(id))
        SetRealPlayWidgetShowed(id - FW_MONITOR1, false);
}

int CFuncWidgetManager::getUserfulFuncWidget(FunctionWidget id)
{
    const auto free = std::find(m_livePageInUse.begin(), m_livePageInUse.end(), false);
    if (id != FW_FIRST_FREE_MONITOR || free == m_livePageInUse.end())
        return -1;
    *free = true;
    return static_cast<int>(free - m_livePageInUse.begin());
}

void CFuncWidgetManager::noteLiveLayout()
{
    CGlobalData* data = CGlobalData::Instance();
    for (int index = 0; index < kLivePageCount; ++index) {
        QWidget* page = IsRealPlayWidgetShowed(index) ? getFuncWidget(livePageId(index)) : nullptr;
        data->SetRealWidgetShowed(index, page != nullptr);
        if (page && m_paneCounter)
            data->SetRealWidgetPlayWndCount(index, m_paneCounter(page));
    }
}

void CFuncWidgetManager::saveLiveLayout()
{
    noteLiveLayout();
    CGlobalLogic* logic = CGlobalLogic::Instance();
    if (logic->userSettings().value(UserSettings::kResumePreview))
        save_resume_preview(logic->userFolder());
}

CSearchDeviceThread* CFuncWidgetManager::getSearchThread()
{
    if (!m_searchThread)
        m_searchThread = new CSearchDeviceThread(this);
    return m_searchThread;
}

int CFuncWidgetManager::startSearchDevicesThread(int timeoutMs, tagHalden_SearchDeviceType type)
{
    getSearchThread()->startSearch(timeoutMs, type);
    return 1;
}

int CFuncWidgetManager::addTalvoMainWidget(CTalvoMainWidget* window)
{
    m_detachedWindows.append(window);
    return 1;
}

int CFuncWidgetManager::closeAllSubTalvoMainWidget()
{
    for (const auto& window : std::exchange(m_detachedWindows, {})) {
        if (window && window->getCurrentWidgetType() == MWT_DETACHED)
            delete window;
    }
    return 1;
}
