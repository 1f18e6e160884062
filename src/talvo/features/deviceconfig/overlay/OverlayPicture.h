#pragma once

#include <records/config/Display.h>

#include <QHash>
#include <QLabel>
#include <QPoint>

#include <array>

class COverplayOSDWidget;
class CRegionalCoverageWidget;

// A snapshot of a channel with its two titles and its masks laid over it. Pixels are coarser than a record's
// coordinates, so only what the operator has moved is written back.
class OverlayPicture : public QLabel {
    Q_OBJECT

public:
    OverlayPicture();

    COverplayOSDWidget* channelTitle() const { return m_channelTitle; }
    COverplayOSDWidget* timeTitle() const { return m_timeTitle; }

    // A file that cannot be read leaves the picture empty.
    void showSnapshot(const QString& path);
    void showOverlay(const CHANNEL_OVERLAY& overlay, const QString& channelText, const QString& timeText);
    void setChannelText(const QString& text);
    void onAddReginMask();
    void hideMasks();
    bool hasMasks() const;

    void store(CHANNEL_OVERLAY& overlay);

private:
    QPoint toPixels(int left, int top) const;
    QPoint toRecord(const QPoint& pixel) const;
    QRect placeOf(const OVERLAY_AREA& mask) const;
    void showTitle(COverplayOSDWidget* title, const OVERLAY_AREA& area, const QString& text);
    void storeTitle(const COverplayOSDWidget* title, OVERLAY_AREA& area);

    std::array<CRegionalCoverageWidget*, std::extent_v<decltype(CHANNEL_OVERLAY::masks)>> m_masks{};
    COverplayOSDWidget* m_channelTitle;
    COverplayOSDWidget* m_timeTitle;
    QHash<const QWidget*, QPoint> m_storedTitlePlaces; // where the record's coordinates put them
};
