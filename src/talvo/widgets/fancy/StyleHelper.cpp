#include "StyleHelper.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

namespace Utils {
namespace {

QColor s_baseColor;
QColor s_requestedBaseColor;

QColor scaledHsv(const QColor& color, qreal saturation, qreal value)
{
    const auto scaled = [](int component, qreal factor) { return std::min(255, int(component * factor)); };
    return QColor::fromHsv(color.hue(), scaled(color.saturation(), saturation), scaled(color.value(), value));
}

QLinearGradient gradient(const QPoint& from, const QPoint& to, const QGradientStops& stops)
{
    QLinearGradient result(from, to);
    result.setStops(stops);
    return result;
}

QString cacheKey(QString kind, std::initializer_list<qint64> values)
{
    for (const qint64 value : values)
        kind += ' ' + QString::number(value);
    return kind;
}

template <class Draw>
QPixmap cached(const QString& key, const QSize& size, Draw draw)
{
    QPixmap pixmap;
    if (size.isEmpty() || QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        draw(painter);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// `draw` gets the span and the clip as seen from the clip's corner.
template <class Draw>
void drawBackground(QPainter* painter, const char* kind, const QRect& spanRect, const QRect& clipRect,
                    bool lightColored, Draw draw)
{
    const QRect span = spanRect.translated(-clipRect.topLeft());
    const QRect clip(QPoint(), clipRect.size());
    const QString key = cacheKey(kind, {span.width(), span.height(), clip.width(), clip.height(), s_baseColor.rgb(),
                                        span.x(), span.y(), lightColored});
    painter->drawPixmap(clipRect.topLeft(),
                        cached(key, clip.size(), [&](QPainter& target) { draw(target, span, clip); }));
}

template <class Change>
void changePixels(QImage& image, Change change)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (const QColor pixel = image.pixelColor(x, y); pixel.alpha() > 0)
                image.setPixelColor(x, y, change(pixel));
        }
    }
}

// A box blur of the picture's outline, larger than the picture by the radius on every side.
QImage shadowOf(const QImage& picture, int radius, const QColor& color)
{
    const int side = 2 * radius + 1;
    QImage shadow(picture.size() + QSize(side - 1, side - 1), QImage::Format_ARGB32);
    for (int y = 0; y < shadow.height(); ++y) {
        for (int x = 0; x < shadow.width(); ++x) {
            const QRect box = QRect(x - 2 * radius, y - 2 * radius, side, side) & picture.rect();
            int alpha = 0;
            for (int row = box.top(); row <= box.bottom(); ++row) {
                for (int column = box.left(); column <= box.right(); ++column)
                    alpha += qAlpha(picture.pixel(column, row));
            }
            shadow.setPixel(
                x, y, qRgba(color.red(), color.green(), color.blue(), alpha / (side * side) * color.alpha() / 255));
        }
    }
    return shadow;
}

} // namespace

void StyleHelper::setBaseColor(const QColor& color)
{
    s_requestedBaseColor = color;
    const QColor muted = QColor::fromHsv(color.hue(), int(color.saturation() * 0.7), color.value() / 3 + 64);
    if (!muted.isValid() || muted == s_baseColor)
        return;
    s_baseColor = muted;
    for (QWidget* window : QApplication::topLevelWidgets())
        window->update();
}

QColor StyleHelper::requestedBaseColor()
{
    return s_requestedBaseColor;
}

QColor StyleHelper::baseColor(bool lightColored)
{
    return lightColored ? s_baseColor.lighter(230) : s_baseColor;
}

QColor StyleHelper::highlightColor(bool lightColored)
{
    return scaledHsv(baseColor(lightColored), 1, lightColored ? 1.06 : 1.16);
}

QColor StyleHelper::shadowColor(bool lightColored)
{
    return scaledHsv(baseColor(lightColored), 1.1, 0.7);
}

QColor StyleHelper::borderColor(bool lightColored)
{
    return scaledHsv(baseColor(lightColored), 1, 0.5);
}

QColor StyleHelper::panelTextColor(bool lightColored)
{
    return lightColored ? Qt::black : Qt::white;
}

QPalette StyleHelper::sidebarFontPalette(const QPalette& palette)
{
    QPalette result = palette;
    for (const auto role : {QPalette::Text, QPalette::WindowText}) {
        result.setColor(QPalette::Active, role, panelTextColor());
        result.setColor(QPalette::Inactive, role, panelTextColor().darker(200));
    }
    return result;
}

QColor StyleHelper::mergedColors(const QColor& first, const QColor& second, int percent)
{
    const auto mix = [percent](int a, int b) { return a * percent / 100 + b * (100 - percent) / 100; };
    return {mix(first.red(), second.red()), mix(first.green(), second.green()), mix(first.blue(), second.blue()),
            first.alpha()};
}

void StyleHelper::verticalGradient(QPainter* painter, const QRect& spanRect, const QRect& clipRect, bool lightColored)
{
    drawBackground(painter, "mh_vertical", spanRect, clipRect, lightColored,
                   [=](QPainter& target, const QRect& span, const QRect& clip) {
                       const QGradientStops stops{{0, highlightColor(lightColored).lighter(117)},
                                                  {1, shadowColor(lightColored).darker(109)}};
                       target.fillRect(clip, gradient(span.topRight(), span.topLeft(), stops));
                       target.fillRect(clip.right() - 1, 0, 1, clip.height(), QColor(255, 255, 255, 80));
                       target.fillRect(0, 0, 1, clip.height(), QColor(0, 0, 0, 90));
                   });
}

