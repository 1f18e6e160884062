#include "CNetDHCPConfig.h"

NetPlaceholderPage::NetPlaceholderPage(const QString& className, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("DeviceConfigWidget_" + className);
    resize(400, 300);
}

void NetPlaceholderPage::onEnableAllControl(bool enable)
{
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(enable);
}

CNetDHCPConfig::CNetDHCPConfig(QWidget* parent)
    : NetPlaceholderPage("CNetDHCPConfig", parent)
{
    setWindowTitle(tr("CNetDHCPConfig"));
}

CNetMultiCast::CNetMultiCast(QWidget* parent)
    : NetPlaceholderPage("CNetMultiCast", parent)
{
    setWindowTitle(tr("CNetMultiCast"));
}
