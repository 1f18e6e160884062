#pragma once

#include "Bindings.h"

#include "records/config/Schedule.h"

#include <QTime>
#include <QWidget>

#include <array>

class DayBoundField;
class QCheckBox;
class QComboBox;
class QLabel;
class QTimeEdit;

// The sections of a week plan (`tagHalden_WorkSheet`) in one set of controls: a week selector ("Sunday" .. "Saturday",
// "All days", item data 0..7) over four rows of a begin and an end time and either an enable box or one box per kind
// (columns of the kind masks beside the sheet). It keeps a working copy of the week and writes into it, per day and
// only what the operator changed, when another day is picked; a save writes the copy into the record.
//
//     m_plan = new WeekScheduleGrid("RecordPlan", {{tr("General"), KIND_GENERAL, "checkBoxGeneral"}, ...});
//     m_plan->bind(bindings(), record().RecordConfig.sheet, record().RecordConfig.kindMasks, tr("..."));
//
// Showing a day writes nothing, an end of 24:00 shows as 23:59 and goes back as 24:00 unless edited, and the seconds
// and hidden sections 4 and 5 are never written. A bound typed beyond the day is taken as the grid's DayEnd says, and
// another that no clock shows not at all. Under "All days" the rows show Sunday and are copied into sections 0-3
// of every day when the week is saved, or when another day is picked after an edit: only looking changes nothing. A
// row is in force while its box, or one of its kind boxes, is ticked; a day with a row in force that ends before it
// begins (or where it begins, unless empty sections are allowed) cannot be left, and refuses the save with the
// binding's message.
class WeekScheduleGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int kShownSections = 4;
    static constexpr int kAllDays = kScheduleDays;
    using KindMasks = std::int32_t[kScheduleDays][kScheduleSections];

    struct Kind {
        QString title;
        int bit;
        QString objectName; // the boxes are named objectName + section (from 1)
    };

    // How the end of the day, which a time edit shows as 23:59, is typed and written.
    enum class DayEnd {
        // As the alarm schedules' edits always took it: 24:00 typed is kept as 24:00, an hour above 24 typed gives
        // 24:00 and a minute above 59 gives 59.
        Kept,
        // As the record plans show it: an end typed as 24:00 is 23:59, and an edited end of 23:59 is written as 24:00
        // under "All days"; a begin takes no 24:00.
        Shown,
    };

    // No kinds: one enable box per section, writing the section's `enable`.
    WeekScheduleGrid(const QString& objectName, const QList<Kind>& kinds = {}, QWidget* parent = nullptr);

    // The check's message names the schedule; the binding takes the kit's modifiers.
    template <class Sheet>
    Binding& bind(Bindings& bindings, Sheet&& sheet, const QString& message)
    {
        static_assert(std::is_same_v<editors::FieldType<Sheet>, tagHalden_WorkSheet>);
        return add(bindings, editors::bytesField(editors::locator(std::forward<Sheet>(sheet))), {}, message);
    }
    template <class Sheet, class Masks>
    Binding& bind(Bindings& bindings, Sheet&& sheet, Masks&& masks, const QString& message)
    {
        static_assert(std::is_same_v<editors::FieldType<Sheet>, tagHalden_WorkSheet>);
        static_assert(std::is_same_v<editors::FieldType<Masks>, KindMasks>);
        return add(bindings, editors::bytesField(editors::locator(std::forward<Sheet>(sheet))),
                   editors::bytesField(editors::locator(std::forward<Masks>(masks))), message);
    }

    // A kind that the device lacks: its column is hidden, its bits go back as they came.
    void setKindOffered(int kind, bool offered);
    // Whether a section may end where it begins (the alarm schedules) or must end after it (record plans).
    void setEmptySectionAllowed(bool allowed) { m_emptyAllowed = allowed; }
    // While the condition fails (a plan that is not in force) the rows are not checked.
    void setCheckedWhen(Condition condition) { m_checkedWhen = std::move(condition); }
    // Whether a week whose days are all alike loads with "All days" shown.
    void setAllDaysWhenAlike(bool alike) { m_allDaysWhenAlike = alike; }
    void setDayEnd(DayEnd end);

    // 0..6 a day from Sunday, kAllDays for all of them.
    int shownDay() const { return m_day; }
    // Whether the rows in force end after they begin.
    bool rowsValid() const;
    // The week as saved now: the working copy with the rows' edits.
    tagHalden_WorkSheet sheet() const;
    void kindMasks(KindMasks& masks) const;

    QComboBox* weekSelector() const { return m_week; }
    QTimeEdit* beginEdit(int section) const;
    QTimeEdit* endEdit(int section) const;
    // The enable box (kind 0 when there are no kinds) or the box of a kind.
    QCheckBox* box(int section, int kind = 0) const { return m_rows[section].boxes[kind]; }

signals:
    void edited();

private:
    struct Row {
        QLabel* label = nullptr;
        DayBoundField* begin = nullptr;
        DayBoundField* end = nullptr;
        QList<QCheckBox*> boxes;
        // as shown, in minutes of the day
        int shownBegin = 0;
        int shownEnd = 0;
        int shownBits = 0;
    };

    Binding& add(Bindings& bindings, Binding::End sheet, Binding::End masks, const QString& message);
    void load(const QByteArray& week);
    QByteArray value() const;
    tagHalden_WorkSheet week(KindMasks& masks) const;
    void show(int day);
    void onPicked(int index);
    int bitsOf(const Row& row) const;
    bool isValid(const Row& row) const;
    // The bound as the check compares it, and as the week is written.
    int checkedMinutes(const DayBoundField* bound) const;
    int writtenMinutes(const DayBoundField* bound, bool end) const;
    bool rowsEdited() const;
    // Focus given to the grid, as a complaint gives it, goes to the first row that does not end after it begins.
    void updateFocusProxy();
    int kindBits() const;
    // Writes the rows' edits into the week, for the shown day or every day.
    void writeRows(tagHalden_WorkSheet& sheet, KindMasks& masks) const;

    QList<Kind> m_kinds;
    QComboBox* m_week;
    QList<QLabel*> m_headers;
    std::array<Row, kShownSections> m_rows;
    tagHalden_WorkSheet m_sheet{};
    KindMasks m_masks{};
    int m_day = 0;
    bool m_emptyAllowed = true;
    bool m_allDaysWhenAlike = false;
    DayEnd m_dayEnd = DayEnd::Kept;
    Condition m_checkedWhen;
    bool m_showing = false;
    QString m_message;
};
