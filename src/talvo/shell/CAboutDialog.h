#pragma once

#include "CBoxDialog.h"

// The logo and what the version file says of the program.
class CAboutDialog : public CBoxDialog {
    Q_OBJECT

public:
    explicit CAboutDialog(QWidget* parent = nullptr);
};
