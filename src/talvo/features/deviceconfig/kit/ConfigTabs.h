#pragma once

#include "ConfigSheet.h"

#include "ConfigMenu.h"

#include <functional>
#include <vector>

class ConfigLink;
class QTabWidget;

// A sheet with a tab for each of its pages that the selection is offered. Apply and OK save the current tab only. Its
// tabs are rows of the page table (ConfigPageRegistry::addTab).
class ConfigTabs : public ConfigSheet {
    Q_OBJECT

public:
    // The object name becomes "DeviceConfigWidget_" + className.
    explicit ConfigTabs(const QString& className, QWidget* parent = nullptr);
    ~ConfigTabs() override;

    // The page is made when its tab is first offered, which a null rule always is. The text is translated in the
    // context "ConfigPages".
    void addTab(const char* text, std::function<CConfigPageBase*()> create, ConfigMenu::Rule rule = nullptr)
    {
        m_tabs.push_back({text, rule, std::move(create)});
    }

    CConfigPageBase* currentPage() const override;
    QList<CConfigPageBase*> pages() const override;
    void showPage(CConfigPageBase* page) override;
    void dropEdits() override;
    // Leaves unless the page refuses its input, which it tells and whose control it focuses; also without a tab or a
    // record. The edits of other tabs are asked about first.
    void onOk() override;

    // The tabs are chosen before the pages are shown, as only the first of them is to ask for its record.
    void setVisible(bool visible) override;

private:
    struct Tab {
        const char* text;
        ConfigMenu::Rule rule;
        std::function<CConfigPageBase*()> create;
        CConfigPageBase* page = nullptr;
        QWidget* holder = nullptr;
    };

    ConfigTabs(QTabWidget* tabWidget, const QString& className, QWidget* parent);

    void offerSupportedTabs();
    void showFirstTab();
    void onUpdateConfig(int command);
    void leaveOtherTabs(const CConfigPageBase* saved);

    QTabWidget* m_tabWidget;
    std::vector<Tab> m_tabs;
    ConfigLink* m_link = nullptr;
    bool m_leaving = false; // OK was pressed, and the edits of other tabs are being asked about
};
