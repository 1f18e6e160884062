#pragma once

#include "CDropWidget.h"

class CLogInfoDevice;

// The log page: one tab for the client's log and one for those of the devices.
class CLogInfoWidget : public CDropWidget {
    Q_OBJECT

public:
    explicit CLogInfoWidget(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateDevicesInfo();

    CLogInfoDevice* m_deviceTab;
};
