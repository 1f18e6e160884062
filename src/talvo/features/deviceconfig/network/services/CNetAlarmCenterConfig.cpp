#include "CNetAlarmCenterConfig.h"

#include "CMyIpAddrEdit.h"
#include "EntryChooser.h"
#include "ServiceFields.h"

using CenterEntry = tagHalden_NetAlarmCenterEntry;

CNetAlarmCenterConfig::CNetAlarmCenterConfig(QWidget* parent)
    : ConfigPage("CNetAlarmCenterConfig", parent)
    , m_type(new EntryChooser("comboBoxProtoType", bindings(), EntryChooser::KeepEdits))
{
    const auto centers = [this]() -> auto&
    {
        return record().entries;
    };
    m_type->setEntryArray(centers);
    m_type->setMaximumWidth(150);
    auto& form = fields();
    auto* server = form::make<CMyIpAddrEdit>("lineEditServerName");
    server->setMaximumWidth(150);
    services::bindAddressText(bindings(), server, m_type->field(centers, &CenterEntry::serverAddress),
                              tr("Server address error"));
    auto& port = form.number(tr("Server Port"), m_type->field(centers, &CenterEntry::serverPort), "lineEditFtpHostPort")
                     .port()
                     .labelNamed("labelFtpHostPort");
    port.control()->setMaximumWidth(150);
    services::withoutContextMenu({port});
    auto& alarms =
        form.check(tr("Alarm Report"), m_type->field(centers, &CenterEntry::alarmReport), "checkBoxEnableAlarmReport");
    auto& logs =
        form.check(tr("Log Report"), m_type->field(centers, &CenterEntry::logReport), "checkBoxEnableLogReport");
    auto& enable = form.check(tr("Enable"), m_type->field(centers, &CenterEntry::enable), "checkBoxEnableAlarmCenter")
                       .enables({server, port, alarms, logs});
    // A device that offers none leaves nothing to edit.
    enableWhen({enable, server, port, alarms, logs}, [this] { return m_type->entry() >= 0; });

    setForm(form::rows({
        {form::label(tr("Type"), "labelProtoType"), form::row({m_type, enable, form::stretch})},
        {form::label(tr("Server Address"), "labelServerName"), server},
        {port.label(), port},
        {alarms},
        {logs},
    }));
}

void CNetAlarmCenterConfig::fill()
{
    // "NONE" marks a protocol that the device does not offer.
    services::offerEntries(m_type, record().entries, &CenterEntry::protocolName, "NONE",
                           [](const QString& name) { return name; });
}
