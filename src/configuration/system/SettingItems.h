// The general settings of a device, and its serial lines.
#pragma once

#include "core/CConfigBase.h"

namespace ostrel {

class CGeneralConfig : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetGeneralConfigInfo(GENERAL_CONFIG_INFO& info);
    // Sets the device's clock too.
    int SaveGeneralConfigInfo(GENERAL_CONFIG_INFO& info);

private:
    int saveClockAndSettings(const GENERAL_BLOCK& general);
};

class CPTZConfig : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetPTZConfigInfo(PTZ_CONFIG_INFO& info);
    int SavePTZConfigInfo(PTZ_CONFIG_INFO& info);
};

class CUartConfig : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetUartConfigInfo(UART_CONFIG_INFO& info);
    int SaveUartConfigInfo(UART_CONFIG_INFO& info);
};

} // namespace ostrel
