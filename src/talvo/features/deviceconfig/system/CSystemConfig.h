#pragma once

#include "ConfigPage.h"

#include <QDateTime>
#include <QElapsedTimer>

class QDateEdit;
class QTimeEdit;
class QToolButton;

// A device's general settings: time zone, clock, daylight saving, formats, language, what a full disk does, video
// standard and standby. The daylight-saving points are edited in CDSTSettingDlg and sent with the next save.
class CSystemConfig : public ConfigPage<DCC_GENERAL> {
    Q_OBJECT

public:
    explicit CSystemConfig(QWidget* parent = nullptr);

    // The zone written as a signed hhmm, and the record's minutes west of UTC, both ways.
    static int zoneMinutes(int hhmm);
    static int zoneHhmm(int minutes);

    void onBtnDstSetting();

protected:
    void prepare() override;
    void fill() override;
    bool store() override;

private:
    QComboBox* m_languages;
    QComboBox* m_videoStandards;
    QDateEdit* m_date;
    QTimeEdit* m_time;
    QToolButton* m_dstSetting;
    // The clock as it came, and since when, so that a save that leaves it alone does not set the device back.
    QDateTime m_fetchedClock;
    QDateTime m_shownClock;
    QElapsedTimer m_sinceFetch;
};
