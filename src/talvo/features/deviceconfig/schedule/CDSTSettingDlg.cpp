#include "CDSTSettingDlg.h"

#include "DateTimeField.h"
#include "Form.h"

namespace {

constexpr int kLastWeekday = 6;

} // namespace

CDSTSettingDlg::CDSTSettingDlg(QWidget* parent)
    : CBoxDialog("CDSTSettingDlg", parent)
    , m_byWeek(form::radioButton("radioButtonWeek", tr("Week")))
    , m_byDate(form::radioButton("radioButtonDate", tr("Date")))
{
    setWindowTitle(tr("DST Setting"));
    m_begin.fallback = QDate(QDate::currentDate().year(), 5, 1);
    m_end.fallback = QDate(QDate::currentDate().year(), 10, 1);
    makeRow(m_begin, "Begin");
    makeRow(m_end, "End");
    for (QRadioButton* mode : {m_byWeek, m_byDate})
        mode->setMinimumWidth(80);

    const auto line = [](QLabel* label, const Row& row) {
        label->setFixedWidth(70);
        return form::row({form::stretch, label, row.month, row.index, row.weekday, row.date, row.time, form::stretch});
    };
    QToolButton* ok = form::primaryButton(tr("OK"));
    QToolButton* cancel = form::button(tr("Cancel"));
    for (QToolButton* button : {ok, cancel})
        button->setMinimumSize(80, 25);
    form::fill(this,
               form::column({
                   form::row({form::stretch, m_byWeek, m_byDate, form::stretch}),
                   line(form::label(tr("Begin"), "label"), m_begin),
                   line(form::label(tr("End"), "label_2"), m_end),
                   form::stretch,
                   form::row({form::stretch, ok, cancel, form::stretch}),
               }),
               QMargins(10, 15, 10, 20));
    resize(std::max(sizeHint().width(), 521), std::max(sizeHint().height(), 234));

    connect(ok, &QToolButton::clicked, this, &CDSTSettingDlg::onSaveConfig);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
    connect(m_byWeek, &QRadioButton::toggled, this, &CDSTSettingDlg::onSelectWeek);
}

void CDSTSettingDlg::makeRow(Row& row, const QString& suffix)
{
    row.month = form::comboBox("comboBoxMonth" + suffix);
    const QString months[] = {tr("January"),   tr("February"), tr("March"),    tr("April"),
                              tr("May"),       tr("June"),     tr("July"),     tr("August"),
                              tr("September"), tr("October"),  tr("November"), tr("December")};
    for (const QString& month : months)
        row.month->addItem(month, row.month->count() + 1);
    row.index = form::comboBox("comboBoxIndex" + suffix);
    for (const QString& index : {tr("First"), tr("Second"), tr("Third"), tr("Fourth"), tr("Last")})
        row.index->addItem(index, row.index->count() + 1);
    row.weekday = form::comboBox("comboBoxWeek" + suffix);
    for (const QString& day :
         {tr("Sunday"), tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"), tr("Saturday")})
        row.weekday->addItem(day, row.weekday->count());
    row.date = form::make<DateField>("dateEdit" + suffix);
    row.date->setDisplayFormat("yyyy-MM-dd");
    row.time = form::make<TimeField>("timeEdit" + suffix);
    row.time->setDisplayFormat("hh:mm");
}

QDate CDSTSettingDlg::dateOf(const Row& row)
{
    const QDate date(row.point.Year, row.point.Month, row.point.Day == 0 ? 1 : row.point.Day);
    return date.isValid() ? date : row.fallback;
}

void CDSTSettingDlg::showWeekday(const Row& row)
{
    row.weekday->setCurrentIndex(std::min(row.point.Day, kLastWeekday));
}

void CDSTSettingDlg::initWithDst(const tagHalden_DSTPoint* begin, const tagHalden_DSTPoint* end)
{
    if (!begin || !end)
        return;
    m_begin.point = *begin;
    m_end.point = *end;
    const bool byWeek = m_begin.point.Week != 0;
    (byWeek ? m_byWeek : m_byDate)->setChecked(true);
    onSelectWeek(byWeek);
    for (Row* row : {&m_begin, &m_end}) {
        // An index outside a list leaves it without a current item.
        row->month->setCurrentIndex(row->point.Month - 1);
        if (byWeek) {
            row->index->setCurrentIndex(row->point.Week - 1);
            showWeekday(*row);
        }
        row->time->setTime(QTime(row->point.Hour, row->point.Minute));
        row->shownTime = row->time->time();
    }
}

void CDSTSettingDlg::onSelectWeek(bool byWeek)
{
    for (const Row* row : {&m_begin, &m_end}) {
        row->date->setVisible(!byWeek);
        for (QComboBox* list : {row->month, row->index, row->weekday})
            list->setVisible(byWeek);
        // What was chosen in the other mode is not carried over.
        if (byWeek)
            showWeekday(*row);
        row->date->setDate(dateOf(*row));
    }
}

void CDSTSettingDlg::store(Row& row, bool byWeek)
{
    tagHalden_DSTPoint& point = row.point;
    const QDate date = row.date->date();
    if (byWeek) {
        // A list without a current item leaves its field as it came, so the point stays one by week.
        const auto take = [](std::int32_t& field, const QComboBox* list, int first) {
            if (list->currentIndex() >= 0)
                field = list->currentIndex() + first;
        };
        take(point.Month, row.month, 1);
        take(point.Week, row.index, 1);
        take(point.Day, row.weekday, 0);
    } else {
        point.Month = date.month();
        point.Week = 0;
        point.Day = date.day();
    }
    point.Year = date.year();
    if (const QTime time = row.time->time(); time != row.shownTime) {
        point.Hour = time.hour();
        point.Minute = time.minute();
    }
}

void CDSTSettingDlg::onSaveConfig()
{
    const bool byWeek = m_byWeek->isChecked();
    store(m_begin, byWeek);
    store(m_end, byWeek);
    accept();
}

void CDSTSettingDlg::getDst(tagHalden_DSTPoint* begin, tagHalden_DSTPoint* end) const
{
    if (!begin || !end)
        return;
    *begin = m_begin.point;
    *end = m_end.point;
}
