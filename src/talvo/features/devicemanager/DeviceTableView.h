#pragma once

#include "CLoadingTableView.h"

class QCheckBox;
class QStandardItemModel;

// A table of devices with check boxes in its first column, whose other columns share its width.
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
    QStandardItemModel* m_model;
    const QVector<int> m_shares;
};
