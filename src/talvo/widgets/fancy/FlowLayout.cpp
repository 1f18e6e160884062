#include "FlowLayout.h"

#include <QApplication>

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_spacing(hSpacing, vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : FlowLayout(nullptr, margin, hSpacing, vSpacing)
{
}

FlowLayout::~FlowLayout()
{
    qDeleteAll(m_items);
}

int FlowLayout::orStyles(int spacing, QStyle::PixelMetric metric) const
{
    return spacing >= 0 ? spacing : std::max(0, QApplication::style()->pixelMetric(metric, nullptr, parentWidget()));
}

QVector<QRect> FlowLayout::places(int width) const
{
    const int lineWidth = width - contentsMargins().left() - contentsMargins().right();
    QVector<QRect> places;
    QPoint next;
    int bottom = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty()) {
            places.append(QRect());
            continue;
        }
        const QSize size = item->sizeHint();
        if (next.x() > 0 && next.x() + size.width() > lineWidth)
            next = QPoint(0, bottom + verticalSpacing());
        places.append(QRect(next, size));
        bottom = std::max(bottom, next.y() + size.height());
        next.rx() += size.width() + horizontalSpacing();
    }
    return places;
}

int FlowLayout::heightForWidth(int width) const
{
    QRect all;
    for (const QRect& place : places(width))
        all |= place;
    return all.size().grownBy(contentsMargins()).height();
}

QSize FlowLayout::minimumSize() const
{
    QSize largest(0, 0);
    for (const QLayoutItem* item : m_items)
        largest = largest.expandedTo(item->minimumSize());
    return largest.grownBy(contentsMargins());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QVector<QRect> all = places(rect.width());
    for (int i = 0; i < all.size(); ++i)
        m_items[i]->setGeometry(all[i].translated(contentsRect().topLeft()));
}
