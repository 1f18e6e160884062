#pragma once

#include "ConfigPage.h"

#include <records/config/Alarm.h>

#include <array>

class QButtonGroup;
class QCheckBox;
class QRadioButton;

// How each alarm output of a device works: automatically, by hand, or not at all; with its present state.
class CAlarmOutputConfig : public ConfigPage<DCC_ALARM_OUT> {
    Q_OBJECT

public:
    static constexpr int kShownOutputs = 8;

    explicit CAlarmOutputConfig(QWidget* parent = nullptr);

    // Only a record of 1 to 8 outputs is shown, and saved.
    bool hasSettings() const override;

private:
    enum Mode { Auto, Manual, Closed, kModes };

    void fill() override;
    bool store() override;
    int shownOutputs() const;
    void onAllToggled(int mode, bool checked);
    // The All button of a mode is checked while every shown output has that mode.
    void updateAll();

    std::array<QRadioButton*, kModes> m_all{};
    std::array<QButtonGroup*, kShownOutputs> m_modes{};
    std::array<QCheckBox*, kShownOutputs> m_status{};
    bool m_settingAll = false;
};
