#pragma once

#include "CBoxDialog.h"

// A box dialog in fixed greys, whatever the skin: a light band with a black title and round corners of 15 pixels.
class CGreyBoxDialog : public CBoxDialog {
    Q_OBJECT

public:
    static constexpr int kTitleHeight = 35;
    static constexpr int kCornerRadius = 15;

    explicit CGreyBoxDialog(const QString& className, QWidget* parent = nullptr);

protected:
    Frame frame() const override;
};
