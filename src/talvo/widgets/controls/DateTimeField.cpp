/*
 * Follows typing into a date or time edit key by key, beside the edit's own handling. keyPress()
 * lets the edit act on a key and then compares what it shows with the digits recorded in m_value;
 * where the two differ, the value is settled as impossible, by the field's ImpossibleValues or by
 * putting back what was held. A day lost to a shorter month is tracked apart, in m_lackedDay, and
 * settled on Return or when the focus leaves. DateTimeField adds a span that is applied after
 * entry and after steps.
 */
#include "DateTimeField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

// A character with Ctrl or Alt held is a command, not typing, and ends the value begun.
bool isTyped(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text().at(0).isPrint()
           && !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

// Shift and the like come as keys of their own, before the character that they change.
bool isModifier(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

bool isErasure(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete;
}

bool isSeparator(QChar character)
{
    return !character.isLetterOrNumber();
}

} // namespace

std::optional<int> TypedValue::typed(QDateTimeEdit::Section section) const
{
    for (const auto& [at, number] : sections) {
        if (at == section)
            return number;
    }
    return std::nullopt;
}

SectionTyping::SectionTyping(QDateTimeEdit& edit, QLineEdit& line)
    : m_edit(edit)
    , m_line(line)
    , m_cursorMoved(QObject::connect(&line, &QLineEdit::cursorPositionChanged, &edit, [this] {
        if (!m_typing)
            m_typedUpTo = -1;
    }))
{
    // A date set from elsewhere makes the remembered day pointless; changes made by the typing
    // itself are left to followDay().
    QObject::connect(&edit, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_typing)
            m_lackedDay.reset();
    });
    // A click just after the text may land on the edit around the line rather than on the line.
    edit.installEventFilter(this);
    line.installEventFilter(this);
}

SectionTyping::~SectionTyping()
{
    // The connection's context is the edit, which as the base of SectionTyped outlives this
    // object, so it would not end by itself before the lambda's `this` is gone.
    QObject::disconnect(m_cursorMoved);
}

bool SectionTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_line && watched != &m_edit)
        return false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // Where the cursor already was too: what is typed next starts the section that the click lands in.
        m_typedUpTo = -1;
        m_filled = false;
        m_value = {};
    } else if (event->type() == QEvent::FocusOut) {
        settleLackedDay();
        m_value = {};
    }
    return false;
}

bool SectionTyping::continuesTyping() const
{
    // A selection within one section, as the edit leaves on moving on, continues the value. One
    // that holds a separator, such as all of "12:30", starts a new one.
    if (m_line.hasSelectedText()) {
        const QString selected = m_line.selectedText();
        return std::none_of(selected.begin(), selected.end(), isSeparator);
    }
    return m_line.cursorPosition() == m_typedUpTo;
}

bool SectionTyping::isPassedSeparator(QChar key) const
{
    const QString text = m_line.text();
    // With "30" selected in "12:30" the search starts at the colon. Without a selection the start
    // is -1 and nothing is found.
    for (int at = m_line.selectionStart() - 1; at >= 0 && isSeparator(text.at(at)); --at) {
        if (text.at(at) == key)
            return true;
    }
    return false;
}

