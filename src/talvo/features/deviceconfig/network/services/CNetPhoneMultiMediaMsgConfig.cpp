#include "CNetPhoneMultiMediaMsgConfig.h"

#include "ServiceFields.h"

CNetPhoneMultiMediaMsgConfig::CNetPhoneMultiMediaMsgConfig(QWidget* parent)
    : ConfigPage("CNetPhoneMultiMediaMsgConfig", parent)
{
    auto& form = fields();
    auto& phone1 = form.text(tr("PhoneNum1"), &Record::phoneNumber1, "lineEditPhoneNum1").labelNamed("labelPhoneNum1");
    auto& phone2 = form.text(tr("PhoneNum2"), &Record::phoneNumber2, "lineEditPhoneNum2").labelNamed("labelPhoneNum2");
    auto& phone3 = form.text(tr("PhoneNum3"), &Record::phoneNumber3, "lineEditPhoneNum3").labelNamed("labelPhoneNum3");
    auto& gateway = form.text(tr("GateWayDomain"), &Record::gatewayDomain, "lineEditGateWayDomain")
                        .labelNamed("labelGateWayDomain");
    auto& gatewayPort =
        form.number(tr("GateWayPort"), &Record::gatewayPort, "lineEditGateWayPort").labelNamed("labelGateWayPort");
    auto& mmsc = form.text(tr("MmscDomain"), &Record::mmscDomain, "lineEditMmscDomain").labelNamed("labelMmscDomain");
    auto& mmscPort = form.number(tr("MmscPort"), &Record::mmscPort, "lineEditMmscPort").labelNamed("labelMmscPort");
    services::atMostWide(150, {phone1, phone2, phone3, gateway, gatewayPort, mmsc, mmscPort});
    auto& enable = form.check(tr("Enable"), &Record::enable, "checkBoxEnable")
                       .enables({phone1, phone2, phone3, gateway, gatewayPort, mmsc, mmscPort});

    setForm(services::spareWidthRight(form::rows({
        {enable},
        {phone1.label(), phone1},
        {phone2.label(), phone2},
        {phone3.label(), phone3},
        {gateway.label(), gateway},
        {gatewayPort.label(), gatewayPort},
        {mmsc.label(), mmsc},
        {mmscPort.label(), mmscPort},
    })));
}
