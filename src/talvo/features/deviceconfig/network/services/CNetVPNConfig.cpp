#include "CNetVPNConfig.h"

#include "AddressBindings.h"
#include "CMyIpAddrEdit.h"
#include "ServiceFields.h"

CNetVPNConfig::CNetVPNConfig(QWidget* parent)
    : ConfigPage("CNetVPNConfig", parent)
{
    auto& form = fields();
    const Condition byName = [this] { return (record().serverNameMode & 1) != 0; };
    const Condition byAddress = [this] { return (record().serverNameMode & 1) == 0; };

    auto& user = form.text(tr("UserName"), record().vpn.userName, "lineEditUserName").labelNamed("labelUserName");
    auto& password =
        form.password(tr("Password"), record().vpn.password, "lineEditPassword").labelNamed("labelPassword");
    auto& server = form.text(tr("ServerName"), record().vpn.serverName, "lineEditServerName")
                       .labelNamed("labelServerName")
                       .offeredIf(byName);
    auto* host = form::make<CMyIpAddrEdit>("lineEditHostIP");
    editors::bindIPv4(bindings(), host, record().vpn.hostIp, tr("IP address error"),
                      editors::EmptyAddress::StoredAsZero)
        .offeredIf(byAddress);
    // Shown for what it is worth: the device sets it.
    auto* address = form::make<CMyIpAddrEdit>("lineEditIPAddress");
    editors::bindIPv4(bindings(), address, record().vpn.ipAddress, tr("Address error"),
                      editors::EmptyAddress::StoredAsZero);
    auto& port = form.number(tr("Port"), record().vpn.port, "lineEditPort").labelNamed("labelPort").offeredIf(byName);
    enableWhen({address, port}, [] { return false; });
    services::atMostWide(150, {user, password, server, host, address, port});
    auto& enable = form.check(tr("Enable"), record().vpn.enable, "checkBoxEnable").enables({user, password, host});

    setForm(services::spareWidthRight(form::rows({
        {enable},
        {user.label(), user},
        {password.label(), password},
        {server.label(), server},
        {form::label(tr("IP"), "labelHostIP"), host},
        {form::label(tr("Address"), "labelIPAddress"), address},
        {port.label(), port},
    })));
}
