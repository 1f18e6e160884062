#include "WeekScheduleGrid.h"

#include "DateTimeField.h"
#include "Form.h"

#include <QDate>
#include <QSignalBlocker>

namespace {

constexpr int kMinutesPerDay = 24 * 60;

QTime shownTime(int hour, int minute)
{
    // 24:00, the end of the day, is more than a time edit can show.
    if (hour * 60 + minute >= kMinutesPerDay)
        return {23, 59};
    const QTime time(hour, minute);
    return time.isValid() ? time : QTime(0, 0);
}

int minutesOf(const QTime& time)
{
    return time.hour() * 60 + time.minute();
}

} // namespace

WeekScheduleGrid::WeekScheduleGrid(const QString& objectName, const QList<Kind>& kinds, QWidget* parent)
    : QWidget(parent)
    , m_kinds(kinds)
    , m_week(form::comboBox("comboBoxWeek"))
{
    setObjectName(objectName);
    for (const QString& day : {tr("Sunday"), tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"),
                               tr("Saturday"), tr("All days")})
        m_week->addItem(day, m_week->count());

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(form::kSpacing * 2);
    grid->setVerticalSpacing(form::kSpacing);
    grid->addWidget(form::label(tr("Week"), "labelWeek"), 0, 0);
    grid->addWidget(m_week, 0, 1, 1, 2);
    const QList<Kind> columns = m_kinds.isEmpty() ? QList<Kind>{{tr("Enable"), 0, "checkBoxTime"}} : m_kinds;
    for (int column = 0; column < columns.size(); ++column) {
        QLabel* header = form::label(columns[column].title, "label" + columns[column].objectName.mid(8));
        header->setAlignment(Qt::AlignCenter);
        m_headers.append(header);
        grid->addWidget(header, 0, 3 + column);
    }
    for (int section = 0; section < kShownSections; ++section) {
        Row& row = m_rows[section];
        const QString number = QString::number(section + 1);
        row.label = form::label(tr("TimeSection%1").arg(number), "labelTimeSection" + number);
        row.begin = new TimeField;
        row.begin->setObjectName("timeEditBeginTime" + number);
        row.end = new TimeField;
        row.end->setObjectName("timeEditEndTime" + number);
        grid->addWidget(row.label, section + 1, 0);
        grid->addWidget(row.begin, section + 1, 1);
        grid->addWidget(row.end, section + 1, 2);
        for (QTimeEdit* edit : {row.begin, row.end}) {
            edit->setDisplayFormat("HH:mm");
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            connect(edit, &QTimeEdit::timeChanged, this, [this] {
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
    connect(m_week, qOverload<int>(&QComboBox::currentIndexChanged), this, &WeekScheduleGrid::onPicked);
    connect(this, &WeekScheduleGrid::edited, this, &WeekScheduleGrid::updateFocusProxy);
    updateFocusProxy();
}

void WeekScheduleGrid::setKindOffered(int kind, bool offered)
{
    m_headers[kind]->setVisible(offered);
    for (Row& row : m_rows)
        row.boxes[kind]->setVisible(offered);
}

int WeekScheduleGrid::kindBits() const
{
    int bits = 0;
    for (const Kind& kind : m_kinds)
        bits |= kind.bit;
    return bits;
}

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

bool WeekScheduleGrid::isValid(const Row& row) const
{
    const int begin = minutesOf(row.begin->time());
    const int end = minutesOf(row.end->time());
    return bitsOf(row) == 0 || begin < end || (m_emptyAllowed && begin == end);
}

bool WeekScheduleGrid::rowsValid() const
{
    if (m_checkedWhen && !m_checkedWhen())
        return true;
    return std::all_of(m_rows.begin(), m_rows.end(), [this](const Row& row) { return isValid(row); });
}

bool WeekScheduleGrid::rowsEdited() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [this](const Row& row) {
        return row.begin->time() != row.shownBegin || row.end->time() != row.shownEnd || bitsOf(row) != row.shownBits;
    });
}

void WeekScheduleGrid::updateFocusProxy()
{
    const auto bad = std::find_if(m_rows.begin(), m_rows.end(), [this](const Row& row) { return !isValid(row); });
    setFocusProxy(bad != m_rows.end() ? bad->begin : static_cast<QWidget*>(m_week));
}

void WeekScheduleGrid::writeRows(tagHalden_WorkSheet& sheet, KindMasks& masks) const
{
    const bool allDays = m_day == kAllDays;
    // Under "All days" the rows stand for Sunday, and they are copied into every day.
    const int shown = allDays ? 0 : m_day;
    for (int section = 0; section < kShownSections; ++section) {
        const Row& row = m_rows[section];
        const tagHalden_TimeSection& source = sheet.sections[shown][section];
        const int sourceMask = masks[shown][section];
        const bool beginEdited = row.begin->time() != row.shownBegin;
        const bool endEdited = row.end->time() != row.shownEnd;
        const bool boxesEdited = bitsOf(row) != row.shownBits;
        for (int day = 0; day < kScheduleDays; ++day) {
            if (!allDays && day != m_day)
                continue;
            tagHalden_TimeSection& target = sheet.sections[day][section];
            std::int32_t& mask = masks[day][section];
            const bool copy = allDays && day != shown;
            // A bound is the edit's when it was edited, else Sunday's as stored (24:00 stays 24:00) when copied.
            const auto writeBound = [copy](std::int32_t& hour, std::int32_t& minute, const QTimeEdit* edit, bool edited,
                                           std::int32_t storedHour, std::int32_t storedMinute) {
                if (edited || copy) {
                    hour = edited ? edit->time().hour() : storedHour;
                    minute = edited ? edit->time().minute() : storedMinute;
                }
            };
            writeBound(target.startHour, target.startMinute, row.begin, beginEdited, source.startHour,
                       source.startMinute);
            writeBound(target.endHour, target.endMinute, row.end, endEdited, source.endHour, source.endMinute);
            if (m_kinds.isEmpty()) {
                if (boxesEdited || copy)
                    target.enable = boxesEdited ? bitsOf(row) : source.enable;
            } else if (boxesEdited) {
                mask = (mask & ~kindBits()) | bitsOf(row);
            } else if (copy) {
                mask = (mask & ~kindBits()) | (sourceMask & kindBits());
            }
        }
    }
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
    return QByteArray(reinterpret_cast<const char*>(&sheet), sizeof sheet)
           + QByteArray(reinterpret_cast<const char*>(masks), sizeof masks);
}

void WeekScheduleGrid::load(const QByteArray& week)
{
    std::memset(&m_sheet, 0, sizeof m_sheet);
    std::memset(m_masks, 0, sizeof m_masks);
    std::memcpy(&m_sheet, week.constData(), std::min<std::size_t>(week.size(), sizeof m_sheet));
    if (week.size() > int(sizeof m_sheet))
        std::memcpy(m_masks, week.constData() + sizeof m_sheet,
                    std::min<std::size_t>(week.size() - sizeof m_sheet, sizeof m_masks));

    int day = QDate::currentDate().dayOfWeek() % 7;
    if (m_allDaysWhenAlike) {
        bool alike = true;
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
    m_showing = true;
    m_day = day;
    {
        const QSignalBlocker quiet(m_week);
        m_week->setCurrentIndex(day);
    }
    const int source = day == kAllDays ? 0 : day;
    for (int section = 0; section < kShownSections; ++section) {
        Row& row = m_rows[section];
        const tagHalden_TimeSection& stored = m_sheet.sections[source][section];
        row.begin->setTime(shownTime(stored.startHour, stored.startMinute));
        row.end->setTime(shownTime(stored.endHour, stored.endMinute));
        const int mask = m_masks[source][section];
        for (int kind = 0; kind < row.boxes.size(); ++kind)
            row.boxes[kind]->setChecked(m_kinds.isEmpty() ? stored.enable != 0 : (mask & m_kinds[kind].bit) != 0);
        row.shownBegin = row.begin->time();
        row.shownEnd = row.end->time();
        row.shownBits = bitsOf(row);
    }
    m_showing = false;
    updateFocusProxy();
}

void WeekScheduleGrid::onPicked(int index)
{
    if (index < 0 || index == m_day)
        return;
    if (!rowsValid()) {
        // The rows stay as they are, and so does the selector: it names the day they show.
        const QSignalBlocker quiet(m_week);
        m_week->setCurrentIndex(m_day);
        refuse(this, m_message);
        return;
    }
    if (m_day != kAllDays || rowsEdited())
        writeRows(m_sheet, m_masks);
    show(index);
}

Binding& WeekScheduleGrid::add(Bindings& bindings, Binding::End sheet, Binding::End masks, const QString& message)
{
    const bool hasMasks = static_cast<bool>(masks.get);
    Binding::End control{[this] { return QVariant(value()); },
                         [this](const QVariant& week) { load(week.toByteArray()); }};
    Binding::End field{[sheet, masks, hasMasks] {
                           const QVariant stored = sheet.get();
                           if (!stored.isValid())
                               return stored;
                           QByteArray week = stored.toByteArray();
                           week += hasMasks ? masks.get().toByteArray() : QByteArray(sizeof(KindMasks), '\0');
                           return QVariant(week);
                       },
                       [sheet, masks, hasMasks](const QVariant& week) {
                           const QByteArray bytes = week.toByteArray();
                           sheet.set(bytes.left(sizeof(tagHalden_WorkSheet)));
                           if (hasMasks)
                               masks.set(bytes.mid(sizeof(tagHalden_WorkSheet)));
                       }};
    m_message = message;
    connect(this, &WeekScheduleGrid::edited, &bindings, &Bindings::updateEnabled);
    return bindings.add(this, std::move(control), std::move(field)).require([this] { return rowsValid(); }, message);
}
