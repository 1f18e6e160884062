#pragma once

#include "ConfigPage.h"

#include <records/config/Alarm.h>

class AlarmLinkageRows;

// Camera masking detection of a channel: its switch, sensitivity and what it sets off.
class CVDBlindDetect : public ConfigPage<SHELTER_ALARM_CONFIG_INFO> {
    Q_OBJECT

public:
    explicit CVDBlindDetect(QWidget* parent = nullptr);

private:
    void fill() override;
    bool store() override;

    AlarmLinkageRows* m_linkage;
};
