#pragma once

#include "ConfigSheet.h"

#include <records/config/SystemFunction.h>

#include <functional>
#include <vector>

class ConfigLink;
class QTabWidget;

// A sheet with a tab for each of its pages that the device supports. Apply and OK save the current tab only.
class ConfigTabs : public ConfigSheet {
    Q_OBJECT

public:
    using Capability = ConfigFlag SDK_SystemFunction::*;

    // The object name becomes "DeviceConfigWidget_" + className.
    explicit ConfigTabs(const QString& className, QWidget* parent = nullptr);
    ~ConfigTabs() override;

    // The page is created when its tab is first offered. Without a capability it always is.
    template <class Page>
    void addTab(const QString& text, Capability capability = nullptr)
    {
        m_tabs.push_back({text, capability, [] { return new Page; }});
    }

    CConfigPageBase* currentPage() const override;
    // Leaves even when the page refuses its input.
    void onOk() override;

    // The tabs are chosen before the pages are shown, as only the first of them is to ask for its record.
    void setVisible(bool visible) override;

private:
    struct Tab {
        QString text;
        Capability capability;
        std::function<CConfigPageBase*()> create;
        CConfigPageBase* page = nullptr;
        QWidget* holder = nullptr;
    };

    ConfigTabs(QTabWidget* tabWidget, const QString& className, QWidget* parent);

    void offerSupportedTabs();
    void onUpdateConfig(int command);

    QTabWidget* m_tabWidget;
    std::vector<Tab> m_tabs;
    ConfigLink* m_link = nullptr;
};
