#include "AddressBindings.h"

#include "CConfigPageBase.h"
#include "CMyIpAddrEdit.h"
#include "TextBindings.h"

#include <QHostAddress>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace editors {

namespace {

const QRegularExpression kMac("^([0-9A-Fa-f]{2}:){5}[0-9A-Fa-f]{2}$");

} // namespace

std::optional<quint32> ipv4Of(const CMyIpAddrEdit* edit, bool* empty)
{
    const QStringList octets = edit->text().split('.');
    if (empty)
        *empty = std::all_of(octets.begin(), octets.end(), [](const QString& octet) { return octet.isEmpty(); });
    if (octets.size() != 4)
        return std::nullopt;
    quint32 address = 0;
    for (const QString& octet : octets) {
        bool isNumber = false;
        const uint value = octet.toUInt(&isNumber, 10);
        if (!isNumber || value > 255)
            return std::nullopt;
        address = address << 8 | value;
    }
    return address;
}

bool isNetmask(quint32 mask)
{
    return (~mask & (~mask + 1)) == 0;
}

std::optional<IPv6> ipv6Of(const QString& text)
{
    QHostAddress address;
    if (text.contains('%') || !address.setAddress(text) || address.protocol() != QAbstractSocket::IPv6Protocol)
        return std::nullopt;
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    IPv6 result;
    std::copy_n(bytes.c, result.size(), result.begin());
    return result;
}

int sharedPrefix(const IPv6& first, const IPv6& second)
{
    for (int byte = 0; byte < 16; ++byte) {
        if (const int differ = first[byte] ^ second[byte]; differ != 0) {
            int bits = byte * 8;
            for (int mask = 0x80; (differ & mask) == 0; mask >>= 1)
                ++bits;
            return bits;
        }
    }
    return 128;
}

Binding& addIPv4(Bindings& bindings, CMyIpAddrEdit* edit, Binding::End field, const QString& message,
                 EmptyAddress empty)
{
    // An all-empty editor stands for 0 only where that may be stored; elsewhere it has no value.
    const auto value = [edit, empty]() -> std::optional<quint32> {
        bool isEmpty = false;
        const std::optional<quint32> address = ipv4Of(edit, &isEmpty);
        if (isEmpty && empty == EmptyAddress::StoredAsZero)
            return 0;
        return address;
    };
    Binding::End control{[value] {
                             const std::optional<quint32> address = value();
                             return address ? QVariant(Local2Net(static_cast<int>(*address))) : QVariant();
                         },
                         [edit](const QVariant& stored) {
                             edit->setText(QHostAddress(static_cast<quint32>(Local2Net(stored.toInt()))).toString());
                         }};
    QObject::connect(edit, &CMyIpAddrEdit::textchanged, &bindings, &Bindings::updateEnabled);
    return bindings.add(edit, std::move(control), std::move(field))
        .require([value] { return value().has_value(); }, message);
}

Binding& inSubnet(Binding& binding, const CMyIpAddrEdit* address, const CMyIpAddrEdit* netmask,
                  const CMyIpAddrEdit* other, const QString& message)
{
    return binding.require(
        [=] {
            const auto host = ipv4Of(address);
            const auto mask = ipv4Of(netmask);
            const auto second = ipv4Of(other);
            return !host || !mask || !second || (*host & *mask) == (*second & *mask);
        },
        message);
}

Binding& prefixFits(Binding& prefix, const QLineEdit* prefixEdit, const QLineEdit* address, const QLineEdit* gateway,
                    const QString& message)
{
    return prefix.require(
        [=] {
            const auto first = ipv6Of(address->text());
            const auto second = ipv6Of(gateway->text());
            return !first || !second || prefixEdit->text().toInt() <= sharedPrefix(*first, *second);
        },
        message);
}

Binding& addText(Bindings& bindings, QLineEdit* edit, Binding::End field, int fieldSize,
                 std::function<bool(const QString&)> valid, const QString& message)
{
    limitBytes(edit, fieldSize);
    Binding::End control{[edit] { return QVariant(edit->text()); },
                         [edit](const QVariant& value) { edit->setText(value.toString()); }};
    QObject::connect(edit, &QLineEdit::textChanged, &bindings, &Bindings::updateEnabled);
    return bindings.add(edit, std::move(control), std::move(field))
        .require([edit, valid = std::move(valid)] { return valid(edit->text()); }, message);
}

Binding& addMac(Bindings& bindings, QLineEdit* edit, Binding::End field, int fieldSize, const QString& message,
                bool emptyAllowed)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("^[0-9A-Fa-f:]{0,17}$"), edit));
    return addText(
        bindings, edit, std::move(field), fieldSize,
        [emptyAllowed](const QString& text) { return (emptyAllowed && text.isEmpty()) || kMac.match(text).hasMatch(); },
        message);
}

} // namespace editors
