#include "CMyFilterTreeView.h"

CMyFilterProxyModel::CMyFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void CMyFilterProxyModel::setAllHide(bool hide)
{
    m_allHidden = hide;
    invalidateFilter();
}

bool CMyFilterProxyModel::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    return !m_allHidden && QSortFilterProxyModel::filterAcceptsRow(row, parent);
}

CMyModeProxyModel::CMyModeProxyModel(FilterMode mode, QObject* parent)
    : CMyFilterProxyModel(parent)
    , m_mode(mode)
{
}

CMyFilterTreeView::CMyFilterTreeView(QWidget* parent)
    : ClickableTreeView(parent)
    , m_proxy(new CMyFilterProxyModel(this))
{
    setObjectName("FileterTreeView");
    setHeaderHidden(true);
    setAutoScroll(true);
    setRootIsDecorated(false);
    setEditTriggers(NoEditTriggers);
    QTreeView::setModel(m_proxy);

    QFont smaller = font();
    smaller.setPointSize(9);
    setFont(smaller);

    connect(this, &QTreeView::expanded, this, &CMyFilterTreeView::onexpand_collapse);
    connect(this, &QTreeView::collapsed, this, &CMyFilterTreeView::onexpand_collapse);
}

void CMyFilterTreeView::setModel(QAbstractItemModel* model)
{
    m_proxy->setSourceModel(model);
}

void CMyFilterTreeView::setAllHide(bool hide)
{
    m_proxy->setAllHide(hide);
    searchActived({});
}

QSize CMyFilterTreeView::sizeHint() const
{
    return {200, QTreeView::sizeHint().height()};
}

void CMyFilterTreeView::expand()
{
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        expand(m_proxy->index(row, 0));
}

void CMyFilterTreeView::onexpand_collapse()
{
    resizeColumnToContents(0);
}

void CMyFilterTreeView::patternChanged(QString pattern)
{
    pattern.replace('.', "\\.");
    m_proxy->setFilterRegularExpression(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
}

void CMyFilterTreeView::searchActived(const QString& text)
{
    patternChanged(text);
    expand();
}
