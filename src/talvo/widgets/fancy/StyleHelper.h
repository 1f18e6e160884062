#pragma once

#include <QIcon>
#include <QPalette>
#include <QStyle>

namespace Utils {

// Painting helpers for panels whose colours all derive from one base colour.
class StyleHelper {
public:
    StyleHelper() = delete;

    static constexpr qreal sidebarFontSize() { return 10; }
    static constexpr int navigationWidgetHeight() { return 24; }
    static constexpr bool usePixmapCache() { return true; }

    // The base colour becomes a muted form of `color`.
    static void setBaseColor(const QColor& color);
    static QColor requestedBaseColor();
    static QColor baseColor(bool lightColored = false);
    static QColor highlightColor(bool lightColored = false);
    static QColor shadowColor(bool lightColored = false);
    static QColor borderColor(bool lightColored = false);
    static QColor panelTextColor(bool lightColored = false);
    static QPalette sidebarFontPalette(const QPalette& palette);
    // `percent` of the first colour and the rest of the second.
    static QColor mergedColors(const QColor& first, const QColor& second, int percent = 50);

    // Each fills `clipRect` with its part of a background that runs over `spanRect`.
    static void verticalGradient(QPainter* painter, const QRect& spanRect, const QRect& clipRect,
                                 bool lightColored = false);
    static void horizontalGradient(QPainter* painter, const QRect& spanRect, const QRect& clipRect,
                                   bool lightColored = false);
    static void menuGradient(QPainter* painter, const QRect& spanRect, const QRect& clipRect);

    static void drawArrow(QStyle::PrimitiveElement element, QPainter* painter, const QStyleOption* option);
    // The icon is centred in `rect` and sits `offset` away from its shadow.
    static void drawIconWithShadow(const QIcon& icon, const QRect& rect, QPainter* painter, QIcon::Mode mode,
                                   int radius, const QColor& shadowColor, const QPoint& offset);
    // Stretches an image over `rect` but for its margins, whose corners stay unscaled.
    static void drawCornerImage(const QImage& image, QPainter* painter, QRect rect, int left, int top, int right,
                                int bottom);
    // Keeps each pixel's lightness and alpha.
    static void tintImage(QImage& image, const QColor& tint);
};

} // namespace Utils
