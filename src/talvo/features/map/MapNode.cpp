/*
 * Turns a camera key into its text and back.
 */
#include "MapNode.h"

CameraKey CameraKey::parse(const QString& text)
{
    // "12_3" gives device 12, channel 3; a missing or non-numeric part gives 0.
    return {text.section('_', 0, 0).toLong(), text.section('_', 1, 1).toInt()};
}

QString CameraKey::toString() const
{
    return QStringLiteral("%1_%2").arg(deviceId).arg(channel);
}
