#pragma once

#include "DetectionPage.h"

class CAreaSelect;
class QToolButton;

// Motion detection of a channel: its switch, sensitivity, the region over a fresh picture, and what it sets off.
class CVDMotionDetect : public DetectionPage<DCC_MOTION_DETECT> {
    Q_OBJECT

public:
    explicit CVDMotionDetect(QWidget* parent = nullptr);

    CAreaSelect* regionDialog() const { return m_regionDialog; }

private:
    void onBtnRegionSetting();
    void prepare() override;
    // The record's grid, when it is one that the region can carry.
    bool hasRegion();
    void onUpdateCapturePic(const QString& path);

    CAreaSelect* m_regionDialog;
    QToolButton* m_regionButton;
    bool m_awaitingPicture = false;
};
