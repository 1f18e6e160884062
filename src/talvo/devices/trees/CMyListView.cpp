#include "CMyListView.h"

#include "Form.h"

#include <QMouseEvent>

CMyListView::CMyListView(QWidget* parent)
    : QListView(parent)
{
    form::nameScrollBars(this);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void CMyListView::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    if (event->buttons() == Qt::RightButton && currentIndex().isValid())
        emit rightClicked(currentIndex());
}
