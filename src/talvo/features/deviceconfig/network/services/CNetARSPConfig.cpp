#include "CNetARSPConfig.h"

#include "CMyIpAddrEdit.h"
#include "EntryChooser.h"
#include "ServiceFields.h"

using ArspEntry = tagHalden_NetARSPEntry;

CNetARSPConfig::CNetARSPConfig(QWidget* parent)
    : ConfigPage("CNetARSPConfig", parent)
    , m_type(new EntryChooser("comboBoxDDNSType", bindings(), EntryChooser::KeepEdits))
{
    const auto entries = [this]() -> auto&
    {
        return record().entries;
    };
    m_type->setEntryArray(entries);
    m_type->setMaximumWidth(150);
    auto& form = fields();
    auto* server = form::make<CMyIpAddrEdit>("lineEditHostIP");
    server->setMinimumHeight(20);
    services::bindAddressText(bindings(), server, m_type->field(entries, &ArspEntry::serverAddress),
                              tr("Server address error"));
    auto& port = form.number(tr("Server Port"), m_type->field(entries, &ArspEntry::serverPort), "lineEditHostPort")
                     .port()
                     .labelNamed("labelHostPort");
    auto& interval =
        form.number(tr("Update Interval"), m_type->field(entries, &ArspEntry::updateInterval), "lineEditUpdateInterval")
            .labelNamed("labelUpdateInterval");
    auto& user = form.text(tr("UserName"), m_type->field(entries, &ArspEntry::userName), "lineEditFtpUser")
                     .labelNamed("labelFtpUser");
    auto& password = form.password(tr("Password"), m_type->field(entries, &ArspEntry::password), "lineEditPassWord")
                         .labelNamed("labelPassWord");
    services::atMostWide(150, {port, interval, user, password});
    services::withoutContextMenu({password});
    auto& enable = form.check(tr("Enable"), m_type->field(entries, &ArspEntry::enable), "checkBoxEnableDDNS")
                       .enables({server, port, interval, user, password});
    // A device that offers none leaves nothing to edit.
    enableWhen({enable, server, port, interval, user, password}, [this] { return m_type->entry() >= 0; });

    // The device's record has no field for these.
    auto* domainLabel = form::label(tr("Domain"), "labelDomainName");
    auto* domain = form::lineEdit("lineEditDomainName");
    auto* tip = form::label(tr("Tip"), "labelArspTip");
    for (QWidget* unused : std::initializer_list<QWidget*>{domainLabel, domain, tip})
        unused->hide();

    setForm(form::rows({
        {form::label(tr("DDNS Type"), "labelDDNSType"), form::row({m_type, enable, form::stretch})},
        {form::label(tr("Server Address"), "labelHostIP"), server},
        {port.label(), port},
        {interval.label(), interval},
        {user.label(), user},
        {password.label(), password},
        {domainLabel, domain},
        {tip},
    }));
}

void CNetARSPConfig::fill()
{
    // "None" marks a service that the device does not offer; one of them goes by another name here.
    services::offerEntries(m_type, record().entries, &ArspEntry::serviceName, "None",
                           [](const QString& name) { return name == QLatin1String("NanRui") ? tr("IPServer") : name; });
}
