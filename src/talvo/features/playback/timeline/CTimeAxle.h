#pragma once

#include "TimeScale.h"

#include <QFrame>

// The axis above the rows of the time line: the date, and a time of day at each tick.
class CTimeAxle : public QFrame {
    Q_OBJECT

public:
    static constexpr int kHeight = 40;
    static constexpr int kDateBandHeight = 17;

    explicit CTimeAxle(QWidget* parent);

    // Whoever changes it repaints the axis and the rows.
    TimeScale& scale() { return m_scale; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int halfLabelWidth() const;

    TimeScale m_scale;
};
