#pragma once

#include "CLoadingTableView.h"

class QCheckBox;
class QStandardItemModel;

// A table of devices with check boxes in its first column, whose other columns share its width. A column whose share
// is narrower than its title or one of its texts needs is given what it needs, and the table scrolls sideways.
class DeviceTableView : public CLoadingTableView {
    Q_OBJECT

public:
    // One share for each column after the first.
    DeviceTableView(const QString& name, QStandardItemModel* model, QVector<int> shares);

    // Puts a box into the header that checks or unchecks every row.
    QCheckBox* addSelectAllBox(const QString& toolTip);
    void setAllChecked(bool checked);
    // The first cells, from the top. They stay right while other rows come and go.
    QList<QPersistentModelIndex> checkedRows() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int shareOf(int column) const;
    int neededBy(int column) const;
    // Every column its share, or what it needs where that is more.
    void fitColumns();
    // Widens, on the next turn of the event loop, the columns that have become too narrow for their texts, once for
    // however many rows and cells changed meanwhile; a column that the operator made wider keeps its width.
    void widenLater();
    void widenToTexts();

    QStandardItemModel* m_model;
    const QVector<int> m_shares;
    bool m_widenPending = false;
};
