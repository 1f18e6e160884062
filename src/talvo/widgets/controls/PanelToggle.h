#pragma once

#include <QToolButton>

// The slim checkable bar along a panel that folds it away. Its arrow turns round while it is checked.
class PanelToggle : public QToolButton {
    Q_OBJECT

public:
    // An upright bar for Qt::RightArrow, a level one for Qt::UpArrow.
    explicit PanelToggle(Qt::ArrowType unchecked, QWidget* parent = nullptr);
};
