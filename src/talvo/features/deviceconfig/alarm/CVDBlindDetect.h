#pragma once

#include "DetectionPage.h"

// Camera masking detection of a channel: its switch, sensitivity and what it sets off.
class CVDBlindDetect : public DetectionPage<DCC_BLIND_DETECT> {
    Q_OBJECT

public:
    explicit CVDBlindDetect(QWidget* parent = nullptr);
};
