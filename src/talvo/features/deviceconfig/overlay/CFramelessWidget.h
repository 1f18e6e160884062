#pragma once

#include <QWidget>

#include <optional>

// A child widget that the mouse moves by its inside and resizes by its edges, within bounds in its parent.
class CFramelessWidget : public QWidget {
    Q_OBJECT

public:
    CFramelessWidget(const QRect& bounds, QWidget* parent, bool closable);

    // Back to the size and the corner that it started with.
    void resetArea();

public slots:
    void onClose() { close(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Drag {
        QPoint pressPoint;
        QRect start;
        Qt::Edges edges; // none when it moves
    };

    Qt::Edges edgesAt(const QPoint& point) const;
    void wndMove(const QPoint& distance);
    void wndResize(const QPoint& distance);

    const QRect m_bounds;
    std::optional<Drag> m_drag;
};
