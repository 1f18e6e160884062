/*
 * Edits the periods of one day in m_time, the dialog's own copy of the week. iniDlg moves the
 * day's values into the widgets, onSaveInfo moves them back and then copies the finished day over
 * the other ticked days, and getInfo hands out the whole week. Until onSaveInfo runs the edits
 * exist in the widgets alone, so getInfo returns them only after OK. With a day index outside 0 to
 * 6, loading and saving do nothing and the schedule passes through unchanged.
 */
#include "CCronvidPeriodWidget.h"

#include "DateTimeField.h"
#include "Form.h"

namespace {

// Bits of typeMask, so one period can carry several types: normal with motion is 4 | 2 = 6.
// CCronvidTimeSetWidget.cpp has its own constant for the normal bit, which must stay equal to this
// one.
constexpr int kNormal = 4;
constexpr int kMotion = 2;
constexpr int kAlarm = 1;

// Seconds that the edit does not show keep their value, since it is given the whole time.
QTime timeOfDay(int seconds)
{
    // addSecs wraps at midnight, so without the clamp 86400 would show as 00:00:00; with it the
    // edit shows 23:59:59.
    return QTime(0, 0).addSecs(std::clamp(seconds, 0, 86399));
}

// The inverse of timeOfDay: 08:30:15 gives 30615. The largest result is 86399, so a period cannot
// end at 24:00.
int secondsOf(const QTimeEdit* edit)
{
    const QTime time = edit->time();
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

} // namespace

// A null record starts from an empty week.
CCronvidPeriodWidget::CCronvidPeriodWidget(const tagHalden_CronvidTime* time, int day, QWidget* parent)
    : CGreyBoxDialog("CCronvidPeriodWidget", parent)
    , m_day(day)
    , m_time(time ? *time : tagHalden_CronvidTime{})
{
    setObjectName("CCronvidPeriodWidget");
    resize(552, 497);
    setWindowTitle(tr("Record Plan Time"));

    auto* periods = new QGridLayout;
    periods->setSpacing(20);
    periods->addWidget(form::label(tr("Normal"), "label_9"), 0, 4);
    periods->addWidget(form::label(tr("Motion"), "label_10"), 0, 5);
    periods->addWidget(form::label(tr("Alarm"), "label_11"), 0, 6);
    for (int period = 0; period < kPeriods; ++period) {
        const QString number = QString::number(period + 1);
        const int row = period + 1;
        m_starts[period] = form::make<TimeField>("timeEditStartTime_" + number);
        m_ends[period] = form::make<TimeField>("timeEditEndTime_" + number);
        m_normal[period] = form::checkBox("checkBoxNormal_" + number);
        m_motion[period] = form::checkBox("checkBoxMontion_" + number);
        m_alarm[period] = form::checkBox("checkBoxAlarm_" + number);
        for (QTimeEdit* edit : {m_starts[period], m_ends[period]})
            edit->setDisplayFormat("HH:mm:ss");
        periods->addWidget(form::label(tr("Period%1").arg(number), "labelPeriod_" + number), row, 0);
        periods->addWidget(m_starts[period], row, 1);
        // Gives label_3 to label_8, just below label_9 to label_11 of the column heads, so the
        // object names stay distinct.
        periods->addWidget(form::label("--", QString("label_%1").arg(period + 3)), row, 2);
        periods->addWidget(m_ends[period], row, 3);
        periods->addWidget(m_normal[period], row, 4, Qt::AlignCenter);
        periods->addWidget(m_motion[period], row, 5, Qt::AlignCenter);
        periods->addWidget(m_alarm[period], row, 6, Qt::AlignCenter);
    }

    // Sunday is index 0 here, in m_days and in the record's days, so a single day number serves
    // all three. A change of order here would tick and overwrite the wrong days.
    const std::pair<const char*, const char*> dayNames[kDays] = {
        {"checkBoxSunday", QT_TR_NOOP("Sunday")},     {"checkBoxMonday", QT_TR_NOOP("Monday")},
        {"checkBoxTuesday", QT_TR_NOOP("Tuesday")},   {"checkBoxWednesday", QT_TR_NOOP("Wednesday")},
        {"checkBoxThursday", QT_TR_NOOP("Thursday")}, {"checkBoxFriday", QT_TR_NOOP("Friday")},
        {"checkBoxSaturday", QT_TR_NOOP("Saturday")}};
    auto* days = new QGridLayout;
    days->setSpacing(10);
    for (int weekDay = 0; weekDay < kDays; ++weekDay) {
        m_days[weekDay] = form::checkBox(dayNames[weekDay].first, tr(dayNames[weekDay].second));
        // Four to a row: Thursday (4) opens the second row and Saturday (6) lands in its third
        // column, which leaves the fourth for "All Week".
        days->addWidget(m_days[weekDay], weekDay / 4, weekDay % 4);
    }
    QCheckBox* allWeek = form::checkBox("checkBoxAllWeek", tr("All Week"));
    days->addWidget(allWeek, 1, 3);
    QGroupBox* week = form::group(tr("Week Day"), days, "groupBox");
    week->setMinimumSize(450, 100);
    week->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    QToolButton* ok = form::button(tr("OK"), "CommonToolButton");
    QToolButton* cancel = form::button(tr("Cancel"), "CommonToolButton");
    for (QToolButton* button : {ok, cancel})
        button->setFixedSize(75, 25);

    auto* outer = new QGridLayout;
    outer->setSpacing(10);
    outer->addLayout(periods, 0, 0);
    outer->addWidget(week, 1, 0);
    outer->addLayout(form::row({form::stretch, ok, cancel, form::stretch}, 6), 2, 0);
    form::fill(this, outer, QMargins(55, 10, 40, 20));

    // The edited day is ticked and locked, because onSaveInfo writes the fields to it whatever its
    // box says.
    if (m_day >= 0 && m_day < kDays) {
        m_days[m_day]->setChecked(true);
        m_days[m_day]->setEnabled(false);
    }
    connect(ok, &QToolButton::clicked, this, &CCronvidPeriodWidget::onBtnOK);
    connect(cancel, &QToolButton::clicked, this, &CCronvidPeriodWidget::onBtnCancel);
    connect(allWeek, &QCheckBox::stateChanged, this, &CCronvidPeriodWidget::onSelectAllWeek);
}

int CCronvidPeriodWidget::getInfo(tagHalden_CronvidTime* time) const
{
    // A null target is skipped, and the result is 1 either way.
    if (time)
        *time = m_time;
    return 1;
}

void CCronvidPeriodWidget::iniDlg()
{
    if (m_day < 0 || m_day >= kDays)
        return;
    const tagHalden_CronvidTime::Day& day = m_time.days[m_day];
    for (int period = 0; period < kPeriods; ++period) {
        const tagHalden_CronvidTime::Period& shown = day.periods[period];
        m_starts[period]->setTime(timeOfDay(shown.startSecond));
        m_ends[period]->setTime(timeOfDay(shown.endSecond));
        // The bits are tested one by one: a mask of 5 ticks normal and alarm and leaves motion
        // clear.
        m_normal[period]->setChecked(shown.typeMask & kNormal);
        m_motion[period]->setChecked(shown.typeMask & kMotion);
        m_alarm[period]->setChecked(shown.typeMask & kAlarm);
    }
}

// No check is made: a backward period, overlapping ones and one without a type are kept as they are.
void CCronvidPeriodWidget::onSaveInfo()
{
    if (m_day < 0 || m_day >= kDays)
        return;
    tagHalden_CronvidTime::Day& day = m_time.days[m_day];
    for (int period = 0; period < kPeriods; ++period) {
        tagHalden_CronvidTime::Period& edited = day.periods[period];
        edited.startSecond = secondsOf(m_starts[period]);
        edited.endSecond = secondsOf(m_ends[period]);
        edited.typeMask = (m_normal[period]->isChecked() ? kNormal : 0) | (m_motion[period]->isChecked() ? kMotion : 0)
                          | (m_alarm[period]->isChecked() ? kAlarm : 0);
    }
    // Has to follow the loop above, since it copies the finished day. A ticked day loses all its
    // former periods, including those that the edited day leaves without a type.
    for (int other = 0; other < kDays; ++other) {
        if (other != m_day && m_days[other]->isChecked())
            m_time.days[other] = day;
    }
}

void CCronvidPeriodWidget::onBtnOK()
{
    // The caller reads m_time as soon as exec() returns, so the fields must be saved before the
    // dialog is accepted.
    onSaveInfo();
    accept();
}

void CCronvidPeriodWidget::onBtnCancel()
{
    // Closing a visible QDialog rejects it, so exec() does not return Accepted, and m_time still
    // holds what the constructor was given.
    close();
}

void CCronvidPeriodWidget::onSelectAllWeek(int state)
{
    for (int other = 0; other < kDays; ++other) {
        // The state is 0 for unticked and 2 for ticked. Skipping the edited day keeps its locked
        // tick when "All Week" is cleared.
        if (other != m_day)
            m_days[other]->setChecked(state > 0);
    }
}
