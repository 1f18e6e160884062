#pragma once

#include <QDate>

// The arithmetic of the time axis: which second (since 1970) lies under which pixel. At first it spans the day, with
// noon in the middle. Ticks fall on whole pixels, and ticks, bars and clicks all follow the same line.
class TimeScale {
public:
    TimeScale() { setDate(QDate::currentDate()); }

    // The margin stays free at both ends while the whole day is shown.
    void setWidth(int width, int margin);
    // Also takes the pan back.
    void setDate(QDate date);
    QDate date() const { return m_date; }

    void pan(int pixels) { m_pan += pixels; }
    // Between a day and an hour and a half across; the middle stays where it is.
    void halfRange();
    void doubleRange();

    qint64 timeToPixel(qint64 time) const;
    qint64 pixelToTime(int x) const;

    int tickSeconds() const { return m_tickSeconds; }
    // The time of the last tick that is not to the right of the pixel.
    qint64 tickBefore(int x) const;

private:
    static constexpr int kWidestTick = 7200;
    static constexpr int kFinestTick = 450;

    int noonPixel() const { return m_middle + m_pan; }

    QDate m_date;
    qint64 m_noon = 0;
    int m_middle = 0;
    int m_pan = 0;
    int m_tickPixels = 1;
    int m_tickSeconds = kWidestTick;
};
