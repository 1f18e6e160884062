// The functions that are still to be built.
#include "HaldenClient.h"

int Halden_Client_GetDeviceConfig(long, int, int, char*, int, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SetDeviceConfig(long, int, int, const char*, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetDeviceConfig_V2(long, int, int, char*, int, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SetDeviceConfig_V2(long, int, int, const char*, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetDeviceEncodeConfigBitRateValue(long, int, char*, int, int, int*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(long, int, char*, int, char*, int, int*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SearchWifiDevices(long, int, char*)
{
    return ClientResult::NotSupported;
}
