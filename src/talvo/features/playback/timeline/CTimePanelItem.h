#pragma once

#include <QDateTime>
#include <QFrame>

#include <vector>

class TimeScale;

// One row of the time line: recordings as coloured bars, and a marker at the time that the row's pane plays.
class CTimePanelItem : public QFrame {
    Q_OBJECT

public:
    static constexpr int kHeight = 20;

    // The scale's pixel 0 is the row's left edge.
    explicit CTimePanelItem(const TimeScale& scale);

    void addTime(const QDateTime& start, const QDateTime& end, const QColor& color);
    // Drawn over the recordings.
    void addHighlight(const QDateTime& start, const QDateTime& end);
    void clearHighlight();
    void setCurrentTime(const QDateTime& time);
    // The day's first second until a time is set.
    QDateTime currentTime() const;
    void clearRect();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct TimeItemSection {
        qint64 start;
        qint64 end;
        QColor color;
    };

    int pixelOf(qint64 time) const;
    void paintSections(QPainter& painter, const std::vector<TimeItemSection>& sections) const;
    void paintMarker(QPainter& painter) const;

    const TimeScale& m_scale;
    std::vector<TimeItemSection> m_sections;
    std::vector<TimeItemSection> m_highlights;
    QDateTime m_currentTime;
};
