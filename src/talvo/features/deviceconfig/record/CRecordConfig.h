#pragma once

#include "ConfigPage.h"

class RecordPlanGrid;

// How a channel records: the length of one recording, the time recorded before a trigger, the storage switches and the
// plan by which it records.
class CRecordConfig : public ConfigPage<DCC_RECORD> {
    Q_OBJECT

public:
    explicit CRecordConfig(QWidget* parent = nullptr);

    RecordPlanGrid* plan() const { return m_plan; }

private:
    void prepare() override;

    RecordPlanGrid* m_plan;
};
