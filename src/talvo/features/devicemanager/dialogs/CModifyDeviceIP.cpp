#include "CModifyDeviceIP.h"

#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CMyIpAddrEdit.h"
#include "DeviceCatalog.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"

#include <QHostAddress>

namespace {

// The answers that are no success.
constexpr int kNoSuchDevice = 0;
constexpr int kWrongCredentials = -1;
constexpr int kNoProposal = 0;
constexpr int kProposalFailed = -1;

// 0 for an address that is incomplete.
quint32 valueOf(const CMyIpAddrEdit* edit)
{
    return QHostAddress(edit->text()).toIPv4Address();
}

bool isSubnetMask(quint32 mask)
{
    const quint32 hostBits = ~mask;
    return mask != 0 && (hostBits & (hostBits + 1)) == 0;
}

} // namespace

CModifyDeviceIP::CModifyDeviceIP(QWidget* parent)
    : CBoxDialog("CModifyDeviceIP", parent)
{
    setWindowTitle(tr("Modify device IP"));
    setMinimumWidth(400);

    QToolButton* modify = form::primaryButton(tr("Modify"), "toolButtonModify");
    QToolButton* cancel = form::button(tr("Cancel"), "toolButtonCancel");
    QLayout* fields = form::rows({
        {tr("IP Address"), m_ui.address = form::make<CMyIpAddrEdit>("lineEditIPAddress")},
        {tr("NetMask"), m_ui.mask = form::make<CMyIpAddrEdit>("lineEditNetMask")},
        {tr("DefaultGateWay"), m_ui.gateway = form::make<CMyIpAddrEdit>("lineEditDefaultGateWay")},
        {{}, m_ui.autoGetAddress = form::button(tr("Auto GetAddress"), "toolButtonAutoGetAddress")},
        {tr("Http Port"), m_ui.httpPort = form::numberEdit("lineEditHttpPort", 1, 65535)},
        {tr("Tcp Port"), m_ui.tcpPort = form::numberEdit("lineEditTcpPort", 1, 65535)},
        {tr("Mac"), m_ui.mac = form::lineEdit("lineEditMac")},
        {tr("Name"), m_ui.userName = form::lineEdit("lineEditName")},
        {tr("Password"), m_ui.password = form::passwordEdit("lineEditPassword")},
    });
    form::fill(this, form::column({fields, form::stretch, form::buttonRow({modify, cancel})}, 16), 24);
    m_ui.mac->setEnabled(false);
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_ui.autoGetAddress, m_ui.httpPort, m_ui.tcpPort, m_ui.mac})
        form::setRowVisible(hidden, false);

    const CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(m_ui.autoGetAddress, &QToolButton::clicked, this, &CModifyDeviceIP::onbtnAutoGetAddress);
    connect(modify, &QToolButton::clicked, this, &CModifyDeviceIP::onbtnModifyIPAddress);
    connect(cancel, &QToolButton::clicked, this, &CModifyDeviceIP::onbtnClose);
    connect(logic, &CGlobalLogic::updateGetAutoGetAddressInfo, this, &CModifyDeviceIP::onUpdateGetAutoGetAddressInfo);
    connect(logic, &CGlobalLogic::updateModifyDeviceIPResult, this, &CModifyDeviceIP::onUpdateModifyDeviceIPResult);
}

int CModifyDeviceIP::setWnd(const QString& serial, const QString& mac)
{
    m_lanKey = DeviceCatalog::lanKey(serial, mac);
    const int result = CGlobalLogic::Instance()->getLanDeviceInfo(m_lanKey, &m_found);
    if (result <= 0) {
        FancyMessageBox::showMessage(tr("No information is available on the LAN"));
        return result;
    }
    showAddresses(m_found);
    m_ui.httpPort->setText(QString::number(m_found.httpPort));
    m_ui.tcpPort->setText(QString::number(m_found.port));
    m_ui.mac->setText(FixedText::read(m_found.macAddress));
    m_ui.userName->setText(CMainIni::DeviceDefaultUser());
    return result;
}

void CModifyDeviceIP::showAddresses(const Halden_LanDeviceInfo& device)
{
    m_ui.address->setText(FixedText::read(device.ipAddress));
    m_ui.mask->setText(FixedText::read(device.subnetMask));
    m_ui.gateway->setText(FixedText::read(device.gateway));
}

QString CModifyDeviceIP::faultOfAddresses() const
{
    const quint32 address = valueOf(m_ui.address);
    const quint32 mask = valueOf(m_ui.mask);
    if (!isSubnetMask(mask))
        return tr("SetSubMarkFailed");
    if (address == 0 || (address & mask) != (valueOf(m_ui.gateway) & mask))
        return tr("SetGatewayFailed");
    return {};
}

long CModifyDeviceIP::storedDeviceId() const
{
    Halden_DeviceInfo device;
    CGlobalLogic::Instance()->getDeviceInfoByID(qUtf8Printable(m_lanKey), &device);
    return device.deviceId;
}

void CModifyDeviceIP::onbtnModifyIPAddress()
{
    if (const QString fault = faultOfAddresses(); !fault.isEmpty()) {
        FancyMessageBox::showMessage(fault);
        return;
    }

    Halden_ModifyIpRequest& request = m_requests.emplace_back();
    request.device = m_found;
    FixedText::write(request.device.hostName, m_ui.userName->text());
    FixedText::write(request.device.ipAddress, m_ui.address->text());
    FixedText::write(request.device.subnetMask, m_ui.mask->text());
    FixedText::write(request.device.gateway, m_ui.gateway->text());
    FixedText::write(request.userName, m_ui.userName->text());
    FixedText::write(request.password, m_ui.password->text());
    FixedText::write(request.proposedMac, FixedText::read(m_proposal.macAddress));
    const int result =
        CGlobalLogic::Instance()->modifyDeviceIP(storedDeviceId(), reinterpret_cast<const char*>(&request));
    if (result <= 0)
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
}

void CModifyDeviceIP::onUpdateModifyDeviceIPResult(long deviceId, int result)
{
    if (result < kWrongCredentials) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
        return;
    }

    CGlobalLogic::Instance()->modifDeviceIPInfo(deviceId);
    if (result == kWrongCredentials) {
        FancyMessageBox::showMessage(tr("Modify device's IP failed!User name or Password error!"));
    } else if (result == kNoSuchDevice) {
        FancyMessageBox::showMessage(tr("Modify device's IP failed!The device isn't existing!"));
    } else {
        FancyMessageBox::showMessage(tr("Modify device's IP success!"));
        accept();
    }
}

void CModifyDeviceIP::onbtnAutoGetAddress()
{
    const int result = CGlobalLogic::Instance()->getAutoGetAdress(static_cast<int>(storedDeviceId()),
                                                                  reinterpret_cast<char*>(&m_proposal));
    if (result > 0)
        m_ui.autoGetAddress->setEnabled(false);
    else
        FancyMessageBox::showMessage(tr("Get ip failed!"));
}

void CModifyDeviceIP::onUpdateGetAutoGetAddressInfo(long, int result)
{
    m_ui.autoGetAddress->setEnabled(true);
    if (result == ClientResult::Success) {
        FancyMessageBox::showMessage(tr("Get ip success!"));
        showAddresses(m_proposal);
    } else if (result == kNoProposal) {
        FancyMessageBox::showMessage(tr("Please modify ip by hand!"));
    } else if (result == kProposalFailed) {
        FancyMessageBox::showMessage(tr("Get ip failed!"));
    }
}
