#pragma once

#include "Bindings.h"

#include <QPointer>
#include <QValidator>

class QLineEdit;

namespace editors {

// Holds a line edit's text to a number of bytes in UTF-8 and keeps out a set of characters, beside the validator that
// the edit had: what would go over the limit is refused as typed, so nothing is ever cut inside a character. A text
// set by the program is shown whole, as a longer stored one goes back unchanged unless it is edited.
class ByteLimit : public QValidator {
    Q_OBJECT

public:
    ByteLimit(int maxBytes, const QString& forbidden, const QValidator* inner, QObject* parent);

    State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;

private:
    int m_maxBytes;
    QString m_forbidden;
    QPointer<const QValidator> m_inner;
};

// Puts a ByteLimit on the edit, keeping its validator, for a field of `fieldSize` bytes with its closing zero.
ByteLimit* limitBytes(QLineEdit* edit, int fieldSize, const QString& forbidden = {});

// Binds the edit to a character array, held to its size less one byte:
//
//     editors::bindText(bindings(), m_name, record().name, "&.");
template <class Field>
Binding& bindText(Bindings& bindings, QLineEdit* edit, Field&& field, const QString& forbidden = {})
{
    static_assert(std::is_array_v<FieldType<Field>>);
    limitBytes(edit, static_cast<int>(sizeof(FieldType<Field>)), forbidden);
    return bindings.bind(edit, std::forward<Field>(field));
}

} // namespace editors
