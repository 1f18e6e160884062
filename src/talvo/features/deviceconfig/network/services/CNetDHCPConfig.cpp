#include "CNetDHCPConfig.h"

namespace {

void enablePlaceholderChildren(QWidget* page, bool enable)
{
    for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(enable);
}

} // namespace

CNetDHCPConfig::CNetDHCPConfig(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("DeviceConfigWidget_CNetDHCPConfig");
    setWindowTitle(tr("CNetDHCPConfig"));
    resize(400, 300);
}

void CNetDHCPConfig::onEnableAllControl(bool enable)
{
    enablePlaceholderChildren(this, enable);
}

CNetMultiCast::CNetMultiCast(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("DeviceConfigWidget_CNetMultiCast");
    setWindowTitle(tr("CNetMultiCast"));
    resize(400, 300);
}

void CNetMultiCast::onEnableAllControl(bool enable)
{
    enablePlaceholderChildren(this, enable);
}
