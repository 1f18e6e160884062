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

// The texts of records. The log stores them in English, whatever the operator's language, so that a record reads the
// same after a change of language and the 64 bytes never cut a character apart; the page translates them as it
// shows them.
QString previewText(bool mainStream);
QString viewText(const QString& viewName);
QString playbackSourceText(int source); // 0 local, 1 device
// A stored text in the operator's language. Texts that the log did not write itself stay as they are.
QString shown(const QString& info);

QDateTime timeOf(const tagHalden_LogInfo& record);
void setTime(tagHalden_LogInfo& record, const QDateTime& time);

} // namespace ClientLog
