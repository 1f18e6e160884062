#include "CEncodeConfig.h"

#include "CEncodeMediaConfig.h"

// CEncodeSnapShotConfig has no tab.
CEncodeConfig::CEncodeConfig(QWidget* parent)
    : ConfigTabs("CEncodeConfig", parent)
{
    addTab<CEncodeMediaConfig>(tr("Media"));
}
