#include "cuartconfig.h"

#include "Form.h"
#include "SerialLine.h"

cuartconfig::cuartconfig(QWidget* parent)
    : ConfigPage("cuartconfig", parent)
{
    setObjectName("cuartconfig");
    QComboBox* function = form::comboBox("comboBoxFunction");
    function->setFixedWidth(100);
    for (const QString& key : functionKeys())
        function->addItem(tr(qPrintable(key)));
    // The device knows the function by its key, whatever the language shown.
    Binding::End functionControl{
        [function] {
            const int index = function->currentIndex();
            return index < 0 ? QVariant() : QVariant(functionKeys().value(index));
        },
        [function](const QVariant& value) { function->setCurrentIndex(functionKeys().indexOf(value.toString())); }};
    bindings().add(function, std::move(functionControl),
                   editors::textField([this] { return &record().port.functionName; }));
    const SerialLineLists line(bindings(), [this] { return &record().port.line; },
                               {tr("None"), tr("Odd"), tr("Even"), tr("Mark"), tr("Space")});

    setForm(form::rows({
        {tr("Function"), form::row({function, form::stretch})},
        {tr("Baudrate"), form::row({line.baudRate, form::stretch})},
        {tr("Data Bits"), form::row({line.dataBits, form::stretch})},
        {tr("Stop Bits"), form::row({line.stopBits, form::stretch})},
        {tr("Parity"), form::row({line.parity, form::stretch})},
    }));
}

const QStringList& cuartconfig::functionKeys()
{
    static const QStringList keys{QT_TR_NOOP("None"), QT_TR_NOOP("GPS"), QT_TR_NOOP("General"), QT_TR_NOOP("Ranging"),
                                  QT_TR_NOOP("Transparent")};
    return keys;
}
