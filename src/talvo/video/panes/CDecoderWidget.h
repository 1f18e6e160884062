// A live pane without any button.
#pragma once

#include "CVideoWidget.h"

class CDecoderWidget : public CVideoWidget {
public:
    CDecoderWidget(QWidget* parent, int nIndex)
        : CVideoWidget(parent, nIndex, kOpaqueTitleStyle, WND_TYPE_MONITOR)
    {
    }
};
