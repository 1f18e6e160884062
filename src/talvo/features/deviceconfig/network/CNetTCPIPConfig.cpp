#include "CNetTCPIPConfig.h"

#include "AddressBindings.h"
#include "CMyIpAddrEdit.h"
#include "Form.h"

namespace {

constexpr int kIPCamera = 2;

void withoutContextMenu(QWidget* widget)
{
    widget->setContextMenuPolicy(Qt::NoContextMenu);
}

} // namespace

CNetTCPIPConfig::CNetTCPIPConfig(QWidget* parent)
    : ConfigPage("CNetTCPIPConfig", parent)
    , m_interfaces(form::comboBox("comboBoxInterfaces"))
{
    SDK_CONFIG_NET_COMMON& common = record().NetCommon;
    auto& form = fields();

    auto& dhcp = form.check(tr("Enable DHCP"), record().DHCP.DHCPEnable, "checkBoxEnableDHCP");
    m_dhcp = dhcp;
    CMyIpAddrEdit* ip = addressEdit("lineEditIP", tr("IP address error"), common.HostIP);
    CMyIpAddrEdit* mask = addressEdit("lineEditSubmask", tr("Submask address error"), common.Submask);
    CMyIpAddrEdit* gateway = addressEdit("lineEditGateway", tr("Gateway address error"), common.Gateway);
    CMyIpAddrEdit* primaryDns = addressEdit("lineEditPrimaryDNS", tr("DNS address error"), record().DNS.PrimaryDNS);
    CMyIpAddrEdit* secondaryDns = addressEdit("lineEditSecDNS", tr("DNS address error"), record().DNS.SecondaryDNS);
    dhcp.disables({ip, mask, gateway});

    auto& tcpPort = form.number(tr("TCP Port"), common.TcpPort, "lineEditTCPPort").port();
    auto& httpPort = form.number(tr("Http Port"), common.HttpPort, "lineEditHttpPort").port();
    auto& onvifPort = form.number(tr("Onvif Port"), record().Onvif.OnvifPort, "lineEditOnvifPort")
                          .port()
                          .labelNamed("labelOnvifPort");
    onvifPort.offeredIf(isSet(record().SupportModifyOnvif), {onvifPort.label()});
    auto& mac = form.text(tr("MAC Address"), common.MAC, "lineEditMAC");
    mac.control()->setReadOnly(true);
    auto& speedyDownload = form.check(tr("Enable High Speed Download"), common.UseHSDownload, "checkBoxEnableHSD");
    auto& policy = form.choice(tr("Network Transmission Policy"), common.TransferPlan, "comboBoxTransPolicy");
    m_policy = policy;
    m_ports = {tcpPort, httpPort, nullptr, onvifPort};
    for (QWidget* edit : {tcpPort.control(), httpPort.control(), onvifPort.control(), mac.control()})
        withoutContextMenu(edit);

    m_interfaces->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setForm(form::grid({
        {tr("Interface"), m_interfaces, form::span(dhcp, 3)},
        {tr("IP"), form::span(ip, 2)},
        {tr("Submask"), form::span(mask, 2)},
        {tr("Gateway"), form::span(gateway, 2)},
        {tr("Primary DNS"), form::span(primaryDns, 2)},
        {tr("Secondary DNS"), form::span(secondaryDns, 2)},
        {tcpPort.label(), form::span(tcpPort, 2)},
        {httpPort.label(), form::span(httpPort, 2)},
        {onvifPort.label(), form::span(onvifPort, 2)},
        {mac.label(), form::span(mac, 2)},
        {form::span(speedyDownload, 3)},
        {policy.label(), form::span(policy, 2)},
    }));
}

CMyIpAddrEdit* CNetTCPIPConfig::addressEdit(const QString& name, const QString& message, NetworkIPv4& field)
{
    auto* edit = form::make<CMyIpAddrEdit>(name);
    editors::bindIPv4(bindings(), edit, field, message);
    return edit;
}

void CNetTCPIPConfig::prepare()
{
    m_interfaces->clear();
    m_interfaces->addItem(tr("Wired Interface"));
    m_policy->clear();
    m_policy->addItems({tr("Adaptive"), tr("QualityPre"), tr("FluencyPre")});
    if (selection().deviceClass == kIPCamera)
        m_policy->addItem(tr("TransMission"));
}

void CNetTCPIPConfig::fill()
{
    m_interfaces->setEnabled(false);
    // A device without DHCP hides the box, which still holds and disables as the record says.
    m_dhcp->setVisible((record().SupportDHCP & 1) != 0);
}

bool CNetTCPIPConfig::store()
{
    return portsAreFree(record(), "CNetTCPIPConfig", m_ports);
}
