#pragma once

#include <QBasicTimer>
#include <QWidget>

enum Talvo_MainWidgetType { MWT_MAIN = 0, MWT_DETACHED = 1 };

// The base of the main window: resizing by a drag on the window's own border.
class CTalvoMainBackWidget : public QWidget {
    Q_OBJECT

public:
    enum Region { NoRegion, WholeWindow, Left, Right, Top, Bottom, TopLeft, BottomLeft, TopRight, BottomRight };

    CTalvoMainBackWidget(QWidget* parent, Qt::WindowFlags flags, Talvo_MainWidgetType);

    // The edges are lines and the corners points: rectangles without a width or a height.
    QRect GetRectByType(int region) const;
    int IsInRegularRect(const QPoint& position) const;
    int setCursorType(int region);
    // One step of a drag, to this position on the screen.
    int selectedMouseMoveFunction(const QPoint& position, int region);

    // Applies the drag's geometry once a second.
    void startTimerEvent();
    void stopTimerEvent();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void followMouse(const QPoint& position);

    int m_minimumWidth;
    int m_region = NoRegion;
    bool m_dragging = false;
    QPoint m_lastPosition; // on the screen
    QRect m_dragGeometry;
    QBasicTimer m_refreshTimer;
};
