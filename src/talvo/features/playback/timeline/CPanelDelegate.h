#pragma once

#include <QStyledItemDelegate>

// Gives the cells of a tree the grid lines of a table. The time line does without it at present.
class CPanelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
