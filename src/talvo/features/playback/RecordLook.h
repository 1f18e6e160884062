#pragma once

#include <QColor>
#include <QString>

class DateTimeField;
class QDateTime;

// How recordings are named and coloured, alike in the search panels, the list and the time line.
namespace RecordLook {

// Empty for a number that is no RecordType.
QString typeName(int recordType);
QColor typeColor(int recordType);

// Empty for a device that is not stored.
QString deviceName(long deviceId);

// The length and the size: "10Minutes 1.5MB".
QString extentText(qint64 seconds, int kilobytes);

DateTimeField* timeEdit(const QString& name, const QDateTime& time);

} // namespace RecordLook
