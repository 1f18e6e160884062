#pragma once

#include <QTableView>

// A table whose first column can stay in place while the others scroll sideways.
class FreezeTableWidget : public QTableView {
    Q_OBJECT

public:
    // The model and the flag take effect through init(), which the owner calls next.
    explicit FreezeTableWidget(QWidget* parent = nullptr, QAbstractItemModel* model = nullptr, bool frozen = false);

    virtual void init(QAbstractItemModel* model, bool frozen);
    void updateFrozenTableGeometry();

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize);
    void updateRowHeight(const QModelIndex& parent, int first, int last);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createFrozenView();

    QTableView* m_frozen = nullptr;
};
