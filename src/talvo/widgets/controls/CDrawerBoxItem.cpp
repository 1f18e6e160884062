/*
 * Draws a drawer's title bar as a gradient between a light and a dark edge, and reports left
 * presses. The press handler does not call the base class, so a mouse press by itself leaves the
 * checked state alone.
 */
#include "CDrawerBoxItem.h"

#include <QMouseEvent>
#include <QStylePainter>

CDrawerBoxItem::CDrawerBoxItem(const QString& title, QWidget* widget)
    : CMyToolButton(title)
{
    setObjectName("DrawerBoxItem");
    setWidget(widget);
    setCheckable(true);
    setFixedHeight(25);
}

CDrawerBoxItem::CDrawerBoxItem(QWidget* parent)
    : CMyToolButton({}, parent)
{
}

void CDrawerBoxItem::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void CDrawerBoxItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(this);
}

void CDrawerBoxItem::paintEvent(QPaintEvent*)
{
    const QBrush& face = palette().button();
    // A brush with a pattern or gradient has no single colour to shade, so a light grey stands in.
    const QColor base = face.style() == Qt::SolidPattern ? face.color() : QColor(230, 230, 230);
    QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
    gradient.setColorAt(0, base.lighter(102));
    gradient.setColorAt(1, base.darker(106));

    QStylePainter painter(this);
    painter.fillRect(rect(), gradient);
    painter.fillRect(0, 0, width(), 1, base.lighter(130));
    painter.fillRect(0, height() - 1, width(), 1, base.darker(150));
    // A bar 200 wide leaves 178 for the text, so centred text sits 7 pixels right of the middle.
    painter.drawItemText(rect().adjusted(18, 0, -4, 0), int(m_alignment), palette(), isEnabled(), text());
}
