#pragma once

#include <QFont>
#include <QPainterPath>

// Outlines, each fitting a square of the given side around the origin.
class Shapes {
public:
    explicit Shapes(const QString& iconFontFile);

    // A glyph of the icon font by name, "text:2X", "split:9", "logo" or "none".
    QPainterPath outline(const QString& name, qreal side) const;

    static QPainterPath text(const QString& text, qreal pixelSize);

private:
    QPainterPath glyph(const QString& name, qreal side) const;

    QFont m_iconFont;
};
