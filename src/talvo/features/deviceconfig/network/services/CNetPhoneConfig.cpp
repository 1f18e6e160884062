#include "CNetPhoneConfig.h"

#include "ServiceFields.h"

CNetPhoneConfig::CNetPhoneConfig(QWidget* parent)
    : ConfigPage("CNetPhoneConfig", parent)
{
    auto& form = fields();
    auto& phone1 = form.text(tr("PhoneNum1"), &Record::phoneNumber1, "lineEditPhoneNum1").labelNamed("labelPhoneNum1");
    auto& phone2 = form.text(tr("PhoneNum2"), &Record::phoneNumber2, "lineEditPhoneNum2").labelNamed("labelPhoneNum2");
    auto& phone3 = form.text(tr("PhoneNum3"), &Record::phoneNumber3, "lineEditPhoneNum3").labelNamed("labelPhoneNum3");
    auto& times = form.number(tr("SendTimes"), &Record::sendTimes, "lineEditSendTimes").labelNamed("labelSendTimes");
    services::atMostWide(150, {phone1, phone2, phone3, times});
    auto& enable = form.check(tr("Enable"), &Record::enable, "checkBoxEnable").enables({phone1, phone2, phone3, times});

    setForm(services::spareWidthRight(form::rows({
        {enable},
        {phone1.label(), phone1},
        {phone2.label(), phone2},
        {phone3.label(), phone3},
        {times.label(), times},
    })));
}
