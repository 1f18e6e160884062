/*
 * Edits a week of time sections one day at a time, or all days at once. load() fills m_sheet and
 * m_masks, and show() puts one day into the rows and remembers the values shown. Edits stay in the
 * widgets until onPicked() writes them into the held week on a change of day, or week() writes
 * them into a copy for value(), sheet() and kindMasks(). Both go through writeRows(), which
 * compares the rows with the remembered values, so that stored times the widgets cannot show
 * survive when untouched.
 */
#include "WeekScheduleGrid.h"

#include "DateTimeField.h"
#include "Form.h"

#include <QDate>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

constexpr int kMinutesPerDay = 24 * 60;
const QTime kLastMinute(23, 59);

int minutesOf(const QTime& time)
{
    return time.hour() * 60 + time.minute();
}

} // namespace

// A bound of a section: a time of day, or the end of the day (24:00), which no time edit shows and which shows as
// 23:59.
class DayBoundField : public TimeField, private ImpossibleValues {
public:
    // How far typing may go beyond the times of a clock; take() applies it.
    enum class Typing {
        Clock,     // takes what a clock shows, no more
        EndOfDay,  // and 24:00, or 24 with no minute, as the end of the day
        WithinDay, // and brings an hour above 23 to 24:00, the end of the day, and a minute above 59 to 59
    };

    explicit DayBoundField(const QString& objectName)
    {
        setObjectName(objectName);
        setDisplayFormat("HH:mm");
        setContextMenuPolicy(Qt::NoContextMenu);
        setImpossibleValues(this);
        // The end of the day shows as the last minute, which Return too announces as a change.
        connect(this, &QTimeEdit::timeChanged, this, [this](const QTime& time) {
            // A change to any other time means the bound is no longer the end of the day. At 23:59
            // the flag stays, because the time alone cannot tell 1439 minutes from 1440.
            if (!m_showingEnd && time != kLastMinute)
                m_endOfDay = false;
        });
    }

    void setTyping(Typing typing) { m_typing = typing; }

    // From midnight; kMinutesPerDay is the end of the day.
    int minutes() const { return m_endOfDay ? kMinutesPerDay : minutesOf(time()); }
    // A bound as stored: 24:00 or later is the end of the day, another that no clock shows is 0:00.
    void setBound(qint64 hour, qint64 minute)
    {
        // 24:00 gives 1440 and 23:75 gives 1455, so both are the end of the day; 12:75 gives 795
        // and falls through to become 0:00. The 64-bit parameters keep the product from
        // overflowing for any 32-bit hour.
        if (hour * 60 + minute >= kMinutesPerDay) {
            showEndOfDay(true);
            return;
        }
        const QTime time(static_cast<int>(hour), static_cast<int>(minute));
        // The flag is cleared by hand because setTime() announces nothing when the new time is
        // 23:59 and that is already shown.
        showEndOfDay(false);
        setTime(time.isValid() ? time : QTime(0, 0));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool typed = !event->text().isEmpty() && event->text().at(0).isDigit();
        // Cleared before the base class handles the key, so that afterwards it tells whether
        // keep() or take() ran for this very key.
        m_judged = false;
        TimeField::keyPressEvent(event);
        // What is typed as a clock shows it is no end of the day, though 23:59 was shown before. An erasure alone is
        // no such time: it ends the day unless it changes the time shown, which the edit then tells.
        if (typed && !m_judged)
            showEndOfDay(false);
    }

private:
    // Minutes rather than the shown time, so that 24:00 (1440) is held apart from 23:59 (1439).
    QVariant held() const override { return minutes(); }

    void keep(const QVariant& held) override
    {
        m_judged = true;
        const int minutes = held.toInt();
        // 1440 splits into 24 and 0, which setBound() turns back into the end of the day.
        setBound(minutes / 60, minutes % 60);
    }

    bool take(const TypedValue& typed) override
    {
        m_judged = true;
        if (m_typing == Typing::Clock)
            return false;
        // An hour that was not typed is the one from before, while a minute that was not typed
        // counts as 0, so 24 alone means 24:00.
        const int hour = typed.typed(QDateTimeEdit::HourSection).value_or(typed.before.time().hour());
        const int minute = typed.typed(QDateTimeEdit::MinuteSection).value_or(0);
        // WithinDay turns 25:30 into the end of the day; EndOfDay accepts 24:00 but not 24:15.
        if (hour >= 24 && (m_typing == Typing::WithinDay || (hour == 24 && minute == 0))) {
            showEndOfDay(true);
            return true;
        }
        // An hour that exists with too large a minute is brought to its last minute: 12:75 becomes
        // 12:59.
        if (m_typing == Typing::WithinDay && hour < 24 && minute > 59) {
            showEndOfDay(false);
            setTime(QTime(hour, 59));
            return true;
        }
        return false;
    }

