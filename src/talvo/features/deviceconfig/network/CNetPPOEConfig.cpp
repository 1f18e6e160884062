#include "CNetPPOEConfig.h"

#include "AddressBindings.h"
#include "CMyIpAddrEdit.h"
#include "Form.h"

CNetPPOEConfig::CNetPPOEConfig(QWidget* parent)
    : ConfigPage("CNetPPOEConfig", parent)
{
    auto& form = fields();
    auto& user = form.text(tr("UserName"), &Record::userName, "lineEditUserName");
    auto& password = form.password(tr("Password"), &Record::password, "lineEditPassword");
    auto* address = form::make<CMyIpAddrEdit>("lineEditIP");
    editors::bindIPv4(bindings(), address, record().ipAddress, tr("IP address error"),
                      editors::EmptyAddress::StoredAsZero);
    auto& enable = form.check(tr("Enable"), &Record::enable, "checkBoxEnable").enables({user, password, address});
    enableWhen({address}, [this] { return m_addressEditable; });
    connect(enable.control(), &QCheckBox::toggled, this, [this] {
        if (isFilling())
            return;
        m_addressEditable = false;
        bindings().updateEnabled();
    });
    for (QLineEdit* edit : {user.control(), password.control()})
        edit->setContextMenuPolicy(Qt::NoContextMenu);

    setForm(form::rows({{enable}, {user.label(), user}, {password.label(), password}, {tr("IP"), address}}));
}

void CNetPPOEConfig::fill()
{
    m_addressEditable = (record().enable & 1) != 0;
}
