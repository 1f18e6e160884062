#pragma once

#include "ConfigMenu.h"
#include "ConfigTabs.h"

#include <functional>
#include <map>
#include <type_traits>

// The page table: what each button of the menu opens, a row for each page and each tab sheet. Every topic's folder adds
// its rows in the function of its …Pages.cpp, register…Pages(ConfigPageRegistry&), which the build finds and calls. A
// button of the menu that has no row gets no button.
class ConfigPageRegistry {
public:
    // A page, which gets a sheet around it; or a sheet of its own.
    template <class Page>
    void add(ConfigMenu::Id id)
    {
        m_rows[id].sheet = []() -> ConfigSheet* {
            if constexpr (std::is_base_of_v<ConfigSheet, Page>)
                return new Page;
            else
                return new ConfigSheet(new Page);
        };
    }

    // A sheet of tabs, whose object name becomes "DeviceConfigWidget_" + name. Its tabs are the rows of addTab().
    void addTabs(ConfigMenu::Id id, const QString& name)
    {
        Row& row = m_rows[id];
        row.sheet = [name, &tabs = row.tabs] {
            auto* sheet = new ConfigTabs(name);
            for (const Tab& tab : tabs)
                sheet->addTab(tab.text, tab.create, tab.rule);
            return sheet;
        };
    }
    // A tab of the button's sheet, offered while the rule holds; a null rule always offers it. The text is translated
    // in the context "ConfigPages"; the tabs stand in the order of their rows.
    template <class Page>
    void addTab(ConfigMenu::Id id, const char* text, ConfigMenu::Rule rule = nullptr)
    {
        m_rows[id].tabs.push_back({text, rule, []() -> CConfigPageBase* { return new Page; }});
    }

    bool contains(int id) const { return m_rows.count(id) > 0 && m_rows.at(id).sheet; }
    ConfigSheet* create(int id) const { return m_rows.at(id).sheet(); }

    // A row as the menu shows it: a button's own page, or a tab of its sheet.
    struct Entry {
        int id;
        const char* tab;       // null for the button's own page
        ConfigMenu::Rule rule; // the tab's
    };
    // Every page and every tab, by button and then in the order of the tabs; a sheet of tabs stands for its tabs.
    std::vector<Entry> entries() const
    {
        std::vector<Entry> entries;
        for (const auto& [id, row] : m_rows) {
            if (!row.sheet)
                continue;
            if (row.tabs.empty())
                entries.push_back({id, nullptr, nullptr});
            for (const Tab& tab : row.tabs)
                entries.push_back({id, tab.text, tab.rule});
        }
        return entries;
    }

private:
    struct Tab {
        const char* text;
        ConfigMenu::Rule rule;
        std::function<CConfigPageBase*()> create;
    };
    struct Row {
        std::function<ConfigSheet*()> sheet;
        std::vector<Tab> tabs;
    };

    std::map<int, Row> m_rows;
};
