#pragma once

#include "Bindings.h"
#include "CBoxDialog.h"

#include "records/config/Schedule.h"

#include <QWidget>

#include <array>

class QToolButton;
class WeekScheduleGrid;

// The week of a schedule on a 24-hour scale: one row a day, Sunday at the top, a bar for every section in force and a
// mark every two hours. It only shows; the sheet is given to it.
class WeekChart : public QWidget {
    Q_OBJECT

public:
    static constexpr int kColumns = 12;

    struct Bar {
        int day;
        int left;
        int right;
    };

    explicit WeekChart(QWidget* parent = nullptr);

    void setSheet(const tagHalden_WorkSheet& sheet);

    // Where the days and the two-hour columns begin, with the bottom and right edges last: the last row and column
    // take what the division leaves over.
    std::array<int, kScheduleDays + 1> rowEdges() const;
    std::array<int, kColumns + 1> columnEdges() const;
    // The sections in force, hidden ones included, from where they begin to where they end (at most the right edge);
    // a section that ends before it begins has none.
    QList<Bar> bars() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    tagHalden_WorkSheet m_sheet{};
};

// The week schedule of an alarm, edited a day (or all days) at a time, with the whole week drawn below. Its owner
// loads it with setTimePeriod() whenever its record comes, and on getAlarmPeriod() copies workSheet() into the record.
// The dialog never touches the owner's record itself.
class CAlarmPeriod : public CBoxDialog {
    Q_OBJECT

public:
    explicit CAlarmPeriod(QWidget* parent = nullptr);

    // A null sheet loads an empty week. Shows today; may be called while the dialog is open, which shows the new
    // sheet at once. The flag is kept for the callers' sake and changes nothing.
    void setTimePeriod(const tagHalden_WorkSheet* sheet, bool flag = true);

    // The week as confirmed by the last OK, or as loaded.
    const tagHalden_WorkSheet& workSheet() const { return m_workSheet; }

    WeekScheduleGrid* grid() const { return m_grid; }
    WeekChart* chart() const { return m_chart; }

signals:
    // OK passed its check: the dialog has hidden itself and workSheet() holds the result.
    void getAlarmPeriod();

private:
    void onbtnOK();
    void onbtnCancel();
    void updateChart();

    tagHalden_WorkSheet m_workSheet{};
    tagHalden_WorkSheet m_loadedSheet{};
    Bindings m_bindings;
    WeekScheduleGrid* m_grid;
    WeekChart* m_chart;
};
