#pragma once

#include <QToolButton>

class QLineEdit;

// A picture at the left end of a line edit and, if asked for, a toggle at its right end. Both are pictures of the
// skin's icons folder. The line edit owns the object.
class QPngLineEdit : public QToolButton {
    Q_OBJECT

public:
    QPngLineEdit(QLineEdit* edit, const QString& picture, const QString& togglePicture = {});

signals:
    void clickedRightBtn(bool checked);
};
