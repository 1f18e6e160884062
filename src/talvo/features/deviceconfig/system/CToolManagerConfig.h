#pragma once

#include "ConfigTabs.h"

// The restore-defaults page and the user manager page under two tabs of one sheet. Nothing in the program opens it: the
// menu shows both pages on buttons of their own. Whoever does hands it the user manager page's maker.
class CToolManagerConfig : public ConfigTabs {
    Q_OBJECT

public:
    explicit CToolManagerConfig(std::function<CConfigPageBase*()> userManagerPage, QWidget* parent = nullptr);
};
