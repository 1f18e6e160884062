#pragma once

#include "CBoxDialog.h"

#include <records/client/DeviceRecords.h>

#include <deque>

class CMyIpAddrEdit;
class QLineEdit;

// Changes the IPv4 address, mask and gateway of a stored device that is on the local network.
class CModifyDeviceIP : public CBoxDialog {
    Q_OBJECT

public:
    explicit CModifyDeviceIP(QWidget* parent = nullptr);

    // Fills the form with what the last search found. Positive when it found the device.
    int setWnd(const QString& serial, const QString& mac);

public slots:
    void onbtnAutoGetAddress();
    void onbtnModifyIPAddress();
    void onbtnClose() { close(); }
    void onUpdateGetAutoGetAddressInfo(long deviceId, int result);
    void onUpdateModifyDeviceIPResult(long deviceId, int result);

private:
    struct Ui_CModifyDeviceIP {
        CMyIpAddrEdit* address;
        CMyIpAddrEdit* mask;
        CMyIpAddrEdit* gateway;
        QToolButton* autoGetAddress;
        QLineEdit* httpPort;
        QLineEdit* tcpPort;
        QLineEdit* mac;
        QLineEdit* userName;
        QLineEdit* password;
    };

    void showAddresses(const Halden_LanDeviceInfo& device);
    QString faultOfAddresses() const;
    long storedDeviceId() const;

    Ui_CModifyDeviceIP m_ui{};
    QString m_lanKey;
    Halden_LanDeviceInfo m_found;
    // The client library uses these after the call that handed them over has returned.
    Halden_LanDeviceInfo m_proposal;
    std::deque<Halden_ModifyIpRequest> m_requests;
};
