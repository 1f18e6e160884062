#pragma once

#include "ClickableTreeView.h"

#include <QSortFilterProxyModel>

// A text filter that can also hide every row.
class CMyFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit CMyFilterProxyModel(QObject* parent = nullptr);

    void setAllHide(bool hide);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    bool m_allHidden = false;
};

// A filter that accepts no row in any of its modes.
class CMyModeProxyModel : public CMyFilterProxyModel {
    Q_OBJECT

public:
    enum FilterMode : int {};

    CMyModeProxyModel(FilterMode mode, QObject* parent);

    FilterMode mode() const { return m_mode; }

protected:
    bool filterAcceptsRow(int, const QModelIndex&) const override { return false; }

private:
    const FilterMode m_mode;
};

// A tree view that shows its model through a filter.
class CMyFilterTreeView : public ClickableTreeView {
    Q_OBJECT

public:
    explicit CMyFilterTreeView(QWidget* parent = nullptr);

    // Sets the source of the filter, which remains the view's own model.
    void setModel(QAbstractItemModel* model) override;
    void setAllHide(bool hide);
    QSize sizeHint() const override;

    using QTreeView::expand;

public slots:
    // Expands the top-level rows.
    void expand();

protected slots:
    void onexpand_collapse();
    // A regular expression, but for dots, which stand for themselves so that addresses can be typed as they are.
    void patternChanged(QString pattern);
    void searchActived(const QString& text);

private:
    CMyFilterProxyModel* m_proxy;
};