    void showEndOfDay(bool end)
    {
        // While this is set, the timeChanged handler leaves m_endOfDay alone; the former value
        // returns on leaving the function.
        const QScopedValueRollback<bool> showing(m_showingEnd, true);
        const bool moved = end != m_endOfDay;
        // The flag changes before any signal goes out, so a slot that calls minutes() sees the new
        // bound.
        m_endOfDay = end;
        // Read before setTime(), which emits timeChanged by itself only if another time was shown.
        // Going from 23:59 to 24:00 changes nothing visible and needs the signal below.
        const bool shown = time() == kLastMinute;
        if (end)
            setTime(kLastMinute); // over what was typed, too
        // The bound moved by a minute that the edit does not show.
        if (moved && (!end || shown))
            emit timeChanged(time());
    }

    Typing m_typing = Typing::Clock;
    bool m_endOfDay = false;
    bool m_showingEnd = false;
    bool m_judged = false; // the key went to a value that no clock shows
};

WeekScheduleGrid::WeekScheduleGrid(const QString& objectName, const QList<Kind>& kinds, QWidget* parent)
    : QWidget(parent)
    , m_kinds(kinds)
    , m_week(form::comboBox("comboBoxWeek"))
{
    setObjectName(objectName);
    // The position in the list is the day's index in the week, with Sunday as 0.
    for (const QString& day : {tr("Sunday"), tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"),
                               tr("Saturday"), tr("All days")})
        m_week->addItem(day, m_week->count());

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(form::kSpacing * 2);
    grid->setVerticalSpacing(form::kSpacing);
    grid->addWidget(form::label(tr("Week"), "labelWeek"), 0, 0);
    grid->addWidget(m_week, 0, 1, 1, 2);
    // Without kinds there is a single box, which stands for the section's enable field instead of
    // bits in a mask. m_kinds itself stays empty, and that is what the other methods test.
    const QList<Kind> columns = m_kinds.isEmpty() ? QList<Kind>{{tr("Enable"), 0, "checkBoxTime"}} : m_kinds;
    for (int column = 0; column < columns.size(); ++column) {
        // Dropping the eight letters of "checkBox" turns "checkBoxTime" into "labelTime".
        QLabel* header = form::label(columns[column].title, "label" + columns[column].objectName.mid(8));
        header->setAlignment(Qt::AlignCenter);
        m_headers.append(header);
        grid->addWidget(header, 0, 3 + column);
    }
    for (int section = 0; section < kShownSections; ++section) {
        Row& row = m_rows[section];
        const QString number = QString::number(section + 1);
        row.label = form::label(tr("TimeSection%1").arg(number), "labelTimeSection" + number);
        row.begin = new DayBoundField("timeEditBeginTime" + number);
        row.end = new DayBoundField("timeEditEndTime" + number);
        grid->addWidget(row.label, section + 1, 0);
        grid->addWidget(row.begin, section + 1, 1);
        grid->addWidget(row.end, section + 1, 2);
        for (QTimeEdit* edit : {row.begin, row.end}) {
            connect(edit, &QTimeEdit::timeChanged, this, [this] {
                // show() sets these edits too, and that must not count as an edit by the operator.
                if (!m_showing)
                    emit edited();
            });
        }
        for (int column = 0; column < columns.size(); ++column) {
            QCheckBox* box = form::checkBox(columns[column].objectName + number);
            row.boxes.append(box);
            grid->addWidget(box, section + 1, 3 + column, Qt::AlignCenter);
            connect(box, &QCheckBox::toggled, this, [this] {
                if (!m_showing)
                    emit edited();
            });
        }
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // Connected after the list is filled, since adding the first item makes it current and would
    // call onPicked() too early.
    connect(m_week, qOverload<int>(&QComboBox::currentIndexChanged), this, &WeekScheduleGrid::onPicked);
    connect(this, &WeekScheduleGrid::edited, this, &WeekScheduleGrid::updateFocusProxy);
    setDayEnd(DayEnd::Kept);
    updateFocusProxy();
}

QTimeEdit* WeekScheduleGrid::beginEdit(int section) const
{
    return m_rows[section].begin;
}

QTimeEdit* WeekScheduleGrid::endEdit(int section) const
{
    return m_rows[section].end;
}

// With DayEnd::Kept both bounds may be typed as 24:00 and are checked and written as such.
// Otherwise only the end may be, and checks and writing go by the time shown. The bounds already
// in the rows are not touched.
void WeekScheduleGrid::setDayEnd(DayEnd end)
{
    m_dayEnd = end;
    const bool kept = end == DayEnd::Kept;
    for (Row& row : m_rows) {
        row.begin->setTyping(kept ? DayBoundField::Typing::WithinDay : DayBoundField::Typing::Clock);
        row.end->setTyping(kept ? DayBoundField::Typing::WithinDay : DayBoundField::Typing::EndOfDay);
    }
}

// The kind is an index into the list given to the constructor and is not checked. Hiding a box
// leaves it checked or clear as it was, so its bit still takes part in bitsOf().
void WeekScheduleGrid::setKindOffered(int kind, bool offered)
{
    m_headers[kind]->setVisible(offered);
    for (Row& row : m_rows)
        row.boxes[kind]->setVisible(offered);
}

// The mask bits that belong to this grid; writeRows() preserves the others.
int WeekScheduleGrid::kindBits() const
{
    int bits = 0;
    for (const Kind& kind : m_kinds)
        bits |= kind.bit;
    return bits;
}

// The row's boxes as mask bits, or as 1 or 0 for the enable field when there are no kinds.
int WeekScheduleGrid::bitsOf(const Row& row) const
{
    if (m_kinds.isEmpty())
        return row.boxes[0]->isChecked() ? 1 : 0;
    int bits = 0;
    for (int kind = 0; kind < m_kinds.size(); ++kind) {
        if (row.boxes[kind]->isChecked())
            bits |= m_kinds[kind].bit;
    }
    return bits;
}

// A section from 23:59 to 24:00 compares as 1439 < 1440 when the day end is kept, but as 1439
// against 1439 otherwise, which passes only where empty sections are allowed.
int WeekScheduleGrid::checkedMinutes(const DayBoundField* bound) const
{
    // The record plans compare their times as shown.
    return m_dayEnd == DayEnd::Kept ? bound->minutes() : minutesOf(bound->time());
}

bool WeekScheduleGrid::isValid(const Row& row) const
{
    const int begin = checkedMinutes(row.begin);
    const int end = checkedMinutes(row.end);
    // A row with no box checked passes whatever its times are.
    return bitsOf(row) == 0 || begin < end || (m_emptyAllowed && begin == end);
}

// Without a condition in m_checkedWhen the rows are checked every time.
bool WeekScheduleGrid::rowsValid() const
{
    if (m_checkedWhen && !m_checkedWhen())
        return true;
    return std::all_of(m_rows.begin(), m_rows.end(), [this](const Row& row) { return isValid(row); });
}

// Compares with what show() remembered, so a value changed and then changed back is no edit.
bool WeekScheduleGrid::rowsEdited() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [this](const Row& row) {
        return row.begin->minutes() != row.shownBegin || row.end->minutes() != row.shownEnd
               || bitsOf(row) != row.shownBits;
    });
}

