#pragma once

#include <QStandardItem>

// The two kinds of cell that the device and alarm tables are made of.
namespace TableCells {

inline QStandardItem* text(const QString& text = {}, bool editable = false)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(editable);
    return item;
}

inline QStandardItem* checkBox()
{
    QStandardItem* item = text();
    item->setCheckable(true);
    return item;
}

} // namespace TableCells
