#include "TimeScale.h"

#include <QDateTime>
#include <QtMath>

namespace {
constexpr double kTickIntervals = 12;
} // namespace

void TimeScale::setWidth(int width, int margin)
{
    m_middle = width / 2;
    m_tickPixels = std::max(qRound((width - 2 * margin) / kTickIntervals), 1);
}

void TimeScale::setDate(QDate date)
{
    m_date = date;
    m_noon = QDateTime(date, QTime(12, 0)).toSecsSinceEpoch();
    m_pan = 0;
}

void TimeScale::halfRange()
{
    if (m_tickSeconds > kFinestTick) {
        m_tickSeconds /= 2;
        m_pan *= 2;
    }
}

void TimeScale::doubleRange()
{
    if (m_tickSeconds < kWidestTick) {
        m_tickSeconds *= 2;
        m_pan /= 2;
    }
}

qint64 TimeScale::timeToPixel(qint64 time) const
{
    return noonPixel() + qRound64(static_cast<double>(time - m_noon) * m_tickPixels / m_tickSeconds);
}

qint64 TimeScale::pixelToTime(int x) const
{
    return m_noon + qRound64(static_cast<double>(x - noonPixel()) * m_tickSeconds / m_tickPixels);
}

qint64 TimeScale::tickBefore(int x) const
{
    return m_noon + qint64{m_tickSeconds} * qFloor(static_cast<double>(x - noonPixel()) / m_tickPixels);
}
