#pragma once

#include "CBoxDialog.h"

#include <memory>

struct Halden_DeviceInfo;
struct Ui_CEditDeviceDlg;

// Adds a device by hand, or edits a stored one.
class CDeviceEditDlg : public CBoxDialog {
    Q_OBJECT

public:
    static constexpr int kNewDevice = -1;

    explicit CDeviceEditDlg(QWidget* parent = nullptr);
    ~CDeviceEditDlg() override;

    // Takes effect at the next opening.
    void setDeviceID(int id) { m_deviceId = id; }

protected:
    void iniDlg() override;
    void keyPressEvent(QKeyEvent* event) override;

protected slots:
    void onAccept();
    void onCancel() { close(); }
    // True when the device was stored.
    bool onSaveDeviceInfo();
    void onSelectedLoginType(int index);
    void onAddrChanged(const QString& address);
    void onDeviceNameChanged(const QString& name);
    void onVendorChanged();
    void onDeviceTypeChanged();

private:
    bool isAdding() const { return m_deviceId < 1; }

    void fillChoices();
    void showDevice(const Halden_DeviceInfo& device);
    void setCurLoginType(int type);
    void showLoginFields(int type);

    QString faultOfInput() const;
    QString enteredAddress() const;
    long addDevice();
    long editDevice(Halden_DeviceInfo device);

    const std::unique_ptr<Ui_CEditDeviceDlg> m_ui;
    long m_deviceId = kNewDevice;
    // Kept beside the list of login types, which has no entry for a UID.
    int m_loginType = 0;
    QString m_acceptedName;
    QString m_storedSerial;
};
