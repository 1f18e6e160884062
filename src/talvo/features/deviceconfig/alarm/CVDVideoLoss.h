#pragma once

#include "ConfigPage.h"

#include <records/config/Alarm.h>

class AlarmLinkageRows;

// Video loss detection of a channel: its switch and what it sets off.
class CVDVideoLoss : public ConfigPage<DCC_VIDEO_LOSS> {
    Q_OBJECT

public:
    explicit CVDVideoLoss(QWidget* parent = nullptr);

private:
    void fill() override;
    bool store() override;

    AlarmLinkageRows* m_linkage;
};
