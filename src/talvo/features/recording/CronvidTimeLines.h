#pragma once

#include <records/client/RecordingRecords.h>

#include <QWidget>

// One day of a recorder's week schedule on a 24-hour grid: a band for each record type, normal on top, then motion,
// then alarm, filled where a period of that type runs.
class CCronvidTimWeekDayWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSideMargin = 6;
    static constexpr int kBandHeight = 14;
    static constexpr int kBands = 3;

    CCronvidTimWeekDayWidget(int day, QWidget* parent = nullptr);

    // Keeps a copy of the whole record and repaints.
    int iniDlg(const tagHalden_CronvidTime* time);
    int day() const { return m_day; }

    // Where second s of the day lies on a line of that width.
    static int secondX(int width, int second);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int updateWidget();
    void paintPeriodTimeBackgroud(QPainter& painter, int top);
    void paintPeriodTimeByType(QPainter& painter, int top, int type, int startSecond, int endSecond);
    void paintTimeLine(QPainter& painter, int top);

    int m_day;
    tagHalden_CronvidTime m_time{};
};

// The hours 0 to 24 above the day lines, on the same scale.
class CCronvidPeriodTextWidget : public QWidget {
    Q_OBJECT

public:
    explicit CCronvidPeriodTextWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
