#pragma once

#include "records/client/ClientRecords.h"

#include <QObject>

#include <vector>

// The alarms that are running, for the map. It follows the alarms from the login on, so that the map page, which is
// built when it is first opened, shows the alarms that started before.
class MapAlarms : public QObject {
    Q_OBJECT

public:
    explicit MapAlarms(QObject* parent = nullptr);

    // In the order in which they started; one record for each channel and kind.
    const std::vector<Halden_LogInfo>& running() const { return m_running; }

signals:
    // Every start and end, once running() has taken it in.
    void alarm(const Halden_LogInfo& alarm);

private:
    void onAlarm(const Halden_LogInfo& alarm);

    std::vector<Halden_LogInfo> m_running;
};
