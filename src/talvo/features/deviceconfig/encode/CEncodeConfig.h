#pragma once

#include "ConfigTabs.h"

// The encode pages of a channel.
class CEncodeConfig : public ConfigTabs {
    Q_OBJECT

public:
    explicit CEncodeConfig(QWidget* parent = nullptr);
};
