#pragma once

#include "ConfigPage.h"

class QPushButton;

// The mail server that the device sends its alarms through, and a test mail with the values on the screen.
class CNetEmailConfig : public ConfigPage<DCC_NET_EMAIL> {
    Q_OBJECT

public:
    explicit CNetEmailConfig(QWidget* parent = nullptr);

private:
    void onbtnTest();
    void onTestResult(int result);

    void fill() override;

    QCheckBox* m_enable;
    QCheckBox* m_safeConnection;
    QPushButton* m_test;
    QLabel* m_status;
    // Right after a record comes every field follows Enable alone; once a box is clicked, the account follows the
    // secure connection too.
    bool m_fieldsFollowEnable = true;
    bool m_testing = false;
};
