#pragma once

#include "records/client/LogRecord.h"

#include <QDateTime>
#include <QString>

// Records of the client log. For any thread.
namespace ClientLog {

constexpr int kNone = -1; // as a device or a channel

// A record of a LogOperation at the present time.
tagHalden_LogInfo operation(int subType, long deviceId = kNone, int channel = kNone, const QString& info = {});
void write(const tagHalden_LogInfo& record);
// Playback, PTZ, sound and colour: records that repeat their device in spareId.
void writeWindowOperation(int subType, long deviceId, int channel, const QString& info = {});

// As much of a text as the log shows.
QString brief(const QString& info);

QDateTime timeOf(const tagHalden_LogInfo& record);
void setTime(tagHalden_LogInfo& record, const QDateTime& time);

} // namespace ClientLog
