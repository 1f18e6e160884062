#include "CNet3GConfig.h"

#include "AddressBindings.h"
#include "CMyIpAddrEdit.h"
#include "ServiceFields.h"

CNet3GConfig::CNet3GConfig(QWidget* parent)
    : ConfigPage("CNet3GConfig", parent)
{
    auto& form = fields();
    // The device keeps the position in this list.
    auto& type = form.choice(tr("Type"), &Record::networkType, "comboBoxWirelessType",
                             {tr("AUTO"), tr("TD-SCDMA"), tr("WCDMA"), tr("CDMA1X"), tr("GPRS"), tr("EVDO")})
                     .labelNamed("labelWirelessType");
    auto& accessPoint =
        form.text(tr("AP"), &Record::accessPointName, "lineEditWirelessAP").labelNamed("labelWirelessAP");
    auto& dialNumber =
        form.text(tr("Dial Num"), &Record::dialNumber, "lineEditWirelessDialNum").labelNamed("labelWirelessDialNum");
    auto& user = form.text(tr("User Name"), &Record::userName, "lineEditUserName").labelNamed("labelUserName");
    auto& password = form.password(tr("Password"), &Record::password, "lineEditPassWord").labelNamed("labelPassWord");
    auto* address = form::make<CMyIpAddrEdit>("lineEditIPAddress");
    address->setMinimumHeight(20);
    editors::bindIPv4(bindings(), address, record().ipAddress, tr("IP address error"),
                      editors::EmptyAddress::StoredAsZero);
    services::withoutContextMenu({accessPoint, dialNumber, user, password});
    services::atMostWide(180, {type, accessPoint, dialNumber, user, password, address});
    auto& enable = form.check(tr("Enable"), &Record::enable, "checkBoxEnableWireless")
                       .enables({type, accessPoint, dialNumber, user, password, address});

    setForm(services::spareWidthRight(form::rows({
        {enable},
        {type.label(), type},
        {accessPoint.label(), accessPoint},
        {dialNumber.label(), dialNumber},
        {user.label(), user},
        {password.label(), password},
        {form::separator()},
        {form::label(tr("IP"), "labelIPAddress"), address},
    })));
}
