#pragma once

#include "CConfigPageBase.h"
#include "ConfigMenu.h"

#include <map>

class CButtonPanel;

// The menu of configuration pages. Its record is the device's capabilities, by which it decides what to offer.
class CDeviceConfigPanel : public CConfigPageBase {
    Q_OBJECT

public:
    // It writes the selection whenever the operator makes one.
    CDeviceConfigPanel(ConfigCommonInfo& selection, QWidget* parent);
    ~CDeviceConfigPanel() override;

    // Whether devices that speak this protocol have configuration pages.
    static bool isConfigurable(const Halden_DeviceInfo& device);

    void appendButton(const ConfigMenu::Row& row);

public slots:
    void onBindDeviceChannel(long device, int channel);
    void onUpdateConfig(int command, long device, int channel, char* data, int result) override;
    void onUpdateDeviceUpgradeProgress(long device, long length, int channel, int percent, int step, int error);

signals:
    void functionSelected(int menuId);

private:
    bool waitsBehindSpinner() const override { return false; }

    struct Button {
        const ConfigMenu::Row* row;
        bool offered;
    };

    void applyRules(ConfigMenu::Rule ConfigMenu::Row::*rule);
    void onChannelStates(long device);

    QWidget* m_groupBox;
    std::map<PanelType, CButtonPanel*> m_groups;
    std::vector<Button> m_buttons;
    long m_bindDeviceId = 0;
    ConfigCommonInfo& m_selection;
};
