#include "OverlayPicture.h"

#include "COverplayOSDWidget.h"
#include "CRegionalCoverageWidget.h"

OverlayPicture::OverlayPicture()
    : m_channelTitle(new COverplayOSDWidget(this))
    , m_timeTitle(new COverplayOSDWidget(this))
{
    setObjectName("Video");
    setFixedSize(500, 350);
    setAlignment(Qt::AlignCenter);
    for (CRegionalCoverageWidget*& mask : m_masks) {
        mask = new CRegionalCoverageWidget(rect(), this);
        mask->lower();
    }
    hideMasks();
    m_channelTitle->hide();
    m_timeTitle->hide();
}

void OverlayPicture::showSnapshot(const QString& path)
{
    QImage snapshot(path);
    if (!snapshot.isNull())
        snapshot = snapshot.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    setPixmap(QPixmap::fromImage(snapshot));
}

QPoint OverlayPicture::toPixels(int left, int top) const
{
    return {std::clamp(left, 0, kOverlayExtent) * width() / kOverlayExtent,
            std::clamp(top, 0, kOverlayExtent) * height() / kOverlayExtent};
}

// Rounded up, so that it comes back as the same pixel.
QPoint OverlayPicture::toRecord(const QPoint& pixel) const
{
    const auto scaled = [](int place, int size) {
        return std::min((place * kOverlayExtent + size - 1) / size, kOverlayExtent);
    };
    return {scaled(pixel.x(), width()), scaled(pixel.y(), height())};
}

QRect OverlayPicture::placeOf(const OVERLAY_AREA& mask) const
{
    const QPoint start = toPixels(mask.left, mask.top);
    const QPoint extent = toPixels(mask.right, mask.bottom) - start;
    return {start, QSize(extent.x(), extent.y()).expandedTo({0, 0})};
}

void OverlayPicture::showOverlay(const CHANNEL_OVERLAY& overlay, const QString& channelText, const QString& timeText)
{
    showTitle(m_channelTitle, overlay.channelTitle, channelText);
    showTitle(m_timeTitle, overlay.timeTitle, timeText);
    for (std::size_t index = 0; index < m_masks.size(); ++index) {
        const OVERLAY_AREA& area = overlay.masks[index];
        if (area.enable)
            m_masks[index]->setArea(placeOf(area));
        else
            m_masks[index]->resetArea();
        m_masks[index]->setVisible(area.enable);
    }
}

void OverlayPicture::showTitle(COverplayOSDWidget* title, const OVERLAY_AREA& area, const QString& text)
{
    title->setPicRect(rect(), text);
    title->moveWithinPicture(toPixels(area.left, area.top));
    m_storedTitlePlaces[title] = title->pos();
}

void OverlayPicture::setChannelText(const QString& text)
{
    m_channelTitle->setPicRect(rect(), text);
}

void OverlayPicture::onAddReginMask()
{
    const auto unused = std::find_if(m_masks.begin(), m_masks.end(), std::mem_fn(&QWidget::isHidden));
    if (unused == m_masks.end())
        return;
    (*unused)->show();
    (*unused)->stackUnder(m_channelTitle);
}

void OverlayPicture::hideMasks()
{
    for (CRegionalCoverageWidget* mask : m_masks)
        mask->hide();
}

bool OverlayPicture::hasMasks() const
{
    return !std::all_of(m_masks.begin(), m_masks.end(), std::mem_fn(&QWidget::isHidden));
}

void OverlayPicture::store(CHANNEL_OVERLAY& overlay)
{
    storeTitle(m_channelTitle, overlay.channelTitle);
    storeTitle(m_timeTitle, overlay.timeTitle);
    for (std::size_t index = 0; index < m_masks.size(); ++index) {
        OVERLAY_AREA& area = overlay.masks[index];
        const bool inUse = !m_masks[index]->isHidden();
        if (inUse != (area.enable != 0))
            area.enable = inUse;
        const QRect place = m_masks[index]->geometry();
        if (!inUse || place == placeOf(area))
            continue;
        const QPoint start = toRecord(place.topLeft());
        const QPoint end = toRecord(place.bottomRight() + QPoint(1, 1));
        std::tie(area.left, area.top, area.right, area.bottom) = std::tuple(start.x(), start.y(), end.x(), end.y());
    }
}

void OverlayPicture::storeTitle(const COverplayOSDWidget* title, OVERLAY_AREA& area)
{
    if (!area.enable || title->pos() == m_storedTitlePlaces.value(title))
        return;
    m_storedTitlePlaces[title] = title->pos();
    const QPoint place = toRecord(title->pos());
    area.left = place.x();
    area.top = place.y();
}
