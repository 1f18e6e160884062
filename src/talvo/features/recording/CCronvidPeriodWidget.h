#pragma once

#include "CGreyBoxDialog.h"

#include <records/client/RecordingRecords.h>

#include <array>

class QCheckBox;
class QTimeEdit;

// Edits the six periods of one day of a recorder's week schedule, and copies the day onto the days that are ticked.
// It works on a copy of the record; the caller takes it back after OK.
class CCronvidPeriodWidget : public CGreyBoxDialog {
    Q_OBJECT

public:
    static constexpr int kPeriods = 6;
    static constexpr int kDays = 7;

    CCronvidPeriodWidget(const tagHalden_CronvidTime* time, int day, QWidget* parent = nullptr);

    int getInfo(tagHalden_CronvidTime* time) const;
    void onSaveInfo();

public slots:
    void onBtnOK();
    void onBtnCancel();
    void onSelectAllWeek(int state);

protected:
    void iniDlg() override;

private:
    std::array<QTimeEdit*, kPeriods> m_starts;
    std::array<QTimeEdit*, kPeriods> m_ends;
    std::array<QCheckBox*, kPeriods> m_normal;
    std::array<QCheckBox*, kPeriods> m_motion;
    std::array<QCheckBox*, kPeriods> m_alarm;
    std::array<QCheckBox*, kDays> m_days; // Sunday first
    int m_day;
    tagHalden_CronvidTime m_time;
};
