#pragma once

#include "RecordListModel.h"

#include <QIcon>
#include <QStyledItemDelegate>

#include <optional>

// Draws the buttons of a recording's row and takes their clicks, so that a long list needs no widgets.
class RowButtonsDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    RowButtonsDelegate(const RecordListModel& model, QObject* parent);

    static QRect buttonRect(const QRect& cell, int position);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    void clicked(int row, RowButton::Command command);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    std::optional<RowButton> buttonAt(int row, const QRect& cell, QPoint point) const;

    const RecordListModel& m_model;
    std::optional<RowButton> m_pressed;
    mutable QHash<QString, QIcon> m_icons;
};
