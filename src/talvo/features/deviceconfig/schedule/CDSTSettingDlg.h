#pragma once

#include "CBoxDialog.h"

#include "records/config/General.h"

#include <QDate>
#include <QTime>

class QComboBox;
class QDateEdit;
class QRadioButton;
class QTimeEdit;

// When a device's daylight-saving time begins and ends: both points by week (the n-th or last weekday of a month) or
// both by date, as the begin point says. The caller hands the points in with initWithDst(), runs the dialog and, when
// it was accepted, takes them back with getDst(); the dialog never touches the caller's points itself.
class CDSTSettingDlg : public CBoxDialog {
    Q_OBJECT

public:
    explicit CDSTSettingDlg(QWidget* parent = nullptr);

    // Either pointer null: nothing happens.
    void initWithDst(const tagHalden_DSTPoint* begin, const tagHalden_DSTPoint* end);
    void getDst(tagHalden_DSTPoint* begin, tagHalden_DSTPoint* end) const;

    // Writes the form into the dialog's points and accepts; OK runs it too.
    void onSaveConfig();

private:
    struct Row {
        tagHalden_DSTPoint point{};
        QDate fallback; // shown when the point is no date: 1 May or 1 October of this year
        QComboBox* month = nullptr;
        QComboBox* index = nullptr;
        QComboBox* weekday = nullptr;
        QDateEdit* date = nullptr;
        QTimeEdit* time = nullptr;
        QTime shownTime; // a time that the edit cannot show goes back as it came
    };

    void makeRow(Row& row, const QString& suffix);
    void onSelectWeek(bool byWeek);
    static QDate dateOf(const Row& row);
    static void showWeekday(const Row& row);
    static void store(Row& row, bool byWeek);

    QRadioButton* m_byWeek;
    QRadioButton* m_byDate;
    Row m_begin;
    Row m_end;
};