void WeekScheduleGrid::updateFocusProxy()
{
    // Focus given to the grid lands on the begin of the first row that fails, or on the day list
    // when none does. m_checkedWhen plays no part here.
    const auto bad = std::find_if(m_rows.begin(), m_rows.end(), [this](const Row& row) { return !isValid(row); });
    setFocusProxy(bad != m_rows.end() ? bad->begin : static_cast<QWidget*>(m_week));
}

// Writes the rows into the given week in place. For a single day just the edited parts change;
// under "All days" the other six days also take over Sunday's unedited parts. Sections beyond
// kShownSections are left as they are.
void WeekScheduleGrid::writeRows(tagHalden_WorkSheet& sheet, KindMasks& masks) const
{
    const bool allDays = m_day == kAllDays;
    // Under "All days" the rows stand for Sunday, and they are copied into every day.
    const int shown = allDays ? 0 : m_day;
    for (int section = 0; section < kShownSections; ++section) {
        const Row& row = m_rows[section];
        // This refers into the sheet being changed, and Sunday is written first. That does no harm
        // to the copies: a part is taken from here only when it was not edited, and then Sunday's
        // own was not written either.
        const tagHalden_TimeSection& source = sheet.sections[shown][section];
        const int sourceMask = masks[shown][section];
        const bool beginEdited = row.begin->minutes() != row.shownBegin;
        const bool endEdited = row.end->minutes() != row.shownEnd;
        const bool boxesEdited = bitsOf(row) != row.shownBits;
        for (int day = 0; day < kScheduleDays; ++day) {
            if (!allDays && day != m_day)
                continue;
            tagHalden_TimeSection& target = sheet.sections[day][section];
            std::int32_t& mask = masks[day][section];
            // Sunday is the source and needs no copy of itself, so its unedited parts stay
            // untouched.
            const bool copy = allDays && day != shown;
            // A bound is the edit's when it was edited, else Sunday's as stored (24:00 stays 24:00) when copied.
            const auto writeBound = [copy](std::int32_t& hour, std::int32_t& minute, int edit, bool edited,
                                           std::int32_t storedHour, std::int32_t storedMinute) {
                if (edited || copy) {
                    // The end of the day, 1440, is written as hour 24 and minute 0.
                    hour = edited ? edit / 60 : storedHour;
                    minute = edited ? edit % 60 : storedMinute;
                }
            };
            writeBound(target.startHour, target.startMinute, writtenMinutes(row.begin, false), beginEdited,
                       source.startHour, source.startMinute);
            writeBound(target.endHour, target.endMinute, writtenMinutes(row.end, true), endEdited, source.endHour,
                       source.endMinute);
            if (m_kinds.isEmpty()) {
                if (boxesEdited || copy)
                    target.enable = boxesEdited ? bitsOf(row) : source.enable;
            } else if (boxesEdited) {
                // Foreign bits of each day survive: with kind bits 3, a mask of 13 and boxes
                // giving 2, the result is 12 | 2 = 14.
                mask = (mask & ~kindBits()) | bitsOf(row);
            } else if (copy) {
                // Only the grid's own bits come from Sunday; the day's other bits remain its own.
                mask = (mask & ~kindBits()) | (sourceMask & kindBits());
            }
        }
    }
}

