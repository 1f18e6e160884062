/*
 * Paints one picture in layers: plate, glyph or wordmark, ring, badge. paint sets a scale on the
 * painter, so the layers work in the picture's own units at any scale. The order matters, because
 * the badge erases what lies under it. Options are kept as text and read through has, text, number
 * and color, where an empty value counts as absent.
 */
#include "PicturePainter.h"

#include "ColorTable.h"
#include "PictureList.h"
#include "Shapes.h"

#include <QPainter>
#include <QtMath>

namespace {

QRectF around(const QPointF& centre, const QSizeF& size)
{
    return {centre - QPointF(size.width(), size.height()) / 2, size};
}

} // namespace

PicturePainter::PicturePainter(const Picture& picture, const ColorTable& colors, const Shapes& shapes)
    : m_picture(picture)
    , m_colors(colors)
    , m_shapes(shapes)
{
}

QImage PicturePainter::paint(int scale, qreal phase) const
{
    QImage image(m_picture.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    paintPlate(painter);
    if (m_picture.glyph == "wordmark")
        paintWordmark(painter);
    else
        paintGlyph(painter, phase);
    if (has("ring"))
        paintRing(painter, phase);
    if (has("badge"))
        paintBadge(painter);
    return image;
}

// With an opaque matte, each pixel ends up either opaque or fully clear. Blending makes a soft
// edge solid, so alpha 128 becomes about half picture and half matte; pixels that the picture left
// at alpha 0 are then cleared again.
QImage PicturePainter::paintGifFrame(qreal phase) const
{
    const QImage picture = paint(1, phase);
    QImage frame(picture.size(), QImage::Format_ARGB32);
    frame.fill(color("matte"));
    QPainter(&frame).drawImage(0, 0, picture);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 0)
                frame.setPixel(x, y, 0);
        }
    }
    return frame.convertToFormat(QImage::Format_RGBA8888);
}

void PicturePainter::paintPlate(QPainter& painter) const
{
    QRectF plate = has("plate") ? around(centre(), parseSize(text("plate"))) : QRectF(QPointF(), m_picture.size);
    const qreal radius = number("radius", 0);
    painter.setPen(Qt::NoPen);
    if (color("border").alpha() > 0) {
        painter.setPen(color("border"));
        // The pen is 1 wide and centred on the edge. Inset by 0.5, a plate from 0 to 24 is stroked
        // along 0.5 and 23.5, so the border stays inside.
        plate.adjust(0.5, 0.5, -0.5, -0.5);
    }
    painter.setBrush(color("fill"));
    painter.drawRoundedRect(plate, radius, radius);
}

void PicturePainter::paintGlyph(QPainter& painter, qreal phase) const
{
    const QPainterPath outline = m_shapes.outline(m_picture.glyph, glyphSide());
    // The swing is 16 degrees at phase 0.25, -16 at 0.75 and 0 at phases 0 and 1, so a repeated
    // cycle has no jump.
    const qreal swing = text("animate") == "swing" ? 16 * qSin(2 * M_PI * phase) : 0;
    painter.save();
    painter.translate(centre());
    painter.rotate(number("rotate", 0) + swing);
    // Stroked first, so an opaque glyph covers the inner half of the 3 wide line and 1.5 is left
    // showing around it.
    if (has("halo"))
        painter.strokePath(outline, QPen(color("halo"), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(outline, m_colors.color(m_picture.color));
    painter.restore();
}

void PicturePainter::paintWordmark(QPainter& painter) const
{
    const qreal side = glyphSide();
    const QPainterPath name = Shapes::text("Talvo", side * 0.68);
    const qreal nameWidth = name.boundingRect().width();
    const qreal gap = side * 0.3;
    // Mark, gap and name are centred together. With side 20, gap 6 and a name 54 wide the total is
    // 80; around a centre of 70 the mark starts at 30 and the name ends at 110.
    const QRectF mark(qRound(centre().x() - (side + gap + nameWidth) / 2), centre().y() - side / 2, side, side);

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colors.color("accent"));
    painter.drawRoundedRect(mark, side * 0.24, side * 0.24);
    painter.fillPath(m_shapes.outline("logo", side * 0.64).translated(mark.center()), m_colors.color("onAccent"));
    painter.fillPath(name.translated(mark.right() + gap + nameWidth / 2, mark.center().y()),
                     m_colors.color(m_picture.color));
}

void PicturePainter::paintRing(QPainter& painter, qreal phase) const
{
    constexpr int kFullTurn = 360 * 16;
    const qreal side = has("plate") ? parseSize(text("plate")).height() : m_picture.size.height();
    const qreal width = std::max(2.0, side / 11);
    // Smaller by the line width, because the pen reaches half of it beyond the circle on each
    // side.
    const QRectF circle = around(centre(), {side - width, side - width});
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_colors.color("pressed"), width));
    painter.drawEllipse(circle);
    painter.setPen(QPen(m_colors.color(m_picture.color), width, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. A quarter turn
    // therefore starts at twelve, and the minus signs run clockwise. The option counts sixteenths
    // of a turn: 4 gives a span of -1440, or 90 degrees.
    painter.drawArc(circle, qRound(kFullTurn * (0.25 - phase)), -qRound(kFullTurn * number("ring", 0) / 16));
}

void PicturePainter::paintBadge(QPainter& painter) const
{
    // The colour follows the last slash, so the glyph's name may contain slashes itself.
    const QString glyph = text("badge").section('/', 0, -2);
    const qreal side = m_picture.size.height() * (glyph.startsWith("text:") ? 0.3 : 0.55);
    QPainterPath outline = m_shapes.outline(glyph, side);
    const QPointF corner(m_picture.size.width() - 0.5, m_picture.size.height() - 0.5);
    outline.translate(corner - outline.boundingRect().bottomRight());

    // A clear margin keeps the badge apart from what is under it.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // The 2 wide pen clears 1 unit beyond the badge's bounds.
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::black);
    const QRectF bounds = outline.boundingRect();
    painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    // In clear mode the badge itself would erase pixels and not be drawn.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillPath(outline, m_colors.color(text("badge").section('/', -1)));
}

bool PicturePainter::has(const char* option) const
{
    return !text(option).isEmpty();
}

QString PicturePainter::text(const char* option) const
{
    return m_picture.options.value(option);
}

qreal PicturePainter::number(const char* option, qreal fallback) const
{
    // A value that is no number reads as 0, not as the fallback.
    return has(option) ? text(option).toDouble() : fallback;
}

QColor PicturePainter::color(const char* option) const
{
    return m_colors.color(has(option) ? text(option) : "none");
}

QPointF PicturePainter::centre() const
{
    // parseSize serves for a point here: 12x8 is x 12 and y 8, and a single 12 stands for both.
    const QSizeF at = has("at") ? QSizeF(parseSize(text("at"))) : QSizeF(m_picture.size) / 2;
    return {at.width(), at.height()};
}

qreal PicturePainter::glyphSide() const
{
    // The option gives the size, while the picture's glyph field names the shape.
    return number("glyph", std::min(m_picture.size.width(), m_picture.size.height()));
}
