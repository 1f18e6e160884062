// A smaller screen for a test, on the display that the tests bring.
#pragma once

#include <QRect>

// While it lives, the display tells windows that only this part of the screen is theirs, as a desktop does whose
// panels take the rest; the screen's available geometry follows.
class WorkArea {
public:
    explicit WorkArea(const QRect& area);
    ~WorkArea();
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;
};
