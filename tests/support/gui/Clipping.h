// Whether a window shows all of its texts.
#pragma once

#include <QStringList>

class QWidget;

// The controls in the window that are squeezed below their least size, stick out of what holds them or cut their
// text (a combo box that of any of its items), and the column titles and cells of its item views that are narrower
// than their text, one line each; what lies in a scrolling area may scroll out of view.
QStringList clippedControls(const QWidget& window);

// What of a window the operator cannot reach: the part of it beyond what its screen leaves to windows, and its buttons
// that are not wholly in sight though no scrolling area holds them, one line each.
QStringList outOfReach(const QWidget& window);
