#include "CMainTabBar.h"

#include "CAboutDialog.h"
#include "CAppVersionInfo.h"
#include "CFuncWidgetManager.h"
#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CMainTab.h"
#include "CMessageBox.h"
#include "CStyleManager.h"
#include "CTalvoMainBackWidget.h"
#include "Form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr int kRightMargin = 60;
constexpr int kHiddenTabsMenuShift = 40;
constexpr QSize kTitleButtonSize{18, 18};

// The skin menu shows folder names translated.
[[maybe_unused]] constexpr const char* kSkinNames[] = {QT_TRANSLATE_NOOP("CMainTabBar", "default"),
                                                       QT_TRANSLATE_NOOP("CMainTabBar", "light")};

// A long title gets a second line, unless that would leave next to nothing on the first.
QString wrapTitle(QString title)
{
    constexpr int kLongestLine = 15;
    constexpr int kShortestLine = 5;
    const int space = title.indexOf(QRegularExpression("\\s"), kShortestLine);
    if (title.size() > kLongestLine && space >= 0)
        title.insert(space, '\n');
    return title;
}

bool carriesATab(const QMimeData& data)
{
    return data.data("id").isEmpty() && !data.hasFormat("application/x-qabstractitemmodeldatalist")
           && !data.hasFormat("recordChannel_id");
}

} // namespace

CMainTabBar::CMainTabBar(QWidget* parent)
    : CTitleBar(parent)
    , m_faces(new QButtonGroup(this))
    , m_layout(new QHBoxLayout(this))
    , m_tabWidth(CMainIni::currentMainTabBarFunctionButtonSize())
    , m_reservedWidth(m_tabWidth)
{
    m_layout->setContentsMargins(0, 0, kRightMargin, 0);
    m_layout->setSpacing(0);
    addLogo();
    m_layout->addStretch();
    addButtons();
    hideTitleButtons();
    setObjectName("MainTabBar");

    connect(m_faces, &QButtonGroup::idClicked, this, &CMainTabBar::selectedFunction);
}

void CMainTabBar::addLogo()
{
    const QPixmap picture = CStyleManager::pixmap("/logos/logo_top_main.png");
    auto* logo = new QLabel;
    logo->setPixmap(picture);
    logo->setFixedSize(picture.size() / picture.devicePixelRatio());
    m_layout->addWidget(logo);
    m_reservedWidth += logo->width();
}

void CMainTabBar::addButtons()
{
    CAppVersionInfo* version = CAppVersionInfo::Instance();

    m_hiddenTabsButton = addBarButton("BtnHidenTabs", "/buttons/arrowdown.png", {20, 40}, 20);
    connect(m_hiddenTabsButton, &QToolButton::clicked, this, &CMainTabBar::onShowHidenTab);

    QToolButton* update = addBarButton("BtnUpdate", "/buttons/update.png", {22, 22}, 20);
    update->setToolTip(tr("Application of a new version is released, click to download"));
    update->hide();
    connect(update, &QToolButton::clicked, this, &CMainTabBar::updateApp);
    connect(update, &QToolButton::clicked, this, &CMainTabBar::onUpdate);
    connect(version, &CAppVersionInfo::upgraderd, update, &QWidget::setVisible);

    constexpr int kGap = 15;
    m_layout->addSpacing(kGap);
    m_reservedWidth += kGap;

    QToolButton* skin = addBarButton("BtnSkin", "/buttons/skin.png", {20, 20}, 18);
    skin->setToolTip(tr("Change skin"));
    skin->setHidden(!CMainIni::isShowTheme() || version->hasVersionInfo());
    connect(skin, &QToolButton::clicked, this, &CMainTabBar::onSkin);

    QToolButton* about = addBarButton("BtnAbout", "/buttons/sys_about.png", {25, 25}, 25);
    about->setHidden(!version->hasVersionInfo());
    connect(about, &QToolButton::clicked, this, &CMainTabBar::onAbout);
}

