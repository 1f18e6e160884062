// Where the panes of a split stand: the one table behind the pane grid and the previews of tour projects.
#pragma once

#include <QRect>
#include <QVector>

// The rectangles of that many panes in pane order. They tile the area without gaps, except that the last row of a
// count without a layout of its own may be short.
QVector<QRect> splitRects(int paneCount, const QRect& area);
