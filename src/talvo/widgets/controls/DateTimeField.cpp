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

bool isErasure(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete;
}

bool isSeparator(QChar character)
{
    return !character.isLetterOrNumber();
}

} // namespace

SectionTyping::SectionTyping(QDateTimeEdit& edit, QLineEdit& line)
    : m_edit(edit)
    , m_line(line)
    , m_cursorMoved(QObject::connect(&line, &QLineEdit::cursorPositionChanged, &edit, [this] {
        if (!m_typing)
            m_typedUpTo = -1;
    }))
{
    // A click just after the text may land on the edit around the line rather than on the line.
    edit.installEventFilter(this);
    line.installEventFilter(this);
}

SectionTyping::~SectionTyping()
{
    QObject::disconnect(m_cursorMoved);
}

bool SectionTyping::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == &m_line || watched == &m_edit)
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        // Where the cursor already was too: what is typed next starts the section that the click lands in.
        m_typedUpTo = -1;
        m_filled = false;
    }
    return false;
}

bool SectionTyping::continuesTyping() const
{
    if (m_line.hasSelectedText()) {
        const QString selected = m_line.selectedText();
        return std::none_of(selected.begin(), selected.end(), isSeparator);
    }
    return m_line.cursorPosition() == m_typedUpTo;
}

bool SectionTyping::isPassedSeparator(QChar key) const
{
    const QString text = m_line.text();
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
    const bool filled = std::exchange(m_filled, false);
    if (isErasure(event)) {
        // The digits left stay as they are, and the next digit goes among them where the cursor is.
        passOnTyping(passOn);
        return;
    }
    if (!isTyped(event)) {
        m_typedUpTo = -1;
        passOn();
        return;
    }
    const QChar key = event.text().at(0);
    if (isSeparator(key)) {
        // Typed whole, a time has its separators, which a section that filled up has moved over by itself.
        if (filled && isPassedSeparator(key))
            event.accept();
        else
            passOn();
        return;
    }

    if (!continuesTyping()) {
        m_line.setCursorPosition(m_line.hasSelectedText() ? m_line.selectionStart() : m_line.cursorPosition());
        m_edit.setSelectedSection(m_edit.currentSection());
    }
    const int section = m_edit.currentSectionIndex();
    passOnTyping(passOn);
    m_filled = m_edit.currentSectionIndex() != section;
}

void SectionTyping::passOnTyping(const std::function<void()>& passOn)
{
    {
        const QScopedValueRollback<bool> typing(m_typing, true);
        passOn();
    }
    m_typedUpTo = m_line.hasSelectedText() ? -1 : m_line.cursorPosition();
}

DateTimeField::DateTimeField(const QDateTime& time, QWidget* parent)
    : SectionTyped(time, parent)
{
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
