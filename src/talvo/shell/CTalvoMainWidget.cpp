/*
 * Puts a tab bar over a stack of pages and keeps the two in step. Pages are first registered in
 * m_tabs, mostly without a widget; choosing a tab or a home button then checks the user's right,
 * fetches the widget and shows it. A page dropped from another window skips registration and
 * arrives with its widget. When a page leaves the stack, for whatever reason, its tab is closed
 * through m_stackedIds, which mirrors the order of the stack.
 */
#include "CTalvoMainWidget.h"

#include "CAppVersionInfo.h"
#include "CBottomWidget.h"
#include "CFuncWidgetManager.h"
#include "CGlobalLogic.h"
#include "CHomeWidget.h"
#include "CMainIni.h"
#include "CMainTabBar.h"
#include "CMessageBox.h"
#include "CStyleManager.h"
#include "ClientLog.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "FunctionPages.h"
#include "WindowShape.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QStackedLayout>

namespace {

constexpr int kTabBarHeight = 80;
constexpr int kPageGap = 10;
constexpr int kFirstSearchMs = 4000;

// A failed query counts as no administrator. The window asks while it is being built, so the user
// must be logged in before that.
bool isAdministrator()
{
    Halden_UserInfo user;
    return CGlobalLogic::Instance()->getCurrentUser(&user) > 0 && user.userType == UserType::Administrator;
}

} // namespace

CTalvoMainWidget::CTalvoMainWidget(QWidget* parent, Qt::WindowFlags flags, Talvo_MainWidgetType type)
    : CTalvoMainBackWidget(parent, flags, type)
    , m_type(type)
    , m_tabBar(new CMainTabBar(this))
    , m_stack(new QStackedLayout)
    , m_home(new CHomeWidget(this))
{
    setObjectName("MainWindow");
    buildFrame();
    addFunction(FW_HOME, tr("Home"), CStyleManager::icon("/buttons/Home.png"), true, false);
    setuiByOEM();

    // Connected after the home tab is in place, so signals sent while the window is being built do
    // not reach these slots.
    connect(m_tabBar, &CMainTabBar::selectedFunction, this, &CTalvoMainWidget::onSelectedFuction);
    connect(m_tabBar, &CMainTabBar::tabIsEmpty, this, &QWidget::close);
    connect(m_stack, &QStackedLayout::widgetRemoved, this, &CTalvoMainWidget::onWidgetRemoved);
    connect(m_home, &CHomeWidget::selectedFuction, this, &CTalvoMainWidget::onSelectedFuction);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::config, this, &CTalvoMainWidget::onConfig);

    if (m_type == MWT_MAIN)
        CFuncWidgetManager::Instance()->startSearchDevicesThread(kFirstSearchMs, SEARCH_DEVICE_LAN);
}

CTalvoMainWidget::~CTalvoMainWidget()
{
    // The pages leave the stack when this class's part of the object is gone already.
    m_stack->disconnect(this);
}

void CTalvoMainWidget::buildFrame()
{
    m_tabBar->setFixedHeight(kTabBarHeight);
    auto* top = form::make<QFrame>("MainTop");
    form::fill(top, form::column({m_tabBar}, 0), 0);

    auto* bottomBar = new CBottomWidget(this);
    bottomBar->hide();
    m_home->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    form::fill(this, form::column({top, form::grow(m_stack), bottomBar}, kPageGap), QMargins(0, 0, 0, kPageGap));
}

void CTalvoMainWidget::setuiByOEM()
{
    const bool administrator = isAdministrator();
    // A page that is passed over here gets no entry in m_tabs, and onSelectedFuction refuses ids
    // without one. The others are only registered; their widgets are fetched when they are first
    // opened.
    for (const FunctionPage& page : functionPages()) {
        const auto& entrance = page.entrance;
        if (!entrance || !CFuncWidgetManager::Instance()->hasPage(page.id))
            continue;
        if (entrance->administratorsOnly && !administrator)
            continue;

        const QString title = entrance->translatedTitle();
        const int buttonId = page.id == FW_MONITOR1 ? FW_FIRST_FREE_MONITOR : page.id;
        addFunction(page.id, title, entrance->icon(), false, true);
        m_home->appendButton(entrance->panel, title, title, entrance->icon(), buttonId, entrance->picture);
    }
}

int CTalvoMainWidget::addFunction(FunctionWidget id, const QString& title, const QIcon& icon, bool addNow,
                                  bool closable, int)
{
    const sTabInfo& tab = m_tabs[id] = {id, title, icon, closable, id == FW_HOME ? m_home : nullptr};
    if (addNow) {
        m_tabBar->addTab(title, icon, closable, tab.page, id);
        showPage(tab);
    }
    return id;
}

bool CTalvoMainWidget::onSelectedFuction(int id)
{
    if (isMinimized())
        showNormal();
    if (!m_tabs.contains(id))
        return false;

    CFuncWidgetManager* pages = CFuncWidgetManager::Instance();
    if (!pages->GetUserPower(static_cast<FunctionWidget>(id))) {
        FancyMessageBox::showMessage(tr("No Power!"));
        return false;
    }

    // Asked for every time, so that a live page whose tab was closed counts as in use again.
    sTabInfo& tab = m_tabs[id];
    // A null answer keeps the page already recorded, such as the home page that addFunction
    // entered.
    if (QWidget* page = pages->getFuncWidget(static_cast<FunctionWidget>(id)))
        tab.page = page;
    m_tabBar->addTab(tab.title, tab.icon, true, tab.page, id);
    showPage(tab);
    return tab.page != nullptr;
}

