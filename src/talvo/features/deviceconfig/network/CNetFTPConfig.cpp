#include "CNetFTPConfig.h"

#include "Form.h"

#include "UpToValidator.h"

CNetFTPConfig::CNetFTPConfig(QWidget* parent)
    : ConfigPage("CNetFTPConfig", parent)
{
    auto& form = fields();
    auto& server = form.text(tr("Server Address"), &Record::serverName, "lineEditServerAddr");
    auto& port = form.number(tr("Server Port"), &Record::port, "lineEditServerPort").port();
    auto& user = form.text(tr("UserName"), &Record::userName, "lineEditUserName");
    auto& password = form.password(tr("Password"), &Record::password, "lineEditPassword");
    // "0" may stand while typing and is sent as it is; more than 65535 cannot be typed.
    auto& fileLength = form.number(tr("Max File Len"), &Record::maxFileLength, "lineEditMaxFileLen");
    fileLength.control()->setValidator(new UpToValidator(1, 65535, fileLength.control()));
    fileLength.control()->setMaxLength(5);
    fileLength.control()->setFixedWidth(80);
    auto& remotePath = form.text(tr("Remote Path"), &Record::remotePath, "lineEditRemotePath");
    auto& anonymous = form.check(tr("Anonymous"), &Record::anonymous, "checkBoxAnonymous").disables({user, password});
    auto& enable = form.check(tr("Enable"), &Record::enable, "checkBoxEnable")
                       .enables({anonymous, server, port, user, password, fileLength, remotePath});
    for (QLineEdit* edit : {server.control(), port.control(), user.control(), password.control(), fileLength.control(),
                            remotePath.control()})
        edit->setContextMenuPolicy(Qt::NoContextMenu);

    setForm(form::rows({
        {enable},
        {server.label(), server},
        {port.label(), port},
        {anonymous},
        {user.label(), user},
        {password.label(), password},
        {fileLength.label(), form::row({fileLength, tr("MB"), form::stretch})},
        {remotePath.label(), remotePath},
    }));
}
