// The client library's records as values of signals and variants.
#pragma once

#include "records/client/ClientRecords.h"

#include <QMetaType>

Q_DECLARE_METATYPE(Halden_DeviceInfo)
Q_DECLARE_METATYPE(Halden_DeviceGroupInfo)
Q_DECLARE_METATYPE(Halden_LanDeviceInfo)
Q_DECLARE_METATYPE(Halden_LogInfo)
Q_DECLARE_METATYPE(Halden_ProjectInfo)
Q_DECLARE_METATYPE(Halden_RecordInfo)
Q_DECLARE_METATYPE(Halden_UserInfo)