void SectionTyping::keyPress(QKeyEvent& event, const std::function<void()>& passOn)
{
    if (isModifier(event)) {
        passOn();
        return;
    }
    // Holds for the very next key only. Modifiers have returned above, so the Shift of a shifted
    // colon does not use it up.
    const bool filled = std::exchange(m_filled, false);
    const bool typed = isTyped(event);
    const QChar key = typed ? event.text().at(0) : QChar();
    // In "25:30" the hour is refused at the 5; the colon, 3 and 0 are then recorded here without
    // reaching the edit, until the last section is full.
    if (m_value.impossible) {
        if (m_value.section < m_edit.sectionCount() && typed && (key.isDigit() || isSeparator(key))) {
            note(key);
            settleImpossible();
            event.accept();
            return;
        }
        // The value is over: this key is the edit's again.
        m_value = {};
    }
    if (isErasure(event)) {
        // The digits left stay as they are, and the next digit goes among them where the cursor is.
        if (!m_value.begun || !continuesTyping())
            begin(-1);
        m_value.section = -1;
        passOnTyping(passOn);
        return;
    }
    if (!typed) {
        m_typedUpTo = -1;
        m_value = {};
        // Settled before the edit sees the key, so that it finishes with the date put back.
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
            settleLackedDay();
        passOn();
        return;
    }
    if (isSeparator(key)) {
        // Typed whole, a time has its separators, which a section that filled up has moved over by itself.
        if (filled && isPassedSeparator(key))
            event.accept();
        else
            passOn();
        // The edit decides where a separator leads. This also closes a section left short: after
        // "3:" the next digits count as minutes.
        if (m_value.begun && m_value.section < m_edit.sectionCount()) {
            m_value.section = m_edit.currentSectionIndex();
            m_value.digits = 0;
        }
        return;
    }

    if (!continuesTyping()) {
        // Dropping the selection to its start and selecting that section makes the digit replace
        // the section's old number instead of joining it.
        m_line.setCursorPosition(m_line.hasSelectedText() ? m_line.selectionStart() : m_line.cursorPosition());
        m_edit.setSelectedSection(m_edit.currentSection());
        begin(m_edit.currentSectionIndex());
    } else if (!m_value.begun) {
        begin(m_edit.currentSectionIndex());
    } else if (key.isDigit() && filled && m_value.section >= 0 && m_value.section < m_edit.currentSectionIndex()) {
        // The edit moved on where no digit could follow, and one did.
        markImpossible(key);
        event.accept();
        return;
    }
    const int section = m_edit.currentSectionIndex();
    const QString text = m_line.text();
    const int cursor = m_line.cursorPosition();
    const int selected = m_line.selectionStart();
    const int day = m_edit.date().day();
    passOnTyping(passOn);
    if (!key.isDigit()) {
        m_value.section = -1;
        m_filled = m_edit.currentSectionIndex() != section;
        return;
    }
    // The text alone would not tell: a 1 typed over a selected "1" leaves it the same but ends the
    // selection.
    if (m_value.section < m_edit.sectionCount() && m_line.text() == text && m_line.cursorPosition() == cursor
        && m_line.selectionStart() == selected) {
        // The edit turned the digit down: it makes a number that no clock shows.
        markImpossible(key);
        return;
    }
    followDay(section, day);
    m_filled = m_edit.currentSectionIndex() != section;
    // After an erasure the digits are not recorded until the edit reaches the next section.
    if (m_value.section < 0) {
        if (m_filled)
            m_value.section = m_edit.currentSectionIndex();
    } else if (m_value.section < m_edit.sectionCount()) {
        // Looked up by the recorded section, for the edit may have moved on with this very digit.
        const int number = m_value.typed.sections[m_value.section].second.value_or(0) * 10 + key.digitValue();
        // Where the edit took the number as another (the 31st of April as the 30th), it is one no clock shows.
        if (m_edit.sectionText(m_edit.sectionAt(m_value.section)).toInt() != number)
            markImpossible(key);
        else
            note(key);
    }
}

void SectionTyping::passOnTyping(const std::function<void()>& passOn)
{
    {
        // While this is set, the cursor and date handlers ignore changes. It is back to its old
        // value before the new cursor position is noted.
        const QScopedValueRollback<bool> typing(m_typing, true);
        passOn();
    }
    m_typedUpTo = m_line.hasSelectedText() ? -1 : m_line.cursorPosition();
}

void SectionTyping::begin(int section)
{
    m_value = {};
    m_value.begun = true;
    m_value.section = section;
    // Must be read before the first digit reaches the edit, since this is what a refused value
    // goes back to.
    m_value.typed.before = m_edit.dateTime();
    if (m_impossibleValues)
        m_value.held = m_impossibleValues->held();
    for (int at = 0; at < m_edit.sectionCount(); ++at)
        m_value.typed.sections.append({m_edit.sectionAt(at), std::nullopt});
}

