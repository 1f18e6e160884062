#include "CItemOperationWidget.h"

#include "Form.h"

CItemOperationWidget::CItemOperationWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("ItemOperationWidget");
    form::fill(this, form::row({}, 0), 0);
}

void CItemOperationWidget::appendSubWidget(QWidget* widget, int id)
{
    if (!widget)
        return;
    layout()->addWidget(widget);
    layout()->setAlignment(widget, Qt::AlignCenter);
    m_id = id;
}
