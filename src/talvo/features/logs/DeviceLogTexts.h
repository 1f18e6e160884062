#pragma once

#include <QStringList>

// The words for the codes of a device's log. A code that has none gives an empty text.
namespace DeviceLogTexts {

// "All" and then each type, so that an entry's index is the type to ask a device for.
QStringList typeFilters();

QString type(int type);
QString remark(int type, int subType, const QString& item);

} // namespace DeviceLogTexts
