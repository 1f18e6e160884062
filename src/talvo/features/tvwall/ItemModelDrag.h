// What a drag from a view on a standard item model carries: for each dragged cell its row, its column and its map
// of data roles to values. Receivers decide by the roles, never by the text shown.
#pragma once

#include <QMap>
#include <QVariant>

#include <vector>

class QMimeData;

namespace ItemModelDrag {

inline constexpr char kFormat[] = "application/x-qabstractitemmodeldatalist";

using Cell = QMap<int, QVariant>;

// Empty when the data is null or holds no such cells. A cell cut short ends the list.
std::vector<Cell> cells(const QMimeData* data);

// A role that a cell lacks reads as 0.
inline qint64 number(const Cell& cell, int role)
{
    return cell.value(role).toLongLong();
}

} // namespace ItemModelDrag
