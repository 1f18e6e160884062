#pragma once

#include "CDropWidget.h"

// The client settings page. What its settings need of other features goes out as signals.
class CSystemConfigWidget : public CDropWidget {
    Q_OBJECT

public:
    explicit CSystemConfigWidget(QWidget* parent = nullptr);

signals:
    void sig_autoCapture(bool enable, int seconds);
    void applied();
    // The language has changed, and the operator wants the program to start again at once.
    void restartRequested();
};
