#pragma once

#include "Binding.h"
#include "FixedText.h"

#include <cstring>
#include <type_traits>

// The ends of a binding on the record's side. A field is given as a reference into the record or as a function that
// returns its address (null when there is none).
namespace editors {

template <class Field>
auto locator(Field&& field)
{
    if constexpr (std::is_invocable_v<Field>) {
        return std::forward<Field>(field);
    } else {
        static_assert(std::is_lvalue_reference_v<Field>);
        return [address = &field] { return address; };
    }
}

template <class Field>
using FieldType = std::remove_pointer_t<decltype(locator(std::declval<Field>())())>;

// A character array as a text.
template <class Locate>
Binding::End textField(Locate locate)
{
    return {[locate] {
                const auto* field = locate();
                return field ? QVariant(FixedText::read(*field)) : QVariant();
            },
            [locate](const QVariant& value) {
                if (auto* field = locate())
                    FixedText::write(*field, value.toString());
            }};
}

// Any plain block of the record, as its bytes.
template <class Locate>
Binding::End bytesField(Locate locate)
{
    using Value = std::remove_pointer_t<decltype(locate())>;
    static_assert(std::is_trivially_copyable_v<Value>);
    return {[locate] {
                const Value* field = locate();
                return field ? QVariant(QByteArray(reinterpret_cast<const char*>(field), sizeof(Value))) : QVariant();
            },
            [locate](const QVariant& value) {
                const QByteArray bytes = value.toByteArray();
                if (Value* field = locate(); field && bytes.size() == sizeof(Value))
                    std::memcpy(field, bytes.constData(), sizeof(Value));
            }};
}

} // namespace editors
