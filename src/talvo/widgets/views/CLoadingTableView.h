#pragma once

#include "FreezeTableWidget.h"

// A table that a small spinner covers while it is disabled.
class CLoadingTableView : public FreezeTableWidget {
    Q_OBJECT

public:
    explicit CLoadingTableView(QWidget* parent = nullptr, QAbstractItemModel* model = nullptr, bool frozen = false);

signals:
    void showLoading();
    void hideLoading();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followEnabledState();
};