QToolButton* CMainTabBar::addBarButton(const QString& name, const QString& picture, QSize size, int iconSize)
{
    auto* button = form::make<QToolButton>(name, this);
    button->setFixedSize(size);
    button->setIcon(CStyleManager::icon(picture));
    button->setIconSize({iconSize, iconSize});
    m_layout->addWidget(button);
    m_reservedWidth += size.width();
    return button;
}

// The main window has the system's frame, with the system's buttons.
void CMainTabBar::hideTitleButtons()
{
    setButtonSize(kTitleButtonSize);
    initUI(CStyleManager::styleDir());
    for (QToolButton* button : {minButton(), maxButton(), closeButton()}) {
        button->hide();
        m_reservedWidth += kTitleButtonSize.width();
    }
}

int CMainTabBar::addTab(const QString& tabName, const QIcon& icon, bool bClose, QWidget* grabWidget, int id)
{
    if (id == -1)
        id = m_nextId++;
    if (!hasTab(id))
        createTab({id, wrapTitle(tabName), icon, bClose, grabWidget});
    setCurrentIndex(id);
    updateHiddenTabsButton();
    return id;
}

void CMainTabBar::createTab(const sTabInfo& info)
{
    auto* tab = new CMainTab(this);
    tab->setFixedWidth(m_tabWidth);
    tab->setTabInfo(info);
    m_faces->addButton(tab->button(), info.id);
    m_tabs.insert(info.id, tab);
    connect(tab, &CMainTab::dropWidget, this, &CMainTabBar::dropWidget);
    connect(tab, &CMainTab::closed, this, &CMainTabBar::onClosed);

    // Until the bar is shown it has no width to go by; its first resize sorts the tabs out.
    if (isVisible() && m_shown.size() >= capacity() && !m_shown.isEmpty())
        hideLastShown();
    bringToFront(tab);
}

void CMainTabBar::setCurrentIndex(int id)
{
    CMainTab* tab = m_tabs.value(id);
    if (!tab)
        return;
    if (m_hidden.removeOne(tab)) {
        bringToFront(tab);
        hideLastShown();
    }
    tab->setChecked(true);
}

void CMainTabBar::choose(int id)
{
    setCurrentIndex(id);
    emit selectedFunction(id);
}

void CMainTabBar::onClosed(QToolButton* btn)
{
    if (btn)
        closeTab(m_faces->id(btn), true);
}

void CMainTabBar::closeTab(int id, bool reset)
{
    if (reset)
        CFuncWidgetManager::Instance()->resetFuncWidget(static_cast<FunctionWidget>(id));

    if (CMainTab* tab = m_tabs.take(id)) {
        m_faces->removeButton(tab->button());
        m_layout->removeWidget(tab);
        tab->hide();
        tab->deleteLater();
        m_hidden.removeOne(tab);
        if (m_shown.removeOne(tab) && !m_hidden.isEmpty())
            showLastHidden();

        if (m_tabs.isEmpty())
            emit tabIsEmpty();
        else if (!m_shown.isEmpty())
            choose(m_shown.first()->tabInfo().id);
    }
    updateHiddenTabsButton();
}

// The reserved width includes one tab, so the last tab may begin anywhere inside the rest.
int CMainTabBar::capacity() const
{
    return std::max(0, (width() - m_reservedWidth + m_tabWidth - 1) / m_tabWidth);
}

// A tab that cannot be closed stands first, any other directly after the first.
void CMainTabBar::bringToFront(CMainTab* tab)
{
    constexpr int kItemsBeforeTabs = 1; // the logo
    const int position = std::min(tab->tabInfo().closable ? 1 : 0, m_shown.size());
    m_shown.insert(position, tab);
    m_layout->removeWidget(tab);
    m_layout->insertWidget(kItemsBeforeTabs + position, tab);
    tab->show();
}

void CMainTabBar::hideLastShown()
{
    m_hidden.append(m_shown.takeLast());
    m_hidden.last()->hide();
}

void CMainTabBar::showLastHidden()
{
    m_shown.append(m_hidden.takeLast());
    m_shown.last()->show();
}

void CMainTabBar::updateHiddenTabsButton()
{
    m_hiddenTabsButton->setVisible(!m_hidden.isEmpty());
}

