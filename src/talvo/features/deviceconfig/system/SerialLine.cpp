#include "SerialLine.h"

#include "Form.h"

namespace {

constexpr int kFewestDataBits = 5;
constexpr int kMostDataBits = 8;
constexpr int kSerialListWidth = 100;

template <class Member>
std::function<std::int32_t*()> part(const std::function<SERIAL_LINE*()>& line, Member member)
{
    return [line, member]() -> std::int32_t* {
        SERIAL_LINE* settings = line();
        return settings ? &(settings->*member) : nullptr;
    };
}

QComboBox* fixedWidth(QComboBox* list)
{
    list->setFixedWidth(kSerialListWidth);
    return list;
}

} // namespace

SerialLineLists::SerialLineLists(Bindings& bindings, const std::function<SERIAL_LINE*()>& line,
                                 const QStringList& parityNames)
    : baudRate(fixedWidth(form::comboBox("comboBoxBaudRate")))
    , dataBits(fixedWidth(form::comboBox("comboBoxDataBits")))
    , stopBits(fixedWidth(form::comboBox("comboBoxStopBits", {"1", "2"})))
    , parity(fixedWidth(form::comboBox("comboBoxPartity", parityNames)))
{
    for (const int rate : kBaudRates)
        baudRate->addItem(QString::number(rate), rate);
    for (int bits = kFewestDataBits; bits <= kMostDataBits; ++bits)
        dataBits->addItem(QString::number(bits));
    bindings.bind(baudRate, part(line, &SERIAL_LINE::baudRate));
    bindings.bind(dataBits, part(line, &SERIAL_LINE::dataBits)).countingFrom(kFewestDataBits);
    bindings.bind(stopBits, part(line, &SERIAL_LINE::stopBits)).countingFrom(1);
    bindings.bind(parity, part(line, &SERIAL_LINE::parity));
}
