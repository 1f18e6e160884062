#include "CNetUPNPConfig.h"

#include "ServiceFields.h"

#include <QTextBrowser>

CNetUPNPConfig::CNetUPNPConfig(QWidget* parent)
    : ConfigPage("CNetUPNPConfig", parent)
{
    auto& enable = fields().check(tr("Enable"), &Record::enable, "checkBoxEnableUPNP");
    // The ports are the device's to report; they mean something only while the mapping is on and they are valid.
    const auto port = [this](std::int32_t Record::*member) {
        return [this, member] { return (record().enable & 1) && (record().portsValid & 1) ? record().*member : 0; };
    };
    auto* http = form::numberEdit("lineEditHttpPort", 1, 65535);
    auto* tcp = form::numberEdit("lineEditTcpPort", 1, 65535);
    auto* mobile = form::numberEdit("lineEditMobilePort", 1, 65535);
    services::showNumber(bindings(), http, port(&Record::httpPort));
    services::showNumber(bindings(), tcp, port(&Record::tcpPort));
    services::showNumber(bindings(), mobile, port(&Record::mobilePort));
    services::withoutContextMenu({http, tcp, mobile});
    enableWhen({http, tcp, mobile}, [] { return false; });
    services::atMostWide(150, {http, tcp, mobile});

    auto* tip = form::make<QTextBrowser>("textBrowser");
    tip->setText(tr("Make sure UPNP is running on rounter,before using this."));
    tip->setMaximumHeight(80);

    setForm(form::rows({
        {enable},
        {form::label(tr("Http Port"), "labelHttpPort"), http},
        {form::label(tr("Tcp Port"), "labelTcpPort"), tcp},
        {form::label(tr("Mobile Port"), "labelMobilePort"), mobile},
        {form::label(tr("UPNP Tip"), "labelUPNPTip"), tip},
    }));
}