void StyleHelper::horizontalGradient(QPainter* painter, const QRect& spanRect, const QRect& clipRect, bool lightColored)
{
    drawBackground(painter, "mh_horizontal", spanRect, clipRect, lightColored,
                   [=](QPainter& target, const QRect& span, const QRect& clip) {
                       QGradientStops down{{0, highlightColor().lighter(120)}, {1, shadowColor()}};
                       if (lightColored)
                           down = {{0, QColor(240, 240, 240)}, {1, QColor(207, 207, 207)}};
                       else if (clip.height() == navigationWidgetHeight())
                           down += {{0.4, highlightColor()}, {0.401, baseColor()}};
                       target.fillRect(clip, gradient(clip.topLeft(), clip.bottomLeft(), down));
                       if (lightColored)
                           return;

                       QColor glow = highlightColor().lighter(130);
                       glow.setAlpha(100);
                       const QGradientStops across{{0, QColor(0, 0, 0, 30)}, {0.7, glow}, {1, QColor(0, 0, 0, 40)}};
                       target.fillRect(clip, gradient(span.topLeft(), span.topRight(), across));
                   });
}

void StyleHelper::menuGradient(QPainter* painter, const QRect& spanRect, const QRect& clipRect)
{
    drawBackground(
        painter, "mh_menu", spanRect, clipRect, false, [](QPainter& target, const QRect& span, const QRect& clip) {
            const QColor menu = mergedColors(baseColor(), QColor(244, 244, 244), 25);
            target.fillRect(clip, gradient(span.topLeft(), span.bottomLeft(), {{0, menu.lighter(112)}, {1, menu}}));
        });
}

void StyleHelper::drawArrow(QStyle::PrimitiveElement element, QPainter* painter, const QStyleOption* option)
{
    static const QMap<QStyle::PrimitiveElement, int> kDegrees{
        {QStyle::PE_IndicatorArrowUp, 0},
        {QStyle::PE_IndicatorArrowRight, 90},
        {QStyle::PE_IndicatorArrowDown, 180},
        {QStyle::PE_IndicatorArrowLeft, 270},
    };
    const int side = std::min(option->rect.width(), option->rect.height()) / 2 * 2;
    if (side <= 0 || !kDegrees.contains(element))
        return;

    const QString key = cacheKey("arrow", {int(option->state), element, side, option->palette.cacheKey()});
    const QPixmap arrow = cached(key, {side, side}, [&](QPainter& target) {
        const int reach = side / 2 - side / 5;
        const QPolygonF upward(
            QVector<QPointF>{{0, -reach / 2.0}, {qreal(reach), reach / 2.0}, {qreal(-reach), reach / 2.0}});
        const QPolygonF triangle =
            QTransform::fromTranslate(side / 2.0, side / 2.0).rotate(kDegrees[element]).map(upward);
        const auto draw = [&](const QColor& color, int lower) {
            target.setPen(color);
            target.setBrush(color);
            target.drawPolygon(triangle.translated(0.5, 0.5 + lower));
        };
        target.setRenderHint(QPainter::Antialiasing);
        if (option->state & QStyle::State_Enabled) {
            draw(QColor(0, 0, 0, 100), 1);
            draw(QColor(255, 255, 255, 210), 0);
        } else {
            draw(option->palette.mid().color(), 0);
        }
    });

    const QStyle* style = QApplication::style();
    QRect place = option->rect;
    if (option->state & QStyle::State_Sunken)
        place.translate(style->pixelMetric(QStyle::PM_ButtonShiftHorizontal),
                        style->pixelMetric(QStyle::PM_ButtonShiftVertical));
    style->drawItemPixmap(painter, place, Qt::AlignCenter, arrow);
}

void StyleHelper::drawIconWithShadow(const QIcon& icon, const QRect& rect, QPainter* painter, QIcon::Mode mode,
                                     int radius, const QColor& shadowColor, const QPoint& offset)
{
    if (icon.isNull())
        return;
    const QSize size = icon.actualSize(rect.size());
    const QString key = cacheKey("icon", {icon.cacheKey(), mode, size.width(), size.height(), radius,
                                          shadowColor.rgba(), offset.x(), offset.y()});
    const QPixmap composed = cached(key, size + QSize(2 * radius, 2 * radius), [&](QPainter& target) {
        QImage picture = icon.pixmap(size).toImage().scaled(size).convertToFormat(QImage::Format_ARGB32);
        picture.setDevicePixelRatio(1);
        if (mode == QIcon::Disabled) {
            changePixels(picture, [](const QColor& pixel) {
                const int grey = qGray(pixel.rgb());
                return QColor(grey, grey, grey, pixel.alpha());
            });
        }
        target.drawImage(0, 0, shadowOf(picture, radius, shadowColor));
        target.drawImage(QPoint(radius, radius) + offset, picture);
    });
    QApplication::style()->drawItemPixmap(painter, rect.translated(-offset), Qt::AlignCenter, composed);
}

void StyleHelper::drawCornerImage(const QImage& image, QPainter* painter, QRect rect, int left, int top, int right,
                                  int bottom)
{
    qDrawBorderPixmap(painter, rect, QMargins(left, top, right, bottom), QPixmap::fromImage(image));
}

void StyleHelper::tintImage(QImage& image, const QColor& tint)
{
    changePixels(image, [&](const QColor& pixel) {
        return QColor::fromHsl(tint.hslHue(), tint.hslSaturation(), pixel.lightness(), pixel.alpha());
    });
}

} // namespace Utils
