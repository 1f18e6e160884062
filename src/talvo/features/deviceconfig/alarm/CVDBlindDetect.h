#pragma once

#include "ConfigPage.h"

#include <records/config/Alarm.h>

class AlarmLinkageRows;

// Camera masking detection of a channel: its switch, sensitivity and what it sets off.
class CVDBlindDetect : public ConfigPage<DCC_BLIND_DETECT> {
    Q_OBJECT

public:
    explicit CVDBlindDetect(QWidget* parent = nullptr);

private:
    void fill() override;
    bool store() override;

    AlarmLinkageRows* m_linkage;
};