// The most digits a section can take, whatever its padding: "H" and "HH" both give 2.
int SectionTyping::width(int section) const
{
    switch (m_edit.sectionAt(section)) {
    case QDateTimeEdit::YearSection:
        return m_edit.displayFormat().contains("yyyy") ? 4 : 2;
    case QDateTimeEdit::MSecSection:
        return 3;
    default:
        return 2;
    }
}

void SectionTyping::note(QChar key)
{
    // A separator closes a section only if it has digits. After "25" has filled the hours, the
    // colon finds none in the minutes and skips nothing.
    if (!key.isDigit()) {
        if (m_value.digits > 0)
            moveOn();
        return;
    }
    std::optional<int>& number = m_value.typed.sections[m_value.section].second;
    number = number.value_or(0) * 10 + key.digitValue();
    if (++m_value.digits >= width(m_value.section))
        moveOn();
}

void SectionTyping::moveOn()
{
    ++m_value.section;
    m_value.digits = 0;
}

void SectionTyping::markImpossible(QChar digit)
{
    if (m_value.section < 0) {
        // Typed among the digits that an erasure kept.
        m_value.section = m_edit.currentSectionIndex();
        // Counts the kept digits as all but the last, so this one completes the section: "2" left
        // of "23", then a 5, gives 25.
        m_value.digits = width(m_value.section) - 1;
        m_value.typed.sections[m_value.section].second = m_edit.sectionText(m_edit.currentSection()).toInt();
    }
    m_value.impossible = true;
    note(digit);
    settleImpossible();
}

void SectionTyping::settleImpossible()
{
    // Asked again with each further digit, so take() sees the same value grow and must allow for
    // repeats.
    if (m_impossibleValues && m_impossibleValues->take(m_value.typed))
        return;
    keepHeld(m_value.typed.before, m_value.held);
}

void SectionTyping::keepHeld(const QDateTime& before, const QVariant& held)
{
    if (m_impossibleValues)
        m_impossibleValues->keep(held);
    else
        m_edit.setDateTime(before);
    // With the whole text selected, the next digit starts a new value.
    m_edit.selectAll();
}

void SectionTyping::followDay(int section, int shownDay)
{
    if (!(m_edit.displayedSections() & QDateTimeEdit::DaySection))
        return;
    const QDate shown = m_edit.date();
    if (m_edit.sectionAt(section) == QDateTimeEdit::DaySection)
        m_lackedDay.reset();
    else if (m_lackedDay && QDate::isValid(shown.year(), shown.month(), m_lackedDay->day))
        m_lackedDay.reset(); // the edit shows the day again
    else if (!m_lackedDay && !QDate::isValid(shown.year(), shown.month(), shownDay))
        m_lackedDay = LackedDay{shownDay, m_value.typed.before, m_value.held};
}

void SectionTyping::settleLackedDay()
{
    // Emptied before anything is put back, so a second focus loss finds nothing to settle.
    if (const std::optional<LackedDay> lacked = std::exchange(m_lackedDay, std::nullopt))
        keepHeld(lacked->before, lacked->held);
}

DateTimeField::DateTimeField(const QDateTime& time, QWidget* parent)
    : SectionTyped(time, parent)
{
    connect(this, &QDateTimeEdit::editingFinished, this, &DateTimeField::keepWithinSpan);
}

void DateTimeField::setSpan(const QDateTime& first, const QDateTime& last)
{
    m_first = first;
    // A last before the first shrinks the span to one moment, since std::clamp needs its bounds in
    // order.
    m_last = std::max(first, last);
    keepWithinSpan();
}

void DateTimeField::commit()
{
    interpretText();
    keepWithinSpan();
}

void DateTimeField::keepWithinSpan()
{
    // Without a valid first there is no span, and every time stands.
    if (m_first.isValid())
        setDateTime(std::clamp(dateTime(), m_first, m_last));
}

void DateTimeField::stepBy(int steps)
{
    // Applied at once, as a step does not wait for editingFinished.
    QDateTimeEdit::stepBy(steps);
    keepWithinSpan();
}
