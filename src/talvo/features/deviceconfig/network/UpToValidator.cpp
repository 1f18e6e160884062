#include "UpToValidator.h"

UpToValidator::UpToValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
    QLocale digitsOnly = QLocale::c();
    digitsOnly.setNumberOptions(QLocale::RejectGroupSeparator);
    setLocale(digitsOnly);
}

QValidator::State UpToValidator::validate(QString& text, int& position) const
{
    const State state = QIntValidator::validate(text, position);
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    return state != Invalid && isNumber && value > top() ? Invalid : state;
}
