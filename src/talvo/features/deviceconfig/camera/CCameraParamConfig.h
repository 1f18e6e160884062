/*
 * Declares the page and the controls it handles beyond plain binding: two lists refilled for each
 * record, and two time edits in milliseconds over fields in microseconds.
 */
#pragma once

#include "ConfigPage.h"

// The image settings of an IP camera.
class CCameraParamConfig : public ConfigPage<DCC_CAMERA_PARAM> {
    Q_OBJECT

public:
    explicit CCameraParamConfig(QWidget* parent = nullptr);

private:
    void bindExposureTime(QLineEdit* edit, std::int32_t& field, const QString& unsetText);
    void onLeExposureModeTimeChanged();

    void prepare() override;
    bool store() override;
    void listExposureModes();
    void listFisheyeScenes();

    QComboBox* m_exposureMode;
    QLineEdit* m_timeLower;
    QLineEdit* m_timeUpper;
    QComboBox* m_fisheyeScenes;
};
