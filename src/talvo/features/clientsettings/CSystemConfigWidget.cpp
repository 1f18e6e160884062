#include "CSystemConfigWidget.h"

#include "CSysBaseConfig.h"
#include "Form.h"

#include <QTabWidget>

CSystemConfigWidget::CSystemConfigWidget(QWidget* parent)
    : CDropWidget(parent)
{
    setObjectName("SystemConfigWidget");
    auto* basic = form::make<CSysBaseConfig>("BasicConfig");
    auto* tabs = new QTabWidget;
    tabs->addTab(basic, tr("Basic Config"));
    form::fill(this, form::column({tabs}), QMargins(35, 30, 35, 30));

    connect(basic, &CSysBaseConfig::sig_autoCapture, this, &CSystemConfigWidget::sig_autoCapture);
    connect(basic, &CSysBaseConfig::applied, this, &CSystemConfigWidget::applied);
    connect(basic, &CSysBaseConfig::restartRequested, this, &CSystemConfigWidget::restartRequested);
}
