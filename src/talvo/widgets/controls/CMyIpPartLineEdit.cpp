/*
 * Moves the typing through a row of octet fields. The field's own slot judges after each edit
 * whether the octet is complete and then passes the focus along the set_nexttab_edit() chain,
 * leaving a mark in the next field so that a dot typed out of habit is swallowed there. Left and
 * Right at a field's ends go out as a signal naming the neighbour's index.
 */
#include "CMyIpPartLineEdit.h"

#include <QIntValidator>
#include <QKeyEvent>

namespace {
constexpr int kLastIndex = 3;
}

CMyIpPartLineEdit::CMyIpPartLineEdit(QWidget* parent, int index)
    : QLineEdit(parent)
    , m_index(index)
{
    setMaxLength(3);
    setAlignment(Qt::AlignCenter);

    // Where the locale groups digits with a dot, its validator would let the dot key through.
    QLocale digitsOnly = QLocale::c();
    digitsOnly.setNumberOptions(QLocale::RejectGroupSeparator);
    auto* validator = new QIntValidator(0, 255, this);
    validator->setLocale(digitsOnly);
    setValidator(validator);

    connect(this, &QLineEdit::textEdited, this, &CMyIpPartLineEdit::text_edited);
}

void CMyIpPartLineEdit::setEditCursorPosition(int key)
{
    // The focus comes first: gaining it selects the text, and setting the cursor then drops that
    // selection.
    setFocus();
    setCursorPosition(key == Qt::Key_Left ? text().size() : 0);
}

void CMyIpPartLineEdit::focusInEvent(QFocusEvent* event)
{
    m_reachedByTyping = false;
    selectAll();
    QLineEdit::focusInEvent(event);
}

void CMyIpPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Period) {
        // Typing "192.168" must not skip a field: the dot after a complete octet arrives in the next one.
        if (!std::exchange(m_reachedByTyping, false))
            advance(false);
        return;
    }
    m_reachedByTyping = false;
    if (key == Qt::Key_Left && cursorPosition() == 0 && m_index > 0)
        emit keyPressLeftOrRight(key, m_index - 1);
    else if (key == Qt::Key_Right && cursorPosition() == text().size() && m_index < kLastIndex)
        emit keyPressLeftOrRight(key, m_index + 1);
    QLineEdit::keyPressEvent(event);
}

void CMyIpPartLineEdit::text_edited(const QString& text)
{
    // Two digits above 25 can take no third: 26 would become at least 260, while 25 may still grow
    // to 250.
    const bool complete = text.size() == 3 || (text.size() == 2 && text.toInt() > 25);
    if (complete && hasAcceptableInput())
        advance(true);
}

void CMyIpPartLineEdit::advance(bool byTyping)
{
    if (!m_next)
        return;
    // Focus first, mark last, for focusInEvent() clears the mark.
    m_next->setFocus();
    m_next->selectAll();
    m_next->m_reachedByTyping = byTyping;
}
