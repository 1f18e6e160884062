#pragma once

#include <QPixmap>
#include <QWidget>

class QToolButton;

// The mini-map in the corner of the map view: the whole picture, a frame for the part in view and a dot for each
// marker. It starts collapsed to its toggle button. Places are given in pixels of the map's picture.
class CThumbnail : public QWidget {
    Q_OBJECT

public:
    explicit CThumbnail(QWidget* parent);

    // A null picture collapses it.
    void setPixmap(const QPixmap& picture);
    void setItems(const QVector<QPoint>& places);
    void setVisibleArea(const QRectF& area);
    // The view's height divided by its width, which the map area takes over.
    void sethwscale(double ratio);

    QPoint mapToThumbnail(const QPoint& place) const;

public slots:
    void showHide(bool open);

signals:
    void translateto(const QPoint& pos);
    void sizeChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override {}
    void paintEvent(QPaintEvent* event) override;

private:
    QTransform toThumbnail() const;

    QToolButton* m_toggle;
    QSize m_area{200, 150};
    QPixmap m_picture;
    QPixmap m_shrunk; // made when it is first painted
    QVector<QPoint> m_places;
    QRectF m_visibleArea;
};
