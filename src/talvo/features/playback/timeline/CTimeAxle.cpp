#include "CTimeAxle.h"

#include "CStyleManager.h"

#include <QDateTime>
#include <QPainter>

namespace {
constexpr int kTickLength = 4;
} // namespace

CTimeAxle::CTimeAxle(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("TimeAxle");
    setMouseTracking(true);
}

void CTimeAxle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(CStyleManager::color(SkinColor::TitleTextColor));
    painter.drawText(QRect(0, 0, width(), kDateBandHeight), Qt::AlignCenter, m_scale.date().toString("yyyy-MM-dd"));

    const int half = halfLabelWidth();
    const int tickTop = kHeight - kTickLength;
    for (qint64 time = m_scale.tickBefore(0); m_scale.timeToPixel(time) < width() + half;
         time += m_scale.tickSeconds()) {
        const int x = static_cast<int>(m_scale.timeToPixel(time));
        painter.drawText(QRect(x - half, kDateBandHeight, 2 * half, tickTop - kDateBandHeight), Qt::AlignCenter,
                         QDateTime::fromSecsSinceEpoch(time).toString("hh:mm"));
        painter.drawLine(x, tickTop, x, kHeight);
    }
}

void CTimeAxle::resizeEvent(QResizeEvent*)
{
    m_scale.setWidth(width(), halfLabelWidth());
}

// With room for what rounding the ticks to whole pixels adds to the day.
int CTimeAxle::halfLabelWidth() const
{
    return fontMetrics().horizontalAdvance("00:00") / 2 + 6;
}
