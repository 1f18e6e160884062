#pragma once

#include "ConfigTabs.h"

// The restore-defaults page and the user manager page under two tabs of one sheet. Nothing in the program opens it: the
// menu shows both pages on buttons of their own.
class CToolManagerConfig : public ConfigTabs {
    Q_OBJECT

public:
    explicit CToolManagerConfig(QWidget* parent = nullptr);
};
