#pragma once

#include "Bindings.h"

#include "records/config/SerialPorts.h"

#include <functional>

class QComboBox;

// The four lists of a serial line's settings, bound to the line that the function gives (null when there is none). A
// rate or a number of bits that a list lacks shows no item and goes back as it came.
struct SerialLineLists {
    static constexpr int kBaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

    // The parity names are given translated, in the order none, odd, even, mark, space.
    SerialLineLists(Bindings& bindings, const std::function<SERIAL_LINE*()>& line, const QStringList& parityNames);

    QComboBox* baudRate;
    QComboBox* dataBits;
    QComboBox* stopBits;
    QComboBox* parity;
};
