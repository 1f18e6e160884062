#pragma once

#include "ConfigPage.h"

class EntryChooser;

// Reporting to an alarm centre, for each of the protocols that the device offers.
class CNetAlarmCenterConfig : public ConfigPage<DCC_NET_ALARM_CENTER> {
    Q_OBJECT

public:
    explicit CNetAlarmCenterConfig(QWidget* parent = nullptr);

private:
    void fill() override;

    EntryChooser* m_type;
};
