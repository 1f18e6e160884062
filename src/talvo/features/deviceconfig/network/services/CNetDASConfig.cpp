#include "CNetDASConfig.h"

#include "ServiceFields.h"
#include "TextBindings.h"

CNetDASConfig::CNetDASConfig(QWidget* parent)
    : ConfigPage("CNetDASConfig", parent)
{
    auto& form = fields();
    auto& serial = form.text(tr("SerialNO"), &Record::serialNumber, "lineEditSerialNO").labelNamed("label");
    // The address has room for more, but the device reads no more than 63 bytes of it.
    auto* server = form::lineEdit("lineEditServerAddr");
    editors::limitBytes(server, 64);
    bind(server, &Record::serverAddress);
    auto& port = form.number(tr("Server Port"), &Record::serverPort, "lineEditServerPort").range(0, 65535);
    port.labelNamed("label_3");
    auto& user = form.text(tr("UserName"), &Record::userName, "lineEditUserName").labelNamed("label_4");
    auto& password = form.password(tr("Password"), &Record::password, "lineEditPassword").labelNamed("label_5");
    services::withoutContextMenu({serial, server, port, user, password});
    for (QLineEdit* edit : {serial.control(), server, port.control(), user.control(), password.control()})
        edit->setMinimumWidth(150);
    auto& enable =
        form.check(tr("Enable"), &Record::enable, "checkBoxEnable").enables({serial, server, port, user, password});

    setForm(form::rows({
        {enable},
        {serial.label(), serial},
        {form::label(tr("Server Address"), "label_2"), server},
        {port.label(), port},
        {user.label(), user},
        {password.label(), password},
    }));
}
