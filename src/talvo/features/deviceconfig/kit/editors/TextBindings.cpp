/*
 * Checks typed text by its UTF-8 size and characters before passing it to the edit's earlier
 * validator, if that still exists.
 */
#include "TextBindings.h"

#include <QLineEdit>

namespace editors {

ByteLimit::ByteLimit(int maxBytes, const QString& forbidden, const QValidator* inner, QObject* parent)
    : QValidator(parent)
    , m_maxBytes(maxBytes)
    , m_forbidden(forbidden)
    , m_inner(inner)
{
}

QValidator::State ByteLimit::validate(QString& text, int& position) const
{
    if (text.toUtf8().size() > m_maxBytes)
        return Invalid;
    if (std::any_of(text.cbegin(), text.cend(), [this](QChar c) { return m_forbidden.contains(c); }))
        return Invalid;
    return m_inner ? m_inner->validate(text, position) : Acceptable;
}

void ByteLimit::fixup(QString& text) const
{
    if (m_inner)
        m_inner->fixup(text);
}

ByteLimit* limitBytes(QLineEdit* edit, int fieldSize, const QString& forbidden)
{
    // One byte is kept for the closing zero: a field of 32 bytes takes 31 ASCII characters, but
    // only 15 of two bytes each.
    auto* limit = new ByteLimit(fieldSize - 1, forbidden, edit->validator(), edit);
    edit->setValidator(limit);
    return limit;
}

} // namespace editors