int WeekScheduleGrid::writtenMinutes(const DayBoundField* bound, bool end) const
{
    if (m_dayEnd == DayEnd::Kept)
        return bound->minutes();
    // The record plans write an end as shown, and under "All days" a last minute as the end of the day.
    const int shown = minutesOf(bound->time());
    // An end shown as 23:59 is written as 24:00 under "All days" and as 23:59 on a single day; a
    // begin stays 23:59 in both cases.
    return end && m_day == kAllDays && shown == kMinutesPerDay - 1 ? kMinutesPerDay : shown;
}

tagHalden_WorkSheet WeekScheduleGrid::sheet() const
{
    KindMasks masks;
    return week(masks);
}

void WeekScheduleGrid::kindMasks(KindMasks& masks) const
{
    week(masks);
}

// Works on copies, so asking for the week leaves m_sheet and m_masks alone and can be done at any
// time. Under "All days" the copies carry Sunday's rows in every day, even when nothing was
// edited.
tagHalden_WorkSheet WeekScheduleGrid::week(KindMasks& masks) const
{
    tagHalden_WorkSheet sheet = m_sheet;
    std::memcpy(masks, m_masks, sizeof masks);
    writeRows(sheet, masks);
    return sheet;
}

QByteArray WeekScheduleGrid::value() const
{
    KindMasks masks;
    const tagHalden_WorkSheet sheet = week(masks);
    // The sheet's bytes come first and the masks follow; load() and the field end in add() split
    // the block at the same place.
    return QByteArray(reinterpret_cast<const char*>(&sheet), sizeof sheet)
           + QByteArray(reinterpret_cast<const char*>(masks), sizeof masks);
}

