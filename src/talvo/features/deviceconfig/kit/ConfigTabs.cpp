#include "ConfigTabs.h"

#include "CConfigPageBase.h"

#include <QCoreApplication>
#include <QTabWidget>

ConfigTabs::ConfigTabs(const QString& className, QWidget* parent)
    : ConfigTabs(new QTabWidget, className, parent)
{
}

ConfigTabs::ConfigTabs(QTabWidget* tabWidget, const QString& className, QWidget* parent)
    : ConfigSheet(Content{tabWidget}, parent)
    , m_tabWidget(tabWidget)
{
    setObjectName("DeviceConfigWidget_" + className);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &ConfigTabs::updateButtons);
}

ConfigTabs::~ConfigTabs()
{
    m_tabWidget->disconnect(this); // it reports a change for each page that goes
}

CConfigPageBase* ConfigTabs::currentPage() const
{
    for (const Tab& tab : m_tabs) {
        if (tab.holder && tab.holder == m_tabWidget->currentWidget())
            return tab.page;
    }
    return nullptr;
}

QList<CConfigPageBase*> ConfigTabs::pages() const
{
    QList<CConfigPageBase*> pages;
    for (const Tab& tab : m_tabs) {
        if (tab.page)
            pages.append(tab.page);
    }
    return pages;
}

void ConfigTabs::showPage(CConfigPageBase* page)
{
    for (const Tab& tab : m_tabs) {
        if (tab.page == page && m_tabWidget->indexOf(tab.holder) >= 0)
            m_tabWidget->setCurrentWidget(tab.holder);
    }
}

void ConfigTabs::dropEdits()
{
    for (const Tab& tab : m_tabs) {
        if (tab.page)
            tab.page->dropEdits();
    }
}

void ConfigTabs::onOk()
{
    CConfigPageBase* page = currentPage();
    if (page && page->isLoaded() && !page->apply(CConfigPageBase::Then::Leave))
        return; // refused, and told
    m_leaving = true;
    leaveOtherTabs(page);
}

// OK saves the tab shown; the edits of another are asked about before the sheet is left, and what the operator chose to
// save is stored by then.
void ConfigTabs::leaveOtherTabs(const CConfigPageBase* saved)
{
    for (CConfigPageBase* edited : editedPages()) {
        if (edited == saved)
            continue;
        showPage(edited);
        edited->askToSaveEdits([this, saved](bool leave) {
            if (!m_leaving)
                return; // the sheet was left meanwhile
            m_leaving = leave;
            if (leave)
                leaveOtherTabs(saved);
        });
        return;
    }
    m_leaving = false;
    emit returnToMainPanel();
}

void ConfigTabs::setVisible(bool visible)
{
    if (!visible)
        m_leaving = false;
    if (visible && !isVisible()) {
        if ((m_link = ConfigLink::around(this)))
            connect(m_link, &ConfigLink::answered, this, &ConfigTabs::onUpdateConfig, Qt::UniqueConnection);
        offerSupportedTabs();
        showFirstTab();
    }
    ConfigSheet::setVisible(visible);
}

// The first, unless a page keeps edits for the selection: then the one in front if it does, else the first that does,
// so that the operator sees what Apply would store.
void ConfigTabs::showFirstTab()
{
    CConfigPageBase* shown = currentPage();
    if (shown && shown->hasEdits())
        return;
    for (CConfigPageBase* page : pages()) {
        if (page->hasEdits())
            showPage(page);
        if (currentPage() == page && page->hasEdits())
            return;
    }
    m_tabWidget->setCurrentIndex(0);
}

// When another device is selected under an open sheet, its capabilities come after the sheet is shown again.
void ConfigTabs::onUpdateConfig(int command)
{
    if (command == DCC_SYSTEM_FUNCTION && isVisible())
        offerSupportedTabs();
}

void ConfigTabs::offerSupportedTabs()
{
    static const ConfigCommonInfo nothing;
    const ConfigCommonInfo& selection = m_link ? m_link->selection() : nothing;
    int position = 0;
    for (Tab& tab : m_tabs) {
        const int present = m_tabWidget->indexOf(tab.holder);
        if (!ConfigMenu::offers(tab.rule, selection)) {
            m_tabWidget->removeTab(present);
            continue;
        }
        if (!tab.page) {
            tab.page = tab.create();
            tab.holder = scrolling(tab.page);
            follow(tab.page);
        }
        if (present < 0)
            m_tabWidget->insertTab(position, tab.holder, QCoreApplication::translate("ConfigPages", tab.text));
        ++position;
    }
    updateButtons();
}
