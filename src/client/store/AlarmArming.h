#pragma once

#include "records/client/AlarmRecords.h"
#include "records/client/LogRecord.h"
#include "store/RecordTable.h"

namespace halden {

// Which alarms of each channel and alarm input are passed on. All are until the operator disarms them.
class AlarmArming {
public:
    enum class Row { Channel = 0, Input = 1 };

    explicit AlarmArming(Database& database);

    Halden_AlarmArmConfig config(long deviceId, int number, Row row) const;
    bool setConfig(long deviceId, int number, Row row, const Halden_AlarmArmConfig& config);
    bool isArmed(long deviceId, int number, ::AlarmKind kind) const;

private:
    RecordTable<Halden_AlarmArmConfig> m_channels;
    RecordTable<Halden_AlarmArmConfig> m_inputs;
};

} // namespace halden