void WeekScheduleGrid::load(const QByteArray& week)
{
    // Zeroed first, so that a short or empty block leaves the rest at zero, and a block without
    // masks clears them.
    std::memset(&m_sheet, 0, sizeof m_sheet);
    std::memset(m_masks, 0, sizeof m_masks);
    std::memcpy(&m_sheet, week.constData(), std::min<std::size_t>(week.size(), sizeof m_sheet));
    if (week.size() > int(sizeof m_sheet))
        std::memcpy(m_masks, week.constData() + sizeof m_sheet,
                    std::min<std::size_t>(week.size() - sizeof m_sheet, sizeof m_masks));

    // QDate counts Monday as 1 and Sunday as 7, and the remainder turns Sunday into 0 to match the
    // list.
    int day = QDate::currentDate().dayOfWeek() % 7;
    if (m_allDaysWhenAlike) {
        bool alike = true;
        // Whole days are compared with Sunday, including sections that the rows do not show, so
        // "All days" is not chosen while a hidden section differs.
        for (int other = 1; other < kScheduleDays && alike; ++other)
            alike = std::memcmp(m_sheet.sections[0], m_sheet.sections[other], sizeof m_sheet.sections[0]) == 0
                    && std::memcmp(m_masks[0], m_masks[other], sizeof m_masks[0]) == 0;
        if (alike)
            day = kAllDays;
    }
    show(day);
}

void WeekScheduleGrid::show(int day)
{
    // Keeps the rows' signals from emitting edited() while they are filled.
    m_showing = true;
    m_day = day;
    {
        // Otherwise onPicked() would run and write rows that may still belong to the former day.
        const QSignalBlocker quiet(m_week);
        m_week->setCurrentIndex(day);
    }
    const int source = day == kAllDays ? 0 : day;
    for (int section = 0; section < kShownSections; ++section) {
        Row& row = m_rows[section];
        const tagHalden_TimeSection& stored = m_sheet.sections[source][section];
        row.begin->setBound(stored.startHour, stored.startMinute);
        row.end->setBound(stored.endHour, stored.endMinute);
        const int mask = m_masks[source][section];
        for (int kind = 0; kind < row.boxes.size(); ++kind)
            row.boxes[kind]->setChecked(m_kinds.isEmpty() ? stored.enable != 0 : (mask & m_kinds[kind].bit) != 0);
        // Read back from the widgets, not from the store: a stored 12:75 shows as 0:00 and is
        // remembered as 0, so it counts as unedited and stays 12:75 in the store.
        row.shownBegin = row.begin->minutes();
        row.shownEnd = row.end->minutes();
        row.shownBits = bitsOf(row);
    }
    m_showing = false;
    // The edited() signal that normally triggers this was held back above.
    updateFocusProxy();
}

void WeekScheduleGrid::onPicked(int index)
{
    if (index < 0 || index == m_day)
        return;
    // Checked before anything is written, so a refused switch leaves the held week unchanged.
    if (!rowsValid()) {
        // The rows stay as they are, and so does the selector: it names the day they show.
        const QSignalBlocker quiet(m_week);
        m_week->setCurrentIndex(m_day);
        refuse(this, m_message);
        return;
    }
    // Merely looking at "All days" and leaving it must not copy Sunday over the other days. For a
    // single day, writing unedited rows changes nothing, so no test is needed.
    if (m_day != kAllDays || rowsEdited())
        writeRows(m_sheet, m_masks);
    show(index);
}

// Joins the sheet and the optional masks into the one block that value() and load() use. The
// message is kept as well for onPicked(), so a refused switch of day and the binding's own check
// give the same text.
Binding& WeekScheduleGrid::add(Bindings& bindings, Binding::End sheet, Binding::End masks, const QString& message)
{
    const bool hasMasks = static_cast<bool>(masks.get);
    Binding::End control{[this] { return QVariant(value()); },
                         [this](const QVariant& week) { load(week.toByteArray()); }};
    Binding::End field{[sheet, masks, hasMasks] {
                           const QVariant stored = sheet.get();
                           // A sheet that cannot be located passes on as an invalid value, without
                           // masks added to it.
                           if (!stored.isValid())
                               return stored;
                           QByteArray week = stored.toByteArray();
                           // Zeros stand in for absent masks, so the block has the same length as
                           // the one from value().
                           week += hasMasks ? masks.get().toByteArray() : QByteArray(sizeof(KindMasks), '\0');
                           return QVariant(week);
                       },
                       [sheet, masks, hasMasks](const QVariant& week) {
                           const QByteArray bytes = week.toByteArray();
                           sheet.set(bytes.left(sizeof(tagHalden_WorkSheet)));
                           // Without masks in the record, the second part of the block is dropped.
                           if (hasMasks)
                               masks.set(bytes.mid(sizeof(tagHalden_WorkSheet)));
                       }};
    m_message = message;
    connect(this, &WeekScheduleGrid::edited, &bindings, &Bindings::updateEnabled);
    return bindings.add(this, std::move(control), std::move(field)).require([this] { return rowsValid(); }, message);
}
