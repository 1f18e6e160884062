#pragma once

#include "Bindings.h"
#include "Fields.h"

#include <functional>

class CMyIpAddrEdit;
class QGridLayout;
class QLineEdit;
class QWidget;

// Bindings that several of the network service pages share.
namespace services {

// What the template below comes to.
Binding& addAddressText(Bindings& bindings, CMyIpAddrEdit* edit, Binding::End field, const QString& message);

// A server address that the record holds as dotted text. A stored text that is no dotted quad (a host name, say) shows
// empty and goes back as it came unless a whole address is typed; what is typed is written in the plain dotted form.
// A partly filled editor refuses the save with the message.
template <class Field>
Binding& bindAddressText(Bindings& bindings, CMyIpAddrEdit* edit, Field&& field, const QString& message)
{
    return addAddressText(bindings, edit, editors::textField(editors::locator(std::forward<Field>(field))), message);
}

// A number that the page shows and never writes back.
void showNumber(Bindings& bindings, QLineEdit* edit, std::function<int()> value);

// Line edits without the context menu, as every form of these pages has them.
void withoutContextMenu(std::initializer_list<QLineEdit*> edits);

// Fields kept to the width of the form's column, however wide the sheet.
void atMostWide(int width, std::initializer_list<QWidget*> fields);
// The spare width of a form whose fields are kept narrow goes to its right, so that the fields stay by their labels.
QGridLayout* spareWidthRight(QGridLayout* form);

} // namespace services

class EntryChooser;

namespace services {

void setEntries(EntryChooser* chooser, const QStringList& names, const QList<int>& entries);

// Offers the entries whose name is not `absent`, each under its name as `shown` gives it, and shows the first.
template <class Entry, std::size_t Count, std::size_t Width>
void offerEntries(EntryChooser* chooser, const Entry (&entries)[Count], char (Entry::*name)[Width], const char* absent,
                  const std::function<QString(const QString&)>& shown)
{
    QStringList names;
    QList<int> offered;
    for (int entry = 0; entry < int(Count); ++entry) {
        const QString text = FixedText::read(entries[entry].*name, Width);
        if (text != QLatin1String(absent)) {
            names << shown(text);
            offered << entry;
        }
    }
    setEntries(chooser, names, offered);
}

} // namespace services
