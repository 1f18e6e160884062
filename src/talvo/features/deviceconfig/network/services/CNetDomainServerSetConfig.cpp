#include "CNetDomainServerSetConfig.h"

#include "ServiceFields.h"

CNetDomainServerSetConfig::CNetDomainServerSetConfig(QWidget* parent)
    : ConfigPage("CNetDomainServerSetConfig", parent)
{
    auto& form = fields();
    auto& server =
        form.text(tr("Server Name"), &Record::serverName, "lineEditServerName").labelNamed("labelServerName");
    auto& port = form.number(tr("Server Port"), &Record::port, "lineEditHostPort").labelNamed("labelHostPort");
    // The record has no field for the heartbeat.
    auto* heart = form::lineEdit("lineEdit_3");
    auto& user = form.text(tr("UserName"), &Record::userName, "lineEditUserName").labelNamed("labelUserName");
    auto& password = form.password(tr("Password"), &Record::password, "lineEditPassword").labelNamed("labelPassword");
    services::atMostWide(150, {server, port, heart, user, password});
    auto& enable = form.check(tr("Enable"), &Record::enable, "checkBoxEnable").enables({server, port, user, password});

    setForm(services::spareWidthRight(form::rows({
        {enable},
        {server.label(), server},
        {port.label(), port},
        {form::label(tr("Heart"), "labelHeart"), heart},
        {user.label(), user},
        {password.label(), password},
    })));
}
