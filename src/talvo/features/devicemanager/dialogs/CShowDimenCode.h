#pragma once

#include "CBoxDialog.h"

class QLabel;
class QLineEdit;

// Shows a stored device's name and serial number, and the serial number as a QR code.
class CShowDimenCode : public CBoxDialog {
    Q_OBJECT

public:
    explicit CShowDimenCode(QWidget* parent = nullptr);

public slots:
    // Chooses the device for the next opening.
    void onShowDimenCode(int deviceId) { m_deviceId = deviceId; }

protected:
    void iniDlg() override;

private:
    int m_deviceId = 0;
    QLineEdit* m_name;
    QLineEdit* m_serial;
    QLabel* m_picture;
};
