#pragma once

#include "CDropWidget.h"

// The alarm settings page.
class CAlarmConfigWidget : public CDropWidget {
    Q_OBJECT

public:
    explicit CAlarmConfigWidget(QWidget* parent = nullptr);
};
