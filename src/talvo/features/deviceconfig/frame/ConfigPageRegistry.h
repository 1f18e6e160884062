#pragma once

#include "ConfigMenu.h"
#include "ConfigSheet.h"

#include <functional>
#include <map>
#include <type_traits>

// What each button of the menu opens. A row of the menu that has no entry here gets no button.
class ConfigPageRegistry {
public:
    // A page, which gets a sheet around it, or a sheet of its own such as a ConfigTabs.
    template <class Page>
    void add(ConfigMenu::Id id)
    {
        m_factories[id] = []() -> ConfigSheet* {
            if constexpr (std::is_base_of_v<ConfigSheet, Page>)
                return new Page;
            else
                return new ConfigSheet(new Page);
        };
    }

    bool contains(int id) const { return m_factories.count(id) > 0; }
    ConfigSheet* create(int id) const { return m_factories.at(id)(); }

private:
    std::map<int, std::function<ConfigSheet*()>> m_factories;
};
