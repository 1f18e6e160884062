#pragma once

#include <QComboBox>

// A combo box that the mouse wheel does not turn, for lists of many of them that the operator scrolls past.
class CMyComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CMyComboBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
