#pragma once

#include <QStyledItemDelegate>

// Opens a CModifyIPWidget over the address cell of a found device. It leaves writing the row to the page.
class CItemModifyIPDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The editor is a child of the page, as it is taller than the table may be.
    explicit CItemModifyIPDelegate(QWidget* page);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void ipSaved(int row, const QString& ip, int port, const QString& submask, const QString& gateway) const;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    QWidget* m_page;
};
