#include "CronvidTimeLines.h"

#include "CStyleManager.h"

#include <QPainter>

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kHalfHours = 48;
constexpr int kLabelSize = 12;
constexpr int kTickLength = 8;

// The record type of each band, top to bottom, and its colour.
constexpr std::pair<int, SkinColor::Index> kBandTypes[] = {
    {4, SkinColor::RecordRegular}, {2, SkinColor::RecordMotion}, {1, SkinColor::RecordIOAlarm}};

int hourX(int width, int halfHour)
{
    return CCronvidTimWeekDayWidget::kSideMargin
           + halfHour * (width - 2 * CCronvidTimWeekDayWidget::kSideMargin) / kHalfHours;
}

} // namespace

CCronvidTimWeekDayWidget::CCronvidTimWeekDayWidget(int day, QWidget* parent)
    : QWidget(parent)
    , m_day(day)
{
    setObjectName("CCronvidTimWeekDayWidget");
    resize(400, 300);
}

int CCronvidTimWeekDayWidget::secondX(int width, int second)
{
    return kSideMargin + static_cast<int>(std::int64_t(second) * (width - 2 * kSideMargin) / kSecondsPerDay);
}

int CCronvidTimWeekDayWidget::iniDlg(const tagHalden_CronvidTime* time)
{
    if (time)
        m_time = *time;
    update();
    return 1;
}

void CCronvidTimWeekDayWidget::paintEvent(QPaintEvent* event)
{
    updateWidget();
    QWidget::paintEvent(event);
}

int CCronvidTimWeekDayWidget::updateWidget()
{
    QPainter painter(this);
    const int top = (height() - kBands * kBandHeight) / 2;
    paintPeriodTimeBackgroud(painter, top);
    if (m_day >= 0 && m_day < int(std::size(m_time.days))) {
        for (const tagHalden_CronvidTime::Period& period : m_time.days[m_day].periods) {
            for (const auto& [type, colour] : kBandTypes) {
                if (period.typeMask & type)
                    paintPeriodTimeByType(painter, top, type, period.startSecond, period.endSecond);
            }
        }
    }
    paintTimeLine(painter, top);
    return 1;
}

// The first column and row of every cell are left for the grid.
void CCronvidTimWeekDayWidget::paintPeriodTimeBackgroud(QPainter& painter, int top)
{
    const QColor cell = CStyleManager::color(SkinColor::RecordPanWeekDaytTimeBack);
    const int span = width() - 2 * kSideMargin;
    for (int band = 0; band < kBands; ++band) {
        for (int hour = 0; hour < 24; ++hour) {
            const int left = kSideMargin + hour * span / 24 + 1;
            const int right = kSideMargin + (hour + 1) * span / 24;
            painter.fillRect(left, top + band * kBandHeight + 1, right - left, kBandHeight - 1, cell);
        }
    }
}

// A period that does not end after it starts has no width and draws nothing.
void CCronvidTimWeekDayWidget::paintPeriodTimeByType(QPainter& painter, int top, int type, int startSecond,
                                                     int endSecond)
{
    for (int band = 0; band < kBands; ++band) {
        if (kBandTypes[band].first != type)
            continue;
        const int left = secondX(width(), std::clamp(startSecond, 0, kSecondsPerDay));
        const int right = secondX(width(), std::clamp(endSecond, 0, kSecondsPerDay));
        if (right > left)
            painter.fillRect(left, top + band * kBandHeight + 1, right - left, kBandHeight - 1,
                             CStyleManager::color(kBandTypes[band].second));
    }
}

void CCronvidTimWeekDayWidget::paintTimeLine(QPainter& painter, int top)
{
    painter.setPen(QPen(QColor(240, 240, 240), 1));
    for (int line = 0; line <= kBands; ++line)
        painter.drawLine(kSideMargin, top + line * kBandHeight, width() - kSideMargin, top + line * kBandHeight);
    for (int halfHour = 0; halfHour <= kHalfHours; halfHour += 2) {
        const int x = hourX(width(), halfHour);
        painter.drawLine(x, top, x, top + kBands * kBandHeight);
    }
}

CCronvidPeriodTextWidget::CCronvidPeriodTextWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("CCronvidPeriodTextWidget");
    resize(400, 300);
}

void CCronvidPeriodTextWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QFont font = painter.font();
    font.setPointSize(9);
    font.setWeight(QFont::Light);
    painter.setFont(font);
    const int bottom = kLabelSize + kTickLength;
    for (int halfHour = 0; halfHour <= kHalfHours; ++halfHour) {
        const int x = hourX(width(), halfHour);
        if (halfHour % 2) {
            painter.drawLine(x, bottom - kTickLength / 2, x, bottom);
            continue;
        }
        const QRect label(x - CCronvidTimWeekDayWidget::kSideMargin, 0, kLabelSize, kLabelSize);
        painter.drawText(label, Qt::AlignCenter | Qt::TextDontClip, QString::number(halfHour / 2));
        painter.drawLine(x, kLabelSize, x, bottom);
    }
    QWidget::paintEvent(event);
}
