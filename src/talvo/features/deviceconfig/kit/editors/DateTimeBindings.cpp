/*
 * Presents separate integer fields of a record as one QDateTime for an edit. One end reads and
 * sets the edit; the other assembles the fields through functions that may return null, and takes
 * a typed value apart again. Both are handed to the bindings.
 */
#include "DateTimeBindings.h"

#include <QDateTimeEdit>

namespace editors {

namespace {

int valueOf(const std::function<std::int32_t*()>& field, int otherwise)
{
    const std::int32_t* value = field ? field() : nullptr;
    return value ? *value : otherwise;
}

void write(const std::function<std::int32_t*()>& field, int value)
{
    if (std::int32_t* target = field ? field() : nullptr)
        *target = value;
}

} // namespace

Binding& bindDateTime(Bindings& bindings, QDateTimeEdit* edit, DateTimeFields fields)
{
    // The sections are read once and copied into the closures, so the display format has to be set
    // before binding.
    const QDateTimeEdit::Sections shown = edit->displayedSections();
    const bool hasDate = (shown & QDateTimeEdit::DateSections_Mask) != 0;
    const bool hasTime = (shown & QDateTimeEdit::TimeSections_Mask) != 0;
    const bool hasSeconds = (shown & QDateTimeEdit::SecondSection) != 0;
    // A time alone still needs a valid date to make a valid QDateTime; this day is not written
    // back, as hasDate is false then.
    const QDate someDay(2000, 1, 1);

    Binding::End control{[edit] { return QVariant(edit->dateTime()); },
                         [edit](const QVariant& value) {
                             const QDateTime stored = value.toDateTime();
                             edit->setDateTime(stored.isValid() ? stored : edit->minimumDateTime());
                         }};
    Binding::End field{
        [=] {
            if (!fields.year && !fields.hour)
                return QVariant();
            const QDate date =
                hasDate ? QDate(valueOf(fields.year, 0), valueOf(fields.month, 0), valueOf(fields.day, 0)) : someDay;
            // A missing hour becomes -1, which makes the time and so the whole value invalid; a
            // missing minute or second counts as 0.
            const QTime time =
                hasTime ? QTime(valueOf(fields.hour, -1), valueOf(fields.minute, 0), valueOf(fields.second, 0))
                        : QTime(0, 0);
            return date.isValid() && time.isValid() ? QVariant(QDateTime(date, time)) : QVariant(QDateTime());
        },
        [=](const QVariant& value) {
            const QDateTime typed = value.toDateTime();
            if (hasDate) {
                write(fields.year, typed.date().year());
                write(fields.month, typed.date().month());
                write(fields.day, typed.date().day());
            }
            if (hasTime) {
                write(fields.hour, typed.time().hour());
                write(fields.minute, typed.time().minute());
                // Without a seconds section the stored second stays: 10:20:45 edited to 10:21 is
                // stored as 10:21:45.
                if (hasSeconds)
                    write(fields.second, typed.time().second());
            }
        }};
    QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, &bindings, &Bindings::updateEnabled);
    return bindings.add(edit, std::move(control), std::move(field));
}

} // namespace editors
