#pragma once

#include <QStyledItemDelegate>

// Paints a cell's progress as a bar, under its text and a percentage.
class CItemProcessbarDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The role holds thousandths, or kProgressFailed.
    static constexpr int ROLE_PROGRESS = Qt::UserRole;
    static constexpr int kProgressFailed = -1000;

    using QStyledItemDelegate::QStyledItemDelegate;

    static QString cellText(const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
