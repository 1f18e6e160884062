#include "CRemoteNetSetDlg.h"

#include "FancyMessageBox.h"
#include "Form.h"
#include "RemoteDevices.h"

namespace {

// The address that Auto proposes after a recorder at the end of its range moves on to the next range once a run.
bool s_nextRangeTaken = false;

QString bytesText(const std::array<unsigned char, 4>& bytes)
{
    return QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

} // namespace

CRemoteNetSetDlg::CRemoteNetSetDlg(QWidget* parent)
    : CBoxDialog("CRemoteNetSetDlg", parent)
    , m_address(form::lineEdit("lineEditIPAddress"))
    , m_mask(form::lineEdit("lineEditNetMask"))
    , m_gateway(form::lineEdit("lineEditDefaultGateWay"))
    , m_user(form::lineEdit("lineEditUserName"))
    , m_password(form::passwordEdit("lineEditPassword"))
{
    setWindowTitle(tr("Net Set"));
    QToolButton* autoButton = form::button(tr("Auto"));
    QToolButton* ok = form::primaryButton(tr("OK"));
    QToolButton* cancel = form::button(tr("Cancel"));
    for (QLineEdit* edit : {m_address, m_mask, m_gateway, m_user, m_password})
        edit->setMinimumWidth(150);
    form::fill(this,
               form::column({
                   form::rows({
                       {form::label(tr("IPAddress"), "labelIPAddress"), m_address},
                       {form::label(tr("NetMask"), "labelNetMask"), m_mask},
                       {form::label(tr("DefaultGateWay"), "labelDefaultGateWay"), m_gateway},
                       {form::label(tr("User Name"), "labelUserName"), m_user},
                       {form::label(tr("Password"), "labelPassword"), m_password},
                   }),
                   form::stretch,
                   form::row({form::stretch, autoButton, ok, cancel, form::stretch}),
               }),
               QMargins(40, 20, 40, 30));
    connect(autoButton, &QToolButton::clicked, this, &CRemoteNetSetDlg::onBtnAuto);
    connect(ok, &QToolButton::clicked, this, &CRemoteNetSetDlg::onbtnOK);
    connect(cancel, &QToolButton::clicked, this, &CRemoteNetSetDlg::onbtnCancel);
}

void CRemoteNetSetDlg::iniDlg()
{
    if (_bNetCopied)
        showData(_netCommon);
    else
        showData2(_strAddress, _subnetMask, _gateway);
}

void CRemoteNetSetDlg::showData(const tagHalden_NetworkCommon& common)
{
    m_address->setText(remote::addressText(common.HostIP));
    m_mask->setText(remote::addressText(common.Submask));
    m_gateway->setText(remote::addressText(common.Gateway));
}

void CRemoteNetSetDlg::showData2(const QString& address, NetworkIPv4 mask, NetworkIPv4 gateway)
{
    m_address->setText(address);
    m_mask->setText(remote::addressText(mask));
    m_gateway->setText(remote::addressText(gateway));
}

void CRemoteNetSetDlg::onBtnAuto()
{
    std::array<unsigned char, 4> next = _recorderIp;
    if (next[3] == 255 && !s_nextRangeTaken) {
        _recorderIp[2] = static_cast<unsigned char>(_recorderIp[2] + 1);
        next = _recorderIp;
        s_nextRangeTaken = true;
    }
    next[3] = static_cast<unsigned char>(next[3] + 1);
    m_address->setText(bytesText(next));
    m_mask->setText(bytesText(_recorderMask));
    m_gateway->setText(bytesText(_recorderGateway));
}

// A part that is not a number 0-255 would give the device an address that nobody typed.
void CRemoteNetSetDlg::onbtnOK()
{
    const std::optional<NetworkIPv4> address = remote::parseAddress(m_address->text().trimmed());
    const std::optional<NetworkIPv4> mask = remote::parseAddress(m_mask->text().trimmed());
    const std::optional<NetworkIPv4> gateway = remote::parseAddress(m_gateway->text().trimmed());
    for (const auto& [value, edit, name] :
         {std::tuple(address, m_address, tr("IP address")), std::tuple(mask, m_mask, tr("Subnet mask")),
          std::tuple(gateway, m_gateway, tr("Gateway"))}) {
        if (!value) {
            FancyMessageBox::showMessage(tr("%1 must be four numbers from 0 to 255, such as 192.168.1.10").arg(name));
            edit->setFocus();
            return;
        }
    }
    _netCommon.HostIP = *address;
    _netCommon.Submask = *mask;
    _netCommon.Gateway = *gateway;
    _strUser = m_user->text();
    _strPassword = m_password->text();

    _ipSetCfg =
        remote::addressChange(_nChannel, _nDevType, _netCommon, _strUser.toLocal8Bit(), _strPassword.toLocal8Bit());
    if (!_bNetCopied) {
        SDK_CONFIG_NET_COMMON& common = _ipSetCfg.NetCommon;
        common.HttpPort = 80;
        common.TcpPort = 34567;
        common.ExtraPort1 = 8443;
        common.ExtraPort2 = 34562;
        common.ExtraValue1 = 10;
        common.ExtraValue2 = 0;
        common.ExtraValue3 = 0;
        common.TransferPlan = 0;
    }
    accept();
}

void CRemoteNetSetDlg::onbtnCancel()
{
    reject();
}