void CMainTabBar::resizeEvent(QResizeEvent* event)
{
    while (m_shown.size() > capacity())
        hideLastShown();
    while (m_shown.size() < capacity() && !m_hidden.isEmpty())
        showLastHidden();
    updateHiddenTabsButton();
    CTitleBar::resizeEvent(event);
}

void CMainTabBar::paintEvent(QPaintEvent*)
{
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, CStyleManager::color(SkinColor::MainTitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(SkinColor::MainTitleBackEnd));
    QPainter(this).fillRect(rect(), gradient);
}

void CMainTabBar::setMaxWindow(bool max)
{
    maxButton()->setChecked(max);
    onMaxNormal(max);
}

void CMainTabBar::onMinimal()
{
    if (target())
        target()->showMinimized();
}

void CMainTabBar::onMaxNormal(bool)
{
    toggleMaximized(tr("Max"), tr("Normal"));
}

void CMainTabBar::onClose()
{
    if (target())
        target()->close();
}

void CMainTabBar::onShowHidenTab()
{
    QMenu menu(this);
    for (const CMainTab* tab : qAsConst(m_hidden)) {
        const sTabInfo info = tab->tabInfo();
        menu.addAction(info.icon, info.title.simplified(), this, [this, id = info.id] { choose(id); });
    }
    menu.exec(m_hiddenTabsButton->mapToGlobal({-kHiddenTabsMenuShift, m_hiddenTabsButton->height()}));
}

void CMainTabBar::onSkin()
{
    QMenu menu(this);
    for (const QString& name : CStyleManager::skinNames()) {
        QAction* action = menu.addAction(tr(qUtf8Printable(name)));
        action->setData(name);
        action->setCheckable(name == CMainIni::currentThemeName());
        action->setChecked(action->isCheckable());
    }
    if (const QAction* chosen = menu.exec(QCursor::pos()))
        onSelectSkin(chosen->data().toString());
}

void CMainTabBar::onSelectSkin(const QString& name)
{
    if (name == CMainIni::currentThemeName())
        return;
    CMainIni::setThemeName(name);
    if (!CMessageBox::confirm(QApplication::activeWindow(), tr("Do you want to restart this application immediately?")))
        return;
    CFuncWidgetManager::Instance()->saveLiveLayout();
    QCoreApplication::exit(kRestartExitCode);
}

void CMainTabBar::onUpdate()
{
    CAppVersionInfo::Instance()->startUpdateApp();
}

void CMainTabBar::onAbout()
{
    CAboutDialog().exec();
}

void CMainTabBar::onCloseTalvoMainWidget(int scope, int)
{
    if (scope != ThisWindow && scope != WholeProgram)
        return;

    CFuncWidgetManager* pages = CFuncWidgetManager::Instance();
    if (scope == WholeProgram)
        CGlobalLogic::Instance()->stopAllRecord();
    for (auto tab = m_tabs.keyBegin(); tab != m_tabs.keyEnd(); ++tab)
        pages->resetFuncWidget(static_cast<FunctionWidget>(*tab));

    const QPointer<QWidget> window = target(); // may be one of the detached windows
    if (scope == WholeProgram)
        pages->closeAllSubTalvoMainWidget();
    if (window)
        window->close();
}

bool CMainTabBar::dropedTab(int id)
{
    choose(id);
    return true;
}

void CMainTabBar::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void CMainTabBar::dragMoveEvent(QDragMoveEvent* event)
{
    event->setAccepted(event->source() != this);
}

void CMainTabBar::dropEvent(QDropEvent* event)
{
    const auto* tab = qobject_cast<CMainTab*>(event->source());
    if (!tab || !carriesATab(*event->mimeData()))
        return;

    if (isAncestorOf(tab)) {
        event->setDropAction(Qt::LinkAction);
    } else {
        event->setDropAction(Qt::TargetMoveAction);
        m_dropOnMine = true;
        emit dropWidget(tab->tabInfo(), MWT_DETACHED);
    }
    event->accept();
}
