#pragma once

#include <QWidget>

// A status line for the user and the time, which the main window keeps hidden.
class CBottomWidget : public QWidget {
    Q_OBJECT

public:
    explicit CBottomWidget(QWidget* parent = nullptr);
};
