#pragma once

#include "ConfigPage.h"

#include <records/config/Camera.h>

#include <memory>

struct Ui_CCameraParamConfig;

// The image settings of an IP camera.
class CCameraParamConfig : public ConfigPage<DCC_CAMERA_PARAM> {
    Q_OBJECT

public:
    explicit CCameraParamConfig(QWidget* parent = nullptr);
    ~CCameraParamConfig() override;

private:
    void bindExposure();
    void bindExposureTime(QLineEdit* edit, std::int32_t& field, const QString& unsetText);
    void onLeExposureModeTimeChanged();

    void prepare() override;
    bool store() override;
    void listExposureModes();
    void listFisheyeScenes();

    const std::unique_ptr<Ui_CCameraParamConfig> m_ui;
};
