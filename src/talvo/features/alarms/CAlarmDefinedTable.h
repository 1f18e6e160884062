#pragma once

#include <QStyledItemDelegate>
#include <QTableWidget>

// Whether each kind of alarm is defined for a channel: a table with one column for the channel and four for the
// kinds, whose cells are edited through a combo box. Nothing fills it yet.
class CAlarmDefinedTable : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int ROLE_DEFINED_STATE = 1111; // int on the alarm cells: 0 not defined, 1 defined

    explicit CAlarmDefinedTable(QWidget* parent = nullptr);
};

class CAlarmDefinedTableDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CAlarmDefinedTableDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
