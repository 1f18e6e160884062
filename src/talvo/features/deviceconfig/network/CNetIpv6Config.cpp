#include "CNetIpv6Config.h"

#include "AddressBindings.h"
#include "Form.h"

#include "UpToValidator.h"

namespace {

constexpr int kLongestPrefix = 128;

} // namespace

CNetIpv6Config::CNetIpv6Config(QWidget* parent)
    : ConfigPage("CNetIpv6Config", parent)
{
    auto* linkAddress = form::label("fe80::1/64", "labelLinkAddress_2");
    auto* address = form::lineEdit("lineEditIpv6Address");
    address->setFixedWidth(310);
    auto* gateway = form::lineEdit("lineEditDefaultGateWay");
    gateway->setFixedWidth(310);
    auto* prefix = form::lineEdit("lineEditEffctive");
    prefix->setFixedWidth(60); // three digits and the skin's padding
    // No minus sign can be typed; an empty prefix is saved as 0.
    prefix->setValidator(new UpToValidator(0, kLongestPrefix, prefix));
    // The checks run in this order: the address, the gateway, then the prefix.
    editors::bindIPv6(bindings(), address, record().ipv6Address, tr("IPv6 invalid"));
    editors::bindIPv6(bindings(), gateway, record().defaultGateway, tr("Gateway invalid"));
    editors::prefixFits(bindings().bind(prefix, record().prefixLength), prefix, address, gateway,
                        tr("Set prefix error"));

    // The device has no DNS servers of IPv6 to set; these rows stay hidden.
    auto* dnsTip = form::label(tr("DNS Tip"), "label_4");
    auto* primaryDns = form::lineEdit("lineEditPrimaryDNS");
    auto* secondaryDns = form::lineEdit("lineEditSecondaryDNS");
    auto* primaryLabel = form::label(tr("PrimaryDNS"), "labelPrimaryDNS");
    auto* secondaryLabel = form::label(tr("SecondaryDNS"), "labelSecondaryDNS");

    setForm(form::grid({
        {form::label(tr("LinkAddress"), "labelLinkAddress"), linkAddress},
        {form::label(tr("IPv6 Address"), "labelIpv6Address"),
         form::row({address, form::label("/", "labelDelimiter"), prefix, form::stretch})},
        {form::label(tr("DefaultGateWay"), "labelDefaultGateWay"), form::row({gateway, form::stretch})},
        {form::span(dnsTip, 4)},
        {primaryLabel, primaryDns},
        {secondaryLabel, secondaryDns},
    }));
    for (QWidget* hidden : Widgets{dnsTip, primaryLabel, primaryDns, secondaryLabel, secondaryDns})
        hidden->hide();
}
