#include "CAlarmPeriod.h"

#include "Form.h"
#include "WeekScheduleGrid.h"

#include <QPainter>

#include <cstring>

namespace {

constexpr int kChartMinutes = 24 * 60;
constexpr int kChartWidth = 541;
constexpr int kChartHeight = 201;
constexpr int kTickLength = 7;

} // namespace

WeekChart::WeekChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("widgetTimeLine");
    // One pixel more each way, for the right and bottom edges.
    setFixedSize(kChartWidth + 1, kChartHeight + 1);
}

void WeekChart::setSheet(const tagHalden_WorkSheet& sheet)
{
    m_sheet = sheet;
    update();
}

std::array<int, kScheduleDays + 1> WeekChart::rowEdges() const
{
    const int bottom = height() - 1;
    std::array<int, kScheduleDays + 1> edges{};
    for (int day = 0; day < kScheduleDays; ++day)
        edges[day] = day * (bottom / kScheduleDays);
    edges[kScheduleDays] = bottom;
    return edges;
}

std::array<int, WeekChart::kColumns + 1> WeekChart::columnEdges() const
{
    const int right = width() - 1;
    std::array<int, kColumns + 1> edges{};
    for (int column = 0; column < kColumns; ++column)
        edges[column] = column * (right / kColumns);
    edges[kColumns] = right;
    return edges;
}

QList<WeekChart::Bar> WeekChart::bars() const
{
    const int right = width() - 1;
    QList<Bar> bars;
    for (int day = 0; day < kScheduleDays; ++day) {
        for (const tagHalden_TimeSection& section : m_sheet.sections[day]) {
            if (section.enable == 0)
                continue;
            // In 64 bits: a device may send any number.
            const qint64 begin = qint64(section.startHour) * 60 + section.startMinute;
            const qint64 finish = qint64(section.endHour) * 60 + section.endMinute;
            const qint64 left = right * begin / kChartMinutes;
            const qint64 end = right * finish / kChartMinutes;
            if (finish < begin || left > right)
                continue;
            bars.append(
                {day, static_cast<int>(std::max<qint64>(left, 0)), static_cast<int>(std::min<qint64>(end, right))});
        }
    }
    return bars;
}

void WeekChart::paintEvent(QPaintEvent*)
{
    const auto rows = rowEdges();
    const auto columns = columnEdges();
    const int right = columns[kColumns];
    const int bottom = rows[kScheduleDays];
    QPainter painter(this);
    painter.fillRect(0, 0, right + 1, bottom + 1, Qt::white);
    for (const Bar& bar : bars()) {
        const int top = rows[bar.day] + 1;
        const int height = rows[bar.day + 1] - 1 - top + 1;
        if (height > 0)
            painter.fillRect(bar.left, top, bar.right - bar.left + 1, height, QColor(0, 128, 0));
    }
    painter.setPen(Qt::black);
    for (int y : rows)
        painter.drawLine(0, y, right, y);
    painter.drawLine(0, 0, 0, bottom);
    painter.drawLine(right, 0, right, bottom);
    for (int day = 0; day < kScheduleDays; ++day) {
        for (int column = 1; column < kColumns; ++column)
            painter.drawLine(columns[column], rows[day], columns[column], rows[day] + kTickLength);
    }
}

CAlarmPeriod::CAlarmPeriod(QWidget* parent)
    : CBoxDialog("PeriodSettingDlg", parent, Draggable)
    , m_grid(new WeekScheduleGrid("AlarmPeriodGrid"))
    , m_chart(new WeekChart)
{
    setWindowTitle(tr("CAlarmPeriod"));
    m_grid->bind(m_bindings, m_workSheet, tr("begin time bigger than the end time"));

    // The names of the days beside their rows.
    auto* days = new QVBoxLayout;
    days->setSpacing(0);
    const auto rows = m_chart->rowEdges();
    const char* const names[kScheduleDays] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
    const QString texts[kScheduleDays] = {tr("Sunday"),   tr("Monday"), tr("Tuesday"), tr("Wednesday"),
                                          tr("Thursday"), tr("Friday"), tr("Saturday")};
    for (int day = 0; day < kScheduleDays; ++day) {
        QLabel* label = form::label(texts[day], QString("label") + names[day]);
        label->setFixedHeight(rows[day + 1] - rows[day]);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        days->addWidget(label);
    }
    days->addStretch();

    QToolButton* ok = form::primaryButton(tr("OK"));
    QToolButton* cancel = form::button(tr("Cancel"));
    form::fill(this, form::column({
                         m_grid,
                         form::space(form::kSpacing),
                         form::row({days, m_chart, form::stretch}),
                         form::stretch,
                         form::buttonRow({ok, cancel}),
                     }));

    connect(m_grid, &WeekScheduleGrid::edited, this, &CAlarmPeriod::updateChart);
    connect(m_grid->weekSelector(), qOverload<int>(&QComboBox::currentIndexChanged), this, &CAlarmPeriod::updateChart);
    connect(ok, &QToolButton::clicked, this, &CAlarmPeriod::onbtnOK);
    connect(cancel, &QToolButton::clicked, this, &CAlarmPeriod::onbtnCancel);
}

void CAlarmPeriod::setTimePeriod(const tagHalden_WorkSheet* sheet, bool)
{
    if (sheet)
        std::memcpy(&m_workSheet, sheet, sizeof m_workSheet);
    else
        std::memset(&m_workSheet, 0, sizeof m_workSheet);
    m_loadedSheet = m_workSheet;
    m_bindings.show();
    updateChart();
}

void CAlarmPeriod::updateChart()
{
    m_chart->setSheet(m_grid->sheet());
}

void CAlarmPeriod::onbtnOK()
{
    // A refused check has said why and focused the row; the dialog stays open with its edits.
    if (!m_bindings.store())
        return;
    accept();
    emit getAlarmPeriod();
}

void CAlarmPeriod::onbtnCancel()
{
    m_workSheet = m_loadedSheet;
    reject();
}
