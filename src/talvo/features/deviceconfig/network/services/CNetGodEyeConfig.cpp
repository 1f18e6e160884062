#include "CNetGodEyeConfig.h"

#include "ServiceFields.h"

CNetGodEyeConfig::CNetGodEyeConfig(QWidget* parent)
    : ConfigPage("CNetGodEyeConfig", parent)
{
    auto& form = fields();
    auto& main =
        form.text(tr("MainAddress"), &Record::mainAddress, "lineEditMainAddress").labelNamed("labelMainAddress");
    auto& mainPort = form.number(tr("MainPort"), &Record::mainPort, "lineEditMainPort").labelNamed("labelMainPort");
    auto& extra =
        form.text(tr("ExtraAddress"), &Record::extraAddress, "lineEditExtraAddress").labelNamed("labelExtraAddress");
    auto& extraPort =
        form.number(tr("ExtraPort"), &Record::extraPort, "lineEditExtraPort").labelNamed("labelExtraPort");
    services::atMostWide(150, {main, mainPort, extra, extraPort});
    auto& enable =
        form.check(tr("Enable"), &Record::enable, "checkBoxEnable").enables({main, mainPort, extra, extraPort});

    setForm(form::rows({
        {enable},
        {main.label(), form::row({main, form::label(tr("AddressTips"), "labelMainAddressTips")})},
        {mainPort.label(), form::row({mainPort, form::label(tr("PortTips"), "labelMainPortTips")})},
        {extra.label(), form::row({extra, form::label(tr("AddressTips"), "labelExtraAddressTips")})},
        {extraPort.label(), form::row({extraPort, form::label(tr("PortTips"), "labelExtraPortTips")})},
    }));
}
