#include "CNetMobileConfig.h"

#include "ServiceFields.h"

CNetMobileConfig::CNetMobileConfig(QWidget* parent)
    : ConfigPage("CNetMobileConfig", parent)
{
    auto& form = fields();
    auto& port = form.number(tr("Port"), &Record::port, "lineEditHostPort").port().labelNamed("label_2");
    services::withoutContextMenu({port});
    auto& enable = form.check(tr("Enable"), &Record::enable, "checkBoxEnableMobile").enables({port});
    setForm(form::rows({{enable}, {port.label(), port}}));
}
