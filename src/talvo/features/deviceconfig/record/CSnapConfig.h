#pragma once

#include "ConfigPage.h"

class RecordPlanGrid;

// How a channel takes snapshots: the pictures taken before a trigger and the plan by which it takes them.
class CSnapConfig : public ConfigPage<DCC_SNAPSHOT> {
    Q_OBJECT

public:
    explicit CSnapConfig(QWidget* parent = nullptr);

    RecordPlanGrid* plan() const { return m_plan; }

private:
    RecordPlanGrid* m_plan;
};
