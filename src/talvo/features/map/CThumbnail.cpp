/*
 * Draws the mini-map and turns mouse presses on it into places on the map's picture. The setters
 * only store what they get and ask for a repaint; paintEvent() puts it together. toThumbnail() is
 * the single mapping between picture and widget pixels, used forwards for the frame and the dots
 * and inverted for the mouse. The checked state of the toggle button says whether the map is open,
 * and showHide() keeps the widget's size in step with it.
 */
#include "CThumbnail.h"

#include "CStyleManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {
constexpr QSize kToggleSize{15, 15};
constexpr int kDotRadius = 3;
} // namespace

CThumbnail::CThumbnail(QWidget* parent)
    : QWidget(parent)
    , m_toggle(new QToolButton(this))
{
    m_toggle->setCheckable(true);
    m_toggle->setFixedSize(kToggleSize);
    m_toggle->setStyleSheet("QToolButton{border:0px;background-image:url(:/images/topleft.png)}"
                            "QToolButton:checked{background-image:url(:/images/bottomright.png)}");
    connect(m_toggle, &QToolButton::clicked, this, &CThumbnail::showHide);
    showHide(false);
}

void CThumbnail::setPixmap(const QPixmap& picture)
{
    m_picture = picture;
    // A null m_shrunk makes the next paint scale the picture afresh; without this the old one
    // would stay on show.
    m_shrunk = {};
    if (picture.isNull())
        showHide(false);
    update();
}

void CThumbnail::setItems(const QVector<QPoint>& places)
{
    m_places = places;
    update();
}

void CThumbnail::setVisibleArea(const QRectF& area)
{
    m_visibleArea = area;
    update();
}

void CThumbnail::sethwscale(double ratio)
{
    // The width stays at 200 and the height follows: a ratio of 0.5 gives 100. A very flat view of
    // 0.05 would give 10, which is raised to 15 so that the toggle button still fits.
    m_area.setHeight(std::max(kToggleSize.height(), static_cast<int>(m_area.width() * ratio)));
    m_shrunk = {};
    // Applies the new height if the map is open; a collapsed one stays at button size.
    showHide(m_toggle->isChecked());
}

void CThumbnail::showHide(bool open)
{
    m_toggle->setChecked(open);
    // The extra pixel is for the outline: drawRect() with a one-pixel pen covers one pixel more
    // than the rectangle's width and height.
    setFixedSize(open ? m_area + QSize(1, 1) : kToggleSize);
    emit sizeChanged();
}

QTransform CThumbnail::toThumbnail() const
{
    // Avoids a division by zero; without a picture the mapping is the identity.
    if (m_picture.isNull())
        return {};
    // Each axis has its own factor, as the picture is stretched to fill the area: 1000 by 500
    // pixels on 200 by 150 gives 0.2 and 0.3.
    return QTransform::fromScale(double(m_area.width()) / m_picture.width(),
                                 double(m_area.height()) / m_picture.height());
}

QPoint CThumbnail::mapToThumbnail(const QPoint& place) const
{
    return toThumbnail().map(place);
}

void CThumbnail::mousePressEvent(QMouseEvent* event)
{
    // A press counts as a drag that has not moved yet, so a plain click moves the view too.
    mouseMoveEvent(event);
}

void CThumbnail::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        emit translateto(toThumbnail().inverted().map(event->pos()));
}

void CThumbnail::paintEvent(QPaintEvent*)
{
    if (!m_toggle->isChecked())
        return;

    const QRect area({}, m_area);
    QPainter painter(this);
    painter.fillRect(rect(), CStyleManager::color(SkinRole::Panel));
    if (!m_picture.isNull()) {
        if (m_shrunk.isNull())
            m_shrunk = m_picture.scaled(m_area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(area, m_shrunk);
    }

    // Sets the small map off from the large one, which has the same colours.
    painter.setPen(CStyleManager::color(SkinRole::TextMuted));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    painter.setPen(Qt::green);
    // The view can reach into the margin around the picture, so the frame is cut to the map area.
    painter.drawRect(m_picture.isNull() ? area : toThumbnail().mapRect(m_visibleArea).toRect() & area);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 3));
    for (const QPoint& place : qAsConst(m_places))
        painter.drawEllipse(mapToThumbnail(place), kDotRadius, kDotRadius);
}