void CTalvoMainWidget::showPage(const sTabInfo& tab)
{
    if (!tab.page)
        return;
    // The stack appends too, so position i in m_stackedIds belongs to page i. Adding to one
    // without the other would make onWidgetRemoved close the wrong tab.
    if (m_stack->indexOf(tab.page) < 0) {
        m_stack->addWidget(tab.page);
        m_stackedIds.append(tab.id);
    }
    m_stack->setCurrentWidget(tab.page);
}

void CTalvoMainWidget::onWidgetRemoved(int stackIndex)
{
    // With home, playback and log stacked, removing index 1 takes out playback's id and leaves
    // home and log, matching the stack again before closeTab runs. The entry in m_tabs stays, so
    // the page can be opened once more.
    if (stackIndex >= 0 && stackIndex < m_stackedIds.size())
        m_tabBar->closeTab(m_stackedIds.takeAt(stackIndex), false);
}

void CTalvoMainWidget::onConfig(long deviceId)
{
    // Every window is connected to this signal, and only the active one answers. The device is
    // announced after the page has opened, and not at all if opening fails.
    if (QApplication::activeWindow() == this && onSelectedFuction(FW_DEVICE_CONFIG))
        emit configureDevice(deviceId);
}

void CTalvoMainWidget::addFunctionWidget(const sTabInfo& tab)
{
    m_tabs[tab.id] = tab;
    m_tabBar->addTab(tab.title, tab.icon, tab.closable, tab.page, tab.id);
    showPage(tab);
    if (isLivePage(tab.id))
        CFuncWidgetManager::Instance()->SetRealPlayWidgetShowed(tab.id - FW_MONITOR1, true);
}

void CTalvoMainWidget::onDropWidget(const sTabInfo& tab, int type)
{
    // The flag means that this window's own bar took the drop; it is cleared at once so that it
    // does not count for the next tab.
    if (m_tabBar->isDropOnMine()) {
        m_tabBar->setDropOnMine(false);
        addFunctionWidget(tab);
    } else if (type == MWT_DETACHED) {
        auto* window = new CTalvoMainWidget(nullptr, {}, MWT_DETACHED);
        CFuncWidgetManager::Instance()->addTalvoMainWidget(window);
        // Adding the page to the new window's stack takes it out of its old layout. The old window
        // hears this as widgetRemoved and closes its tab, so nothing has to be removed here.
        window->addFunctionWidget(tab);
        window->resize(size());
        window->show();
    }
}

void CTalvoMainWidget::onCommand(int command)
{
    constexpr int kQuit = 0;
    // Closing goes through closeEvent of each window, so the operator is still asked and can
    // refuse.
    if (command == kQuit)
        QApplication::closeAllWindows();
}

void CTalvoMainWidget::OnSystemTrayClicked(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
        return;
    showNormal();
    activateWindow();
}

void CTalvoMainWidget::showWndStatus(int state)
{
    if (state == Qt::WindowMinimized || state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
        m_tabBar->setMaxWindow(true);
        show();
    } else {
        showNormal();
    }
}

int CTalvoMainWidget::isMainWidgetAndNeedClose()
{
    if (m_type != MWT_MAIN)
        return CloseUnasked;
    const QString question =
        QStringLiteral("%1 %2?").arg(tr("Do you want to close"), CAppVersionInfo::Instance()->versionInfo().appName);
    return CMessageBox::confirm(this, question) ? CloseConfirmed : StayOpen;
}

void CTalvoMainWidget::closeEvent(QCloseEvent* event)
{
    const int answer = isMainWidgetAndNeedClose();
    event->setAccepted(answer != StayOpen);
    // Only a confirmed close of the main window is logged as a logout; a detached window closes
    // unasked and without an entry.
    if (answer == CloseConfirmed)
        ClientLog::write(ClientLog::operation(LogOperation::Logout));

    CFuncWidgetManager* pages = CFuncWidgetManager::Instance();
    pages->noteLiveLayout();
    // After a No the counter stays: without a tray there would be no way to bring it back.
    if (answer == StayOpen)
        return;
    if (QWidget* alarmCounter = pages->getFuncWidget(FW_DESKTOP_ALARM_TIP))
        alarmCounter->close();
}

void CTalvoMainWidget::paintEvent(QPaintEvent* event)
{
    constexpr int kOutlineRadius = 5;
    QPainter painter(this);
    painter.setPen(CStyleManager::color(SkinColor::Border));
    // One pixel larger than the widget on each side, so the straight lines fall outside and only
    // the arcs at the corners show.
    painter.drawRoundedRect(rect().adjusted(-1, -1, 1, 1), kOutlineRadius, kOutlineRadius);
    CTalvoMainBackWidget::paintEvent(event);
}

void CTalvoMainWidget::resizeEvent(QResizeEvent* event)
{
    // The mask is cut for one size, so it has to be made again after each resize.
    if (!CMainIni::isHasFrame())
        setRoundedMask(this, CMainIni::_guiTalvoMainWidgetArcR);
    CTalvoMainBackWidget::resizeEvent(event);
}

void parse_show_functon_widget(CTalvoMainWidget* mainWindow)
{
    // Each call brings its page to the front, so the last one stays there. The answers are
    // ignored: a page that cannot be opened does not hold up the rest.
    for (const FunctionWidget id : {FW_SYSTEM_CONFIG, FW_DEVICE_CONFIG, FW_DEVICE_MANAGER, FW_MONITOR1})
        mainWindow->onSelectedFuction(id);
}
