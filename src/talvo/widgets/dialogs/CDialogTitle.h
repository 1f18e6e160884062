#pragma once

#include "CTitleBar.h"

// The title bar of a dialog or floating panel: the title is centred, and closing hides the panel.
class CDialogTitle : public CTitleBar {
    Q_OBJECT

public:
    explicit CDialogTitle(QWidget* parent);

    void initUI(const QString& skinDir);

    void onMinimal() override;
    void onMaxNormal(bool checked = false) override;
    void onClose() override;

signals:
    void closed();
};
