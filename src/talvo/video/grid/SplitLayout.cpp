#include "SplitLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// The splits with large panes. Those stand first in pane order; the others fill the free cells row by row.
struct Split {
    int paneCount;
    QSize grid;          // columns and rows
    QRect largePanes[2]; // in cells; the second may be null
};

constexpr Split kSplits[] = {
    {5, {4, 2}, {{0, 1, 4, 1}}},
    {6, {3, 3}, {{0, 0, 2, 2}}},
    {8, {4, 4}, {{0, 0, 3, 3}}},
    {13, {4, 4}, {{1, 1, 2, 2}}},
    {20, {6, 6}, {{0, 0, 3, 3}, {3, 0, 3, 3}}},
};

Split splitOf(int paneCount)
{
    for (const Split& split : kSplits) {
        if (split.paneCount == paneCount)
            return split;
    }
    const int columns = static_cast<int>(std::sqrt(paneCount));
    return {paneCount, {columns, (paneCount + columns - 1) / columns}, {}};
}

QVector<QRect> cellsOf(const Split& split)
{
    QVector<QRect> cells;
    for (const QRect& large : split.largePanes) {
        if (!large.isNull())
            cells.append(large);
    }
    for (int place = 0; cells.size() < split.paneCount; ++place) {
        const QPoint cell(place % split.grid.width(), place / split.grid.width());
        if (std::none_of(cells.cbegin(), cells.cend(), [&](const QRect& taken) { return taken.contains(cell); }))
            cells.append(QRect(cell, QSize(1, 1)));
    }
    return cells;
}

} // namespace

QVector<QRect> splitRects(int paneCount, const QRect& area)
{
    if (paneCount <= 0)
        return {};

    const Split split = splitOf(paneCount);
    const auto corner = [&](int column, int row) {
        return area.topLeft()
               + QPoint(column * area.width() / split.grid.width(), row * area.height() / split.grid.height());
    };
    QVector<QRect> rects = cellsOf(split);
    for (QRect& rect : rects)
        rect = QRect(corner(rect.left(), rect.top()), corner(rect.right() + 1, rect.bottom() + 1) - QPoint(1, 1));
    return rects;
}
