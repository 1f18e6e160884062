#pragma once

#include <QRect>

class QWidget;

// Cuts the four corners of a frameless window round. To be called again after every resize.
void setRoundedMask(QWidget* window, int radius);

void centreOn(QWidget* window, const QRect& area);
// On the screen that the operator is working on, so that a window never straddles two monitors.
void centreOnDesktop(QWidget* window);
