#pragma once

#include "Bindings.h"
#include "WeekScheduleGrid.h"

#include <QWidget>

class QButtonGroup;
class QRadioButton;

// The plan by which a channel records or takes snapshots: its mode ("Auto", "Manual", "Close") over a week of sections,
// each with the kinds that run in it ("General", "Detect", "Alarm"). The sections count, and are checked, only in Auto:
// in the other modes the week is kept as it is. A mode that is none of the three shows no button and goes back as it
// came.
class RecordPlanGrid : public QWidget {
    Q_OBJECT

public:
    enum Column { General, Detect, Alarm };

    explicit RecordPlanGrid(QWidget* parent = nullptr);

    void bind(Bindings& bindings, std::int32_t& mode, tagHalden_WorkSheet& sheet, WeekScheduleGrid::KindMasks& masks);
    // A device without alarm inputs: no Alarm column, and its bits go back as they came.
    void setAlarmOffered(bool offered) { m_week->setKindOffered(Alarm, offered); }

    bool isAuto() const;
    WeekScheduleGrid* week() const { return m_week; }
    QRadioButton* modeButton(int mode) const;

private:
    QButtonGroup* m_modes;
    QWidget* m_modeRow;
    WeekScheduleGrid* m_week;
};
