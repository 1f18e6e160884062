#pragma once

#include <QImage>

class ColorTable;
class Shapes;
struct Picture;

// Draws one picture of the list in one skin's colours.
class PicturePainter {
public:
    PicturePainter(const Picture& picture, const ColorTable& colors, const Shapes& shapes);

    // `phase` runs from 0 to 1 through an animation.
    QImage paint(int scale, qreal phase = 0) const;
    // GIF has no half-transparent pixels, so its edges are blended with the colour it will stand on.
    QImage paintGifFrame(qreal phase) const;

private:
    void paintPlate(QPainter& painter) const;
    void paintGlyph(QPainter& painter, qreal phase) const;
    void paintWordmark(QPainter& painter) const;
    void paintRing(QPainter& painter, qreal phase) const;
    void paintBadge(QPainter& painter) const;

    bool has(const char* option) const;
    QString text(const char* option) const;
    qreal number(const char* option, qreal fallback) const;
    QColor color(const char* option) const;
    QPointF centre() const;
    qreal glyphSide() const;

    const Picture& m_picture;
    const ColorTable& m_colors;
    const Shapes& m_shapes;
};
