#include "CAlarmConfigWidget.h"

#include "CAlarmGlobalConfigWidget.h"
#include "Form.h"

#include <QTabWidget>

CAlarmConfigWidget::CAlarmConfigWidget(QWidget* parent)
    : CDropWidget(parent)
{
    setObjectName("MainWidget_AlarmConfigWidget");
    auto* tabs = new QTabWidget;
    tabs->addTab(form::make<CAlarmGlobalConfigWidget>("AlarmGlobal"), tr("Global Config"));
    form::fill(this, form::column({tabs}), QMargins(20, 10, 20, 10));
}
