/*
 * Fills the page with the user list, the single entry of a stacked layout.
 */
#include "CUserManageWidget.h"

#include "CUserListWidget.h"

#include <QStackedLayout>

CUserManageWidget::CUserManageWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("MainWidget_UserManageWidget");
    // A QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto* pages = new QStackedLayout(this);
    pages->addWidget(new CUserListWidget(this));
}
