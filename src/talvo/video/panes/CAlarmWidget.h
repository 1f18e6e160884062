// A live pane with nothing but a stop button, for video that an alarm brings up.
#pragma once

#include "CVideoWidget.h"

#include <QIcon>

class CAlarmWidget : public CVideoWidget {
public:
    CAlarmWidget(QWidget* parent, int nIndex)
        : CVideoWidget(parent, nIndex, kOpaqueTitleStyle, WND_TYPE_MONITOR)
    {
        addTitleButton(QIcon(imagePath("stop")), {}, BTN_STOP);
    }
};
