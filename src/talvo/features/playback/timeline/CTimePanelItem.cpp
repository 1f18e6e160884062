#include "CTimePanelItem.h"

#include "CStyleManager.h"
#include "TimeScale.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kBarInset = 2;
constexpr int kTextPadding = 3;
constexpr qreal kTextEdge = 2.5;
constexpr qreal kBarOpacity = 0.6; // the marker and its time must be legible on any bar

} // namespace

CTimePanelItem::CTimePanelItem(const TimeScale& scale)
    : m_scale(scale)
{
    setObjectName("TimePanelItem");
    setFixedHeight(kHeight);
    setMouseTracking(true);
}

void CTimePanelItem::addTime(const QDateTime& start, const QDateTime& end, const QColor& color)
{
    m_sections.push_back({start.toSecsSinceEpoch(), end.toSecsSinceEpoch(), color});
    update();
}

void CTimePanelItem::addHighlight(const QDateTime& start, const QDateTime& end)
{
    m_highlights.push_back({start.toSecsSinceEpoch(), end.toSecsSinceEpoch(), QColor(255, 235, 156)});
    update();
}

void CTimePanelItem::clearHighlight()
{
    m_highlights.clear();
    update();
}

void CTimePanelItem::setCurrentTime(const QDateTime& time)
{
    m_currentTime = time;
    update();
}

QDateTime CTimePanelItem::currentTime() const
{
    return m_currentTime.isValid() ? m_currentTime : m_scale.date().startOfDay().addSecs(1);
}

void CTimePanelItem::clearRect()
{
    m_sections.clear();
    m_currentTime = {};
    clearHighlight();
}

void CTimePanelItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(kBarOpacity);
    paintSections(painter, m_sections);
    paintSections(painter, m_highlights);
    painter.setOpacity(1);
    paintMarker(painter);
}

// What lies far outside the row is put just outside it.
int CTimePanelItem::pixelOf(qint64 time) const
{
    return static_cast<int>(std::clamp<qint64>(m_scale.timeToPixel(time), -1, width()));
}

void CTimePanelItem::paintSections(QPainter& painter, const std::vector<TimeItemSection>& sections) const
{
    for (const TimeItemSection& section : sections) {
        const int left = pixelOf(section.start);
        // However short a recording is, it shows.
        painter.fillRect(left, kBarInset, std::max(pixelOf(section.end) - left, 1), height() - 2 * kBarInset,
                         section.color);
    }
}

void CTimePanelItem::paintMarker(QPainter& painter) const
{
    const QDateTime time = currentTime();
    const int x = pixelOf(time.toSecsSinceEpoch());
    if (x < 0 || x >= width())
        return;

    const QString text = time.toString("hh:mm:ss");
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text);
    int left = x + 1 + kTextPadding;
    if (left + textWidth + kTextPadding > width())
        left = x - 1 - kTextPadding - textWidth;
    QPainterPath glyphs;
    glyphs.addText(left, (height() + metrics.ascent() - metrics.descent()) / 2, font(), text);

    // Only the glyphs lie over the recordings, edged in the panel's colour so as to be legible on any of them.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_currentTime.isValid())
        painter.strokePath(glyphs, QPen(CStyleManager::color(SkinRole::Panel), kTextEdge));
    painter.fillPath(glyphs, CStyleManager::color(m_currentTime.isValid() ? SkinRole::Text : SkinRole::TextMuted));
    painter.restore();
    painter.fillRect(x - 1, 0, 2, height(), CStyleManager::color(SkinRole::Danger));
}
