#pragma once

#include "ConfigPage.h"

// The device's serial port: what it is used for, and its line settings. No button of the menu leads here.
class cuartconfig : public ConfigPage<DCC_UART> {
    Q_OBJECT

public:
    explicit cuartconfig(QWidget* parent = nullptr);

    // The keys that the device stores, in the order of the list.
    static const QStringList& functionKeys();
};
