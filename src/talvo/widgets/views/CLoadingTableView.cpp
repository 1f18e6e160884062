#include "CLoadingTableView.h"

#include "LoadingLayer.h"

#include <QEvent>

CLoadingTableView::CLoadingTableView(QWidget* parent, QAbstractItemModel* model, bool frozen)
    : FreezeTableWidget(parent, model, frozen)
{
    auto* layer = new LoadingLayer(this, "/image/loading_32_32.gif", 32);
    connect(this, &CLoadingTableView::showLoading, layer, &QWidget::show);
    connect(this, &CLoadingTableView::hideLoading, layer, &QWidget::hide);
}

void CLoadingTableView::followEnabledState()
{
    if (isEnabled())
        emit hideLoading();
    else
        emit showLoading();
}

void CLoadingTableView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        followEnabledState();
    FreezeTableWidget::changeEvent(event);
}

void CLoadingTableView::showEvent(QShowEvent* event)
{
    followEnabledState();
    FreezeTableWidget::showEvent(event);
}
