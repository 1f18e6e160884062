// Everything that crosses the boundary of the client library. Texts are UTF-8, zero-terminated inside their arrays.
#pragma once

#include "records/client/AlarmRecords.h"
#include "records/client/DeviceRecords.h"
#include "records/client/LiveRecords.h"
#include "records/client/LogRecord.h"
#include "records/client/Messages.h"
#include "records/client/RecordingRecords.h"
#include "records/client/Results.h"
#include "records/client/UserRecords.h"
