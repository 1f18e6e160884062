#include "CPTZConfig.h"

#include "FixedText.h"
#include "Form.h"
#include "SerialLine.h"

namespace {

constexpr int kAddressCharacters = 4;
constexpr int kPtzInputWidth = 100;

} // namespace

CPTZConfig::CPTZConfig(QWidget* parent)
    : ConfigPage("CPTZConfig", parent)
    , m_protocols(form::comboBox("comboBoxProtocol"))
    , m_address(form::lineEdit("lineEditAddress", kAddressCharacters))
    , m_digitalHint(form::hint(tr("The PTZ of a digital channel is set on its camera."), "labelDigitalChannelHint"))
{
    // The device names its protocols; the list is as wide as the longest.
    m_protocols->setMinimumWidth(kPtzInputWidth);
    m_protocols->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_address->setFixedWidth(kPtzInputWidth);
    m_address->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_address, &QLineEdit::textChanged, this, &CPTZConfig::onAddressChanged);

    // The protocol goes by its name; one that the list lacks shows none and goes back as it came.
    Binding::End protocolControl{
        [this] { return m_protocols->currentIndex() < 0 ? QVariant() : QVariant(m_protocols->currentText()); },
        [this](const QVariant& value) {
            int last = -1; // of equal names the last
            for (int i = 0; i < m_protocols->count(); ++i) {
                if (m_protocols->itemText(i) == value.toString())
                    last = i;
            }
            m_protocols->setCurrentIndex(last);
        }};
    bindings().add(m_protocols, std::move(protocolControl), editors::textField([this]() -> char(*)[32] {
                       PTZ_CHANNEL_CONFIG* settings = channel();
                       return settings ? &settings->protocolName : nullptr;
                   }));
    bindings().bind(m_address, [this]() -> std::int32_t* {
        PTZ_CHANNEL_CONFIG* settings = channel();
        return settings ? &settings->address : nullptr;
    });
    const SerialLineLists line(bindings(),
                               [this]() -> SERIAL_LINE* {
                                   PTZ_CHANNEL_CONFIG* settings = channel();
                                   return settings ? &settings->line : nullptr;
                               },
                               {tr("None"), tr("Odd"), tr("Even"), tr("Mark"), tr("Space")});
    const Widgets inputs{m_protocols, m_address, line.baudRate, line.dataBits, line.stopBits, line.parity};
    // The device sets only the heads of its analog channels.
    enableWhen(inputs, [this] { return isAnalog(); });

    setForm(form::rows({
        {tr("Protocol"), form::row({m_protocols, form::stretch})},
        {tr("Address"), form::row({m_address, form::stretch})},
        {tr("Baud Rate"), form::row({line.baudRate, form::stretch})},
        {tr("Data Bits"), form::row({line.dataBits, form::stretch})},
        {tr("Stop Bits"), form::row({line.stopBits, form::stretch})},
        {tr("Parity"), form::row({line.parity, form::stretch})},
        {m_digitalHint},
    }));
}

PTZ_CHANNEL_CONFIG* CPTZConfig::channel()
{
    const int number = selection().channel;
    return number >= 0 && number < kConfigChannels ? &record().PTZ[number] : nullptr;
}

bool CPTZConfig::isAnalog() const
{
    return selection().channel < selection().analogChannels;
}

void CPTZConfig::onAddressChanged(const QString& text)
{
    const int address = text.toInt();
    if (address > kHighestAddress)
        m_address->setText(QString::number(kHighestAddress));
    else if (address < 0)
        m_address->setText("1");
}

void CPTZConfig::prepare()
{
    m_protocols->clear();
    const ProtocolList& protocols = record().PtzProtocols;
    for (int i = 0; i < records::usedCount(protocols.count, protocols.names); ++i)
        m_protocols->addItem(FixedText::read(protocols.names[i]));
}

void CPTZConfig::fill()
{
    m_digitalHint->setVisible(!isAnalog());
}
