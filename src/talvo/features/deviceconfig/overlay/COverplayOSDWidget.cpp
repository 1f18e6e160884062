#include "COverplayOSDWidget.h"

#include <records/config/Display.h>

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kHeight = 24;
constexpr int kDotsPerByte = 8;

// Sized in pixels, so that the dots do not depend on the operator's screen.
QFont titleFont()
{
    QFont font("Kaiti SC", -1, 60);
    font.setPixelSize(16);
    return font;
}

} // namespace

COverplayOSDWidget::COverplayOSDWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("OverPlayOSDLabel");
    setCursor(Qt::SizeAllCursor);
}

void COverplayOSDWidget::setPicRect(const QRect& picture, const QString& text)
{
    m_picture = picture;
    m_text = text;
    resize((QFontMetrics(titleFont()).horizontalAdvance(text) / kDotsPerByte + 1) * kDotsPerByte, kHeight);
    update();
}

void COverplayOSDWidget::moveWithinPicture(const QPoint& topLeft)
{
    move(std::max(m_picture.x(), std::min(topLeft.x(), m_picture.x() + m_picture.width() - width())),
         std::max(m_picture.y(), std::min(topLeft.y(), m_picture.y() + m_picture.height() - height())));
}

void COverplayOSDWidget::paintTitle(QPaintDevice* target, QFont::StyleStrategy strategy) const
{
    QFont font = titleFont();
    font.setStyleStrategy(strategy);
    const QRect area(0, 0, target->width(), target->height());
    QPainter painter(target);
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

void COverplayOSDWidget::renderDots(TITLE_DOTS& dots) const
{
    constexpr int kWidest = sizeof dots.dots * kDotsPerByte / kHeight;
    QImage image(std::min(2 * width(), kWidest), kHeight, QImage::Format_RGB32);
    paintTitle(&image, QFont::NoAntialias);

    records::clear(dots);
    dots.width = image.width();
    dots.height = image.height();
    for (int dot = 0; dot < dots.width * dots.height; ++dot) {
        if (qGray(image.pixel(dot % dots.width, dot / dots.width)) < 250)
            dots.dots[dot / kDotsPerByte] |= 0x80 >> dot % kDotsPerByte;
    }
}

void COverplayOSDWidget::paintEvent(QPaintEvent*)
{
    paintTitle(this, QFont::PreferDefault);
}

void COverplayOSDWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_grip)
        m_grip = pos() - event->globalPos();
}

void COverplayOSDWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grip)
        moveWithinPicture(event->globalPos() + *m_grip);
}

void COverplayOSDWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_grip.reset();
}
