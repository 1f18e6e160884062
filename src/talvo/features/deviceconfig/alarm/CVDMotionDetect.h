#pragma once

#include "ConfigPage.h"

#include <records/config/Alarm.h>

class AlarmLinkageRows;
class CAreaSelect;
class QToolButton;

// Motion detection of a channel: its switch, sensitivity, the region over a fresh picture, and what it sets off.
class CVDMotionDetect : public ConfigPage<DCC_MOTION_DETECT> {
    Q_OBJECT

public:
    explicit CVDMotionDetect(QWidget* parent = nullptr);

    CAreaSelect* regionDialog() const { return m_regionDialog; }

private:
    void onBtnRegionSetting();
    void prepare() override;
    void fill() override;
    bool store() override;
    // The record's grid, when it is one that the region can carry.
    bool hasRegion();
    void onUpdateCapturePic(const QString& path);

    AlarmLinkageRows* m_linkage;
    CAreaSelect* m_regionDialog;
    QToolButton* m_regionButton;
    bool m_awaitingPicture = false;
};
