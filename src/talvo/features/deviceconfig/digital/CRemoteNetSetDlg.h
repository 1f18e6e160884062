#pragma once

#include "CBoxDialog.h"

#include <records/config/Channels.h>

#include <array>

class QLineEdit;

// Builds the request that gives a device on a recorder's network a new address, mask and gateway, with the device's
// own login. Its opener fills the members before it opens the dialog, and sends _ipSetCfg after OK.
class CRemoteNetSetDlg : public CBoxDialog {
    Q_OBJECT

public:
    explicit CRemoteNetSetDlg(QWidget* parent = nullptr);

    QString _strUser;
    QString _strPassword;
    QString _strAddress;      // shown when no found device was copied
    bool _bNetCopied = false; // _netCommon holds the device as the search found it
    int _nDevType = 0;
    int _nChannel = 0;
    tagHalden_NetworkCommon _netCommon{};
    NetworkIPv4 _subnetMask = 0;
    NetworkIPv4 _gateway = 0;
    std::array<unsigned char, 4> _recorderIp{};
    std::array<unsigned char, 4> _recorderMask{};
    std::array<unsigned char, 4> _recorderGateway{};
    SDK_IPSetCfg _ipSetCfg{};

public slots:
    void onBtnAuto();
    void onbtnOK();
    void onbtnCancel();

protected:
    void iniDlg() override;

private:
    void showData(const tagHalden_NetworkCommon& common);
    void showData2(const QString& address, NetworkIPv4 mask, NetworkIPv4 gateway);

    QLineEdit* m_address;
    QLineEdit* m_mask;
    QLineEdit* m_gateway;
    QLineEdit* m_user;
    QLineEdit* m_password;
};
