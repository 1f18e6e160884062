/*
 * Unpacks the stream that Qt's item models write for a drag, one row, column and role map after
 * another; row and column are read only to reach the roles, then dropped.
 */
#include "ItemModelDrag.h"

#include <QDataStream>
#include <QMimeData>

namespace ItemModelDrag {

std::vector<Cell> cells(const QMimeData* data)
{
    std::vector<Cell> found;
    if (!data || !data->hasFormat(kFormat))
        return found;
    QByteArray encoded = data->data(kFormat);
    QDataStream stream(&encoded, QIODevice::ReadOnly);
    while (!stream.atEnd()) {
        int row = 0;
        int column = 0;
        Cell roles;
        stream >> row >> column >> roles;
        if (stream.status() != QDataStream::Ok)
            break;
        found.push_back(std::move(roles));
    }
    return found;
}

} // namespace ItemModelDrag
