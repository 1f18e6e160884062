#include "CItemProcessbarDelegate.h"

#include "CStyleManager.h"

#include <QPainter>

namespace {
constexpr int kComplete = 1000;
constexpr int kOnePercent = 10;
constexpr qreal kBarOpacity = 0.55; // keeps the text readable on and off the bar
} // namespace

QString CItemProcessbarDelegate::cellText(const QModelIndex& index)
{
    const QString text = index.data(Qt::EditRole).toString();
    const int progress = std::min(index.data(ROLE_PROGRESS).toInt(), kComplete);
    return progress > kOnePercent ? text + QString("(%1%)").arg(progress / kOnePercent) : text;
}

void CItemProcessbarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const int progress = index.data(ROLE_PROGRESS).toInt();
    const bool failed = progress == kProgressFailed;
    QRect bar = option.rect.adjusted(2, 2, -3, -3);
    if (!failed)
        bar.setWidth(bar.width() * std::clamp(progress, 0, kComplete) / kComplete);

    painter->save();
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, CStyleManager::color(SkinRole::AccentSoft));

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(CStyleManager::color(failed ? SkinRole::Danger : SkinRole::Success));
    painter->setOpacity(kBarOpacity);
    if (!bar.isEmpty())
        painter->drawRoundedRect(bar, 3, 3);
    painter->setOpacity(1);

    painter->setPen(CStyleManager::color(progress != 0 ? SkinRole::Text : SkinRole::TextMuted));
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignCenter, cellText(index));
    painter->restore();
}

QSize CItemProcessbarDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return option.rect.size();
}
