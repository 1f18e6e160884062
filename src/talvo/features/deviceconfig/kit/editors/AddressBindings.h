#pragma once

#include "Bindings.h"

#include <QString>

#include <array>

#include <optional>

class CMyIpAddrEdit;
class QLineEdit;

namespace editors {

// An IPv4 editor's text read as four decimal octets, never as octal ("010" is ten); nothing when a field is empty or
// over 255. `empty` tells whether all four fields are empty.
std::optional<quint32> ipv4Of(const CMyIpAddrEdit* edit, bool* empty = nullptr);
// A netmask is a run of ones from the top bit.
bool isNetmask(quint32 mask);
// The IPv6 address of a text, or nothing.
using IPv6 = std::array<quint8, 16>;
std::optional<IPv6> ipv6Of(const QString& text);
// How many leading bits two IPv6 addresses share, 0 to 128.
int sharedPrefix(const IPv6& first, const IPv6& second);

// What a save does with an IPv4 editor whose four fields are all empty.
enum class EmptyAddress { Refused, StoredAsZero };

// What the templates below come to.
Binding& addIPv4(Bindings& bindings, CMyIpAddrEdit* edit, Binding::End field, const QString& message,
                 EmptyAddress empty);
Binding& addText(Bindings& bindings, QLineEdit* edit, Binding::End field, int fieldSize,
                 std::function<bool(const QString&)> valid, const QString& message);
Binding& addMac(Bindings& bindings, QLineEdit* edit, Binding::End field, int fieldSize, const QString& message,
                bool emptyAllowed);

// An IPv4 address in network order. A partly filled one refuses the save with the message, which names the field,
// and is never stored as 0.0.0.0; an all-empty one as `empty` says.
template <class Field>
Binding& bindIPv4(Bindings& bindings, CMyIpAddrEdit* edit, Field&& field, const QString& message,
                  EmptyAddress empty = EmptyAddress::Refused)
{
    return addIPv4(bindings, edit, Bindings::numberField(locator(std::forward<Field>(field))), message, empty);
}

// A netmask: an IPv4 address that is also a run of ones from the top bit, else the message.
template <class Field>
Binding& bindNetmask(Bindings& bindings, CMyIpAddrEdit* edit, Field&& field, const QString& message)
{
    return bindIPv4(bindings, edit, std::forward<Field>(field), message)
        .require([edit] { return isNetmask(ipv4Of(edit).value_or(0)); }, message);
}

// The subnet rule, added to the binding of `other` (a gateway, say): refuses the save with the message unless the
// address and `other` lie in the netmask's subnet. An editor that does not hold a whole address is left to its own
// binding's check.
Binding& inSubnet(Binding& binding, const CMyIpAddrEdit* address, const CMyIpAddrEdit* netmask,
                  const CMyIpAddrEdit* other, const QString& message);

// An IPv6 address in colon-hex notation in a character array. A text that is no IPv6 address refuses the save with
// the message, unless it is empty and `emptyAllowed`.
template <class Field>
Binding& bindIPv6(Bindings& bindings, QLineEdit* edit, Field&& field, const QString& message, bool emptyAllowed = false)
{
    static_assert(std::is_array_v<FieldType<Field>>);
    return addText(
        bindings, edit, textField(locator(std::forward<Field>(field))), sizeof(FieldType<Field>),
        [emptyAllowed](const QString& text) { return (emptyAllowed && text.isEmpty()) || ipv6Of(text).has_value(); },
        message);
}

// The IPv6 subnet rule, added to the binding of a prefix length: refuses the save with the message when the prefix
// is longer than the leading bits that the address and the gateway share. Invalid addresses are left to their own
// bindings.
Binding& prefixFits(Binding& prefix, const QLineEdit* prefixEdit, const QLineEdit* address, const QLineEdit* gateway,
                    const QString& message);

// A MAC address, six pairs of hex digits with colons, in a character array. An incomplete one refuses the save with
// the message; an empty one too, unless `emptyAllowed`.
template <class Field>
Binding& bindMac(Bindings& bindings, QLineEdit* edit, Field&& field, const QString& message, bool emptyAllowed = false)
{
    static_assert(std::is_array_v<FieldType<Field>>);
    return addMac(bindings, edit, textField(locator(std::forward<Field>(field))), sizeof(FieldType<Field>), message,
                  emptyAllowed);
}

} // namespace editors
