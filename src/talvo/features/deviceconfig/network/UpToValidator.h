#pragma once

#include <QIntValidator>

// Whole numbers up to a top that cannot be typed over, even with as many digits as the top has; what lies below the
// bottom may stand while typing.
class UpToValidator : public QIntValidator {
    Q_OBJECT

public:
    UpToValidator(int bottom, int top, QObject* parent);

    State validate(QString& text, int& position) const override;
};
