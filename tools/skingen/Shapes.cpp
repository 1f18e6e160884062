/*
 * Turns a short name into a vector path around the origin. The name selects the builder: fixed
 * geometry for the logo, computed rectangles for pane layouts, font outlines for text and icons.
 * The logo and the font outlines are built at a size of their own and then scaled to the one asked
 * for, while panes are laid out directly in whole pixels. Icon names depend on the font loaded by
 * the constructor, which needs a running QGuiApplication.
 */
#include "Shapes.h"

#include "ListFile.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTransform>

#include <cmath>

namespace {

// Outlines are taken at this size and scaled down, so that no hinting bends them.
constexpr int kEm = 480;

QPainterPath scaled(const QPainterPath& path, qreal factor)
{
    return QTransform::fromScale(factor, factor).map(path);
}

// A pane layout on whole pixels. Six and eight panes are a large one with the others along two sides.
QPainterPath split(int panes, int side)
{
    // Nine panes give root 3 and a 3 by 3 grid. Six give root 2, whose square is 4, so the grid is
    // 6 / 2 = 3 cells wide: one pane of 2 by 2 cells and five single ones.
    const int root = qRound(std::sqrt(panes));
    const bool even = root * root == panes;
    const int cells = even ? root : panes / 2;
    const int gap = cells > 4 ? 1 : 2;
    // A row has one gap fewer than panes, so a gap is added before dividing. Side 24 with 3 cells
    // gives pitch 26 / 3 = 8, panes of 6 and origin -11, and the row ends at 11.
    const int pitch = (side + gap) / cells;
    const int origin = -(pitch * cells - gap) / 2;

    QPainterPath path;
    const auto addPane = [&](int column, int row, int span) {
        const int size = pitch * span - gap;
        const qreal radius = size > 5 ? 1.5 : 0;
        path.addRoundedRect(origin + column * pitch, origin + row * pitch, size, size, radius, radius);
    };
    if (!even)
        addPane(0, 0, cells - 1);
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            if (even || row == cells - 1 || column == cells - 1)
                addPane(column, row, 1);
        }
    }
    return path;
}

// The Talvo mark: a T whose stem is a dome camera under the ceiling.
QPainterPath logo(qreal side)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(-50, -42, 100, 19), 7, 7);
    path.moveTo(-29, -15);
    path.arcTo(QRectF(-29, -12, 58, 58), 180, 180);
    path.lineTo(29, -15);
    path.closeSubpath();
    // The path keeps Qt's default odd-even fill, so the first circle cuts a hole in the dome and
    // the second fills its middle again.
    path.addEllipse(QPointF(0, 16), 17, 17);
    path.addEllipse(QPointF(0, 16), 8, 8);
    return scaled(path, side / 100);
}

} // namespace

Shapes::Shapes(const QString& iconFontFile)
{
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(iconFontFile));
    // A failed load gives the id -1, which has no families, so one check covers both calls.
    if (families.isEmpty())
        throw Failure("cannot load the font " + iconFontFile);
    m_iconFont.setFamily(families.first());
    m_iconFont.setPixelSize(kEm);
    m_iconFont.setStyleStrategy(QFont::NoFontMerging);
    m_iconFont.setHintingPreference(QFont::PreferNoHinting);
}

QPainterPath Shapes::outline(const QString& name, qreal side) const
{
    const QString argument = name.section(':', 1);
    if (name == "none")
        return {};
    if (name == "logo")
        return logo(side);
    if (name.startsWith("text:"))
        return text(argument, side);
    if (name.startsWith("split:") && argument.toInt() > 0)
        return split(argument.toInt(), qRound(side));
    return glyph(name, side);
}

QPainterPath Shapes::text(const QString& text, qreal pixelSize)
{
    QFont font("Noto Sans");
    font.setPixelSize(kEm);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return scaled(path.translated(-path.boundingRect().center()), pixelSize / kEm);
}

QPainterPath Shapes::glyph(const QString& name, qreal side) const
{
    // The font turns a glyph's name into the glyph by a ligature.
    QTextLayout layout(name, m_iconFont);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A name without a ligature stays a row of letters, which shows as several glyphs.
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1)
        throw Failure("the icon font has no glyph " + name);

    // The em square stands on the baseline, from (0, -480) to (480, 0). Moving it by 240 each way
    // centres the square, not the ink, so an icon keeps its offset within it.
    const QPainterPath path = runs.first().rawFont().pathForGlyph(runs.first().glyphIndexes().first());
    return scaled(path.translated(-kEm / 2.0, kEm / 2.0), side / kEm);
}
