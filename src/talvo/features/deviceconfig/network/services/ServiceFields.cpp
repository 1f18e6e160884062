#include "ServiceFields.h"

#include "AddressBindings.h"
#include "CMyIpAddrEdit.h"

#include <QGridLayout>
#include <QHostAddress>
#include <QLineEdit>

namespace services {

Binding& addAddressText(Bindings& bindings, CMyIpAddrEdit* edit, Binding::End field, const QString& message)
{
    // All four fields empty stand for an empty text; a part of an address for nothing.
    const auto text = [edit]() -> QVariant {
        bool empty = false;
        if (const std::optional<quint32> address = editors::ipv4Of(edit, &empty))
            return QHostAddress(*address).toString();
        return empty ? QVariant(QString()) : QVariant();
    };
    Binding::End control{text, [edit](const QVariant& stored) { edit->setText(stored.toString()); }};
    QObject::connect(edit, &CMyIpAddrEdit::textchanged, &bindings, &Bindings::updateEnabled);
    return bindings.add(edit, std::move(control), std::move(field))
        .require([text] { return text().isValid(); }, message);
}

void showNumber(Bindings& bindings, QLineEdit* edit, std::function<int()> value)
{
    bindings.add(edit, {[] { return QVariant(); }, [edit](const QVariant& shown) { edit->setText(shown.toString()); }},
                 {[value = std::move(value)] { return QVariant(value()); }, [](const QVariant&) {}});
}

void withoutContextMenu(std::initializer_list<QLineEdit*> edits)
{
    for (QLineEdit* edit : edits)
        edit->setContextMenuPolicy(Qt::NoContextMenu);
}

void atMostWide(int width, std::initializer_list<QWidget*> fields)
{
    for (QWidget* field : fields)
        field->setMaximumWidth(width);
}

QGridLayout* spareWidthRight(QGridLayout* form)
{
    form->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, form->columnCount());
    return form;
}

} // namespace services

#include "EntryChooser.h"

namespace services {

void setEntries(EntryChooser* chooser, const QStringList& names, const QList<int>& entries)
{
    chooser->setEntries(names, entries);
}

} // namespace services
