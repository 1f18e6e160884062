#pragma once

#include "Bindings.h"

#include "records/config/Basics.h"

#include <cstdint>
#include <functional>

class QDateTimeEdit;

namespace editors {

// The integer fields of a record that make up a date, a time of day or both; a part that the record lacks stays empty.
struct DateTimeFields {
    std::function<std::int32_t*()> year, month, day, hour, minute, second;
};

// The six fields of a device clock.
template <class Field>
DateTimeFields clockFields(Field&& field)
{
    const auto locate = locator(std::forward<Field>(field));
    static_assert(std::is_same_v<std::remove_cv_t<FieldType<Field>>, DEVICE_TIME>);
    const auto part = [locate](std::int32_t DEVICE_TIME::*member) {
        return [locate, member]() -> std::int32_t* {
            DEVICE_TIME* clock = locate();
            return clock ? &(clock->*member) : nullptr;
        };
    };
    return {part(&DEVICE_TIME::year), part(&DEVICE_TIME::month),  part(&DEVICE_TIME::day),
            part(&DEVICE_TIME::hour), part(&DEVICE_TIME::minute), part(&DEVICE_TIME::second)};
}

// Binds a QDateEdit, QTimeEdit or QDateTimeEdit to the fields. Only the parts that the edit displays are shown and
// written, each only when the operator changed the edit; a stored date or time that is no valid one shows the edit's
// minimum and goes back as it came unless it is edited.
Binding& bindDateTime(Bindings& bindings, QDateTimeEdit* edit, DateTimeFields fields);

} // namespace editors
