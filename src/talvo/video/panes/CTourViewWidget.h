// The pane of the tour editor. It never plays: its message names its channel, and while active it has a close button.
#pragma once

#include "CVideoWidget.h"

class CTourViewWidget : public CVideoWidget {
    Q_OBJECT

public:
    CTourViewWidget(QWidget* parent, int index, int titleStyle, _WND_TYPE kind);

    void OnActive(bool active, bool) override;
};
