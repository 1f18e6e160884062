#pragma once

#include "DetectionPage.h"

// Video loss detection of a channel: its switch and what it sets off.
class CVDVideoLoss : public DetectionPage<DCC_VIDEO_LOSS> {
    Q_OBJECT

public:
    explicit CVDVideoLoss(QWidget* parent = nullptr);
};
