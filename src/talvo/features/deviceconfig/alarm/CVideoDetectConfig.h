#pragma once

#include "ConfigTabs.h"

// Motion detection, camera masking and video loss, each on its tab while the device has it.
class CVideoDetectConfig : public ConfigTabs {
    Q_OBJECT

public:
    explicit CVideoDetectConfig(QWidget* parent = nullptr);
};
