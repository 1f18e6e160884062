#include "DateTimeField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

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

bool isSeparator(QChar character)
{
    return !character.isLetterOrNumber();
}

} // namespace

DateTimeField::DateTimeField(const QDateTime& time, QWidget* parent)
    : QDateTimeEdit(time, parent)
{
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, [this] {
        if (!m_typing)
            m_typedUpTo = -1;
    });
    connect(this, &QDateTimeEdit::editingFinished, this, &DateTimeField::keepWithinSpan);
}

void DateTimeField::setSpan(const QDateTime& first, const QDateTime& last)
{
    m_first = first;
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
    if (m_first.isValid())
        setDateTime(std::clamp(dateTime(), m_first, m_last));
}

void DateTimeField::stepBy(int steps)
{
    QDateTimeEdit::stepBy(steps);
    keepWithinSpan();
}

bool DateTimeField::continuesTyping() const
{
    const QLineEdit* line = lineEdit();
    if (line->hasSelectedText()) {
        const QString selected = line->selectedText();
        return std::none_of(selected.begin(), selected.end(), isSeparator);
    }
    return line->cursorPosition() == m_typedUpTo;
}

bool DateTimeField::isPassedSeparator(QChar key) const
{
    const QLineEdit* line = lineEdit();
    const QString text = line->text();
    for (int at = line->selectionStart() - 1; at >= 0 && isSeparator(text.at(at)); --at) {
        if (text.at(at) == key)
            return true;
    }
    return false;
}

void DateTimeField::keyPressEvent(QKeyEvent* event)
{
    if (isModifier(*event)) {
        QDateTimeEdit::keyPressEvent(event);
        return;
    }
    const bool filled = std::exchange(m_filled, false);
    if (!isTyped(*event)) {
        m_typedUpTo = -1;
        QDateTimeEdit::keyPressEvent(event);
        return;
    }
    const QChar key = event->text().at(0);
    if (isSeparator(key)) {
        // Typed whole, a time has its separators, which a section that filled up has moved over by itself.
        if (filled && isPassedSeparator(key))
            event->accept();
        else
            QDateTimeEdit::keyPressEvent(event);
        return;
    }

    QLineEdit* line = lineEdit();
    if (!continuesTyping()) {
        line->setCursorPosition(line->hasSelectedText() ? line->selectionStart() : line->cursorPosition());
        setSelectedSection(currentSection());
    }
    const int section = currentSectionIndex();
    {
        const QScopedValueRollback<bool> typing(m_typing, true);
        QDateTimeEdit::keyPressEvent(event);
    }
    m_filled = currentSectionIndex() != section;
    m_typedUpTo = line->hasSelectedText() ? -1 : line->cursorPosition();
}
