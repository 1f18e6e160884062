/*
 * Sorts a pointer position on a surface into one of eight steering directions, or none near the
 * centre, and gives each direction its cursor picture.
 */
#include "MouseDirection.h"

#include <QPixmap>

#include <cstdlib>

namespace {

constexpr int kDeadZoneDivisor = 5;
constexpr double kSectorSlope = 0.41421356; // tan 22.5 degrees

} // namespace

MouseDirection mouseDirectionAt(QPoint point, QSize surface)
{
    const QPoint centre(surface.width() / 2, surface.height() / 2);
    const QPoint offset = point - centre;
    const int across = std::abs(offset.x());
    const int along = std::abs(offset.y());
    // On a 400 by 300 surface the dead zone reaches 40 pixels sideways and 30 up and down.
    if (across <= centre.x() / kDeadZoneDivisor && along <= centre.y() / kDeadZoneDivisor)
        return MouseDirection::None;

    const bool right = offset.x() > 0;
    const bool down = offset.y() > 0;
    // With 100 across, 30 along is still sideways (below 41.4), while 50 is a diagonal.
    if (along < kSectorSlope * across)
        return right ? MouseDirection::Right : MouseDirection::Left;
    if (across < kSectorSlope * along)
        return down ? MouseDirection::Down : MouseDirection::Up;
    if (down)
        return right ? MouseDirection::DownRight : MouseDirection::DownLeft;
    return right ? MouseDirection::UpRight : MouseDirection::UpLeft;
}

QCursor mouseDirectionCursor(MouseDirection direction)
{
    // In the order of the MouseDirection enumerators, whose values index this table.
    constexpr const char* kNames[] = {"center", "up",       "down",    "left",     "right",
                                      "leftup", "leftdown", "rightup", "rightdown"};
    return QCursor(QPixmap(QStringLiteral(":/resources/images/ptz%1.png").arg(kNames[static_cast<int>(direction)])));
}
