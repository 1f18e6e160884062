#pragma once

#include <QRect>

class QWidget;

// Cuts the four corners of a frameless window round. To be called again after every resize.
void setRoundedMask(QWidget* window, int radius);

void centreOn(QWidget* window, const QRect& area);
// On what the screen that the operator is working on leaves to windows, so that a window never straddles two monitors
// nor lies under a desktop's panel.
void centreOnDesktop(QWidget* window);

// Some window managers put a frameless window into the screen's corner for an instant while they adopt it, and never
// tell that it has left again. Qt would then open the window's lists and menus in that corner.
void guardPositionWhenShown(QWidget* window);
