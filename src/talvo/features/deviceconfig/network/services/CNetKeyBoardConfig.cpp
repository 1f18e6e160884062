#include "CNetKeyBoardConfig.h"

#include "ServiceFields.h"

#include <algorithm>

namespace {

// A list whose current item stands for a name in the record. A name that none of the items has shows no item and
// goes back as it came.
template <std::size_t Size>
Binding& bindProtocolName(Bindings& bindings, QComboBox* list, char (&name)[Size])
{
    QObject::connect(list, qOverload<int>(&QComboBox::currentIndexChanged), &bindings, &Bindings::updateEnabled);
    return bindings.add(list,
                        {[list] { return list->currentIndex() < 0 ? QVariant() : QVariant(list->currentText()); },
                         [list](const QVariant& value) {
                             list->setCurrentIndex(
                                 list->findText(value.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
                         }},
                        editors::textField(editors::locator(name)));
}

template <std::size_t Capacity, std::size_t Width>
void fillProtocolNames(QComboBox* list, const ConfigNameList<Capacity, Width>& names)
{
    list->clear();
    const int count = records::usedCount(names.count, names.names);
    for (int name = 0; name < count; ++name)
        list->addItem(FixedText::read(names.names[name], Width));
}

} // namespace

CNetKeyBoardConfig::CNetKeyBoardConfig(QWidget* parent)
    : ConfigPage("CNetKeyBoardConfig", parent)
    , m_transfer(form::comboBox("comboBoxTransferPro"))
    , m_protocol(form::comboBox("comboBoxProtocol"))
{
    auto& form = fields();
    bindProtocolName(bindings(), m_transfer, record().keyboard.transferProtocol);
    auto& port = form.number(tr("Port"), record().keyboard.port, "lineEditHostPort").labelNamed("labelHostPort");
    bindProtocolName(bindings(), m_protocol, record().keyboard.protocol);
    auto& address = form.number(tr("Address"), record().keyboard.address, "lineEditAddress").labelNamed("labelAddress");
    auto& enable =
        form.check(tr("Enable"), record().keyboard.enable, "checkBox").enables({m_transfer, port, m_protocol, address});

    setForm(form::rows({
        {enable},
        {form::label(tr("TransferPro"), "labelTransferPro"), m_transfer},
        {port.label(), port},
        {form::label(tr("Protocol"), "labelProtocol"), m_protocol},
        {address.label(), address},
    }));
}

void CNetKeyBoardConfig::prepare()
{
    fillProtocolNames(m_transfer, record().table.transferProtocols);
    fillProtocolNames(m_protocol, record().table.protocols);
}
