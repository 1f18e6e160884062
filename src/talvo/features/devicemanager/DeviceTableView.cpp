#include "DeviceTableView.h"

#include "Form.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include <numeric>

namespace {

constexpr int kCheckColumnWidth = 32;
constexpr QMargins kSelectAllMargins(7, 0, 0, 0);

} // namespace

DeviceTableView::DeviceTableView(const QString& name, QStandardItemModel* model, QVector<int> shares)
    : m_model(model)
    , m_shares(std::move(shares))
{
    setObjectName(name);
    init(model, false);
    form::setUpTable(this);
    setContextMenuPolicy(Qt::NoContextMenu);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setMinimumSectionSize(kCheckColumnWidth);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    setColumnWidth(0, kCheckColumnWidth);

    connect(model, &QAbstractItemModel::rowsInserted, this, &DeviceTableView::widenLater);
    connect(model, &QAbstractItemModel::dataChanged, this, &DeviceTableView::widenLater);
    connect(model, &QAbstractItemModel::modelReset, this, &DeviceTableView::widenLater);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &DeviceTableView::widenLater);
}

QCheckBox* DeviceTableView::addSelectAllBox(const QString& toolTip)
{
    QCheckBox* box = form::checkBox("checkBoxSelectAll");
    box->setToolTip(toolTip);
    box->setAccessibleName(toolTip);
    form::fill(horizontalHeader()->viewport(), form::row({box, form::stretch}), kSelectAllMargins);
    connect(box, &QCheckBox::toggled, this, &DeviceTableView::setAllChecked);
    return box;
}

void DeviceTableView::setAllChecked(bool checked)
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QList<QPersistentModelIndex> DeviceTableView::checkedRows() const
{
    QList<QPersistentModelIndex> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row)->checkState() == Qt::Checked)
            rows.append(m_model->index(row, 0));
    }
    return rows;
}

int DeviceTableView::shareOf(int column) const
{
    const int room = viewport()->width() - kCheckColumnWidth;
    const int total = std::accumulate(m_shares.begin(), m_shares.end(), 0);
    return room * m_shares[column - 1] / total;
}

int DeviceTableView::neededBy(int column) const
{
    return std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
}

void DeviceTableView::fitColumns()
{
    for (int column = 1; column <= m_shares.size(); ++column)
        setColumnWidth(column, std::max(shareOf(column), neededBy(column)));
}

void DeviceTableView::widenLater()
{
    if (m_widenPending)
        return;
    m_widenPending = true;
    QMetaObject::invokeMethod(this, &DeviceTableView::widenToTexts, Qt::QueuedConnection);
}

void DeviceTableView::widenToTexts()
{
    m_widenPending = false;
    for (int column = 1; column <= m_shares.size(); ++column) {
        const int needed = neededBy(column);
        if (columnWidth(column) < needed)
            setColumnWidth(column, needed);
    }
}

void DeviceTableView::resizeEvent(QResizeEvent* event)
{
    fitColumns();
    CLoadingTableView::resizeEvent(event);
}
