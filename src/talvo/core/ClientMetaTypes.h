// The client library's records as values of signals and variants. The library's threads emit them to the GUI thread,
// so that Qt's copy of each counts as posting it.
#pragma once

#include "QueueOrder.h"
#include "records/client/ClientRecords.h"

#include <QMetaType>

QUEUE_ORDER_DECLARE_METATYPE(Halden_DeviceInfo)
QUEUE_ORDER_DECLARE_METATYPE(Halden_DeviceGroupInfo)
QUEUE_ORDER_DECLARE_METATYPE(Halden_LanDeviceInfo)
QUEUE_ORDER_DECLARE_METATYPE(Halden_LogInfo)
QUEUE_ORDER_DECLARE_METATYPE(Halden_ProjectInfo)
QUEUE_ORDER_DECLARE_METATYPE(Halden_RecordInfo)
QUEUE_ORDER_DECLARE_METATYPE(Halden_UserInfo)
