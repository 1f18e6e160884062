/*
 * Turns the raw numbers of a recording into the texts, colours and time fields that the views
 * share. Type names and colours come from one table, while lengths and sizes are shortened to
 * their largest useful units. Numbers outside the table give an empty name and a fallback colour.
 */
#include "RecordLook.h"

#include "CStyleManager.h"
#include "DateTimeField.h"
#include "DeviceCatalog.h"
#include "FixedText.h"
#include "Form.h"

#include <QCoreApplication>

namespace {

// Indexed by record type, so the order of the rows matters. The names are only marked for
// translation here; typeName() translates them on use.
constexpr struct {
    const char* name;
    SkinColor::Index color;
} kTypes[] = {
    {QT_TRANSLATE_NOOP("CPlaybackRecordList", "All"), SkinColor::RecordMannal},
    {QT_TRANSLATE_NOOP("CPlaybackRecordList", "IOAlarm"), SkinColor::RecordIOAlarm},
    {QT_TRANSLATE_NOOP("CPlaybackRecordList", "MotionAlarm"), SkinColor::RecordMotion},
    {QT_TRANSLATE_NOOP("CPlaybackRecordList", "Regular"), SkinColor::RecordRegular},
    {QT_TRANSLATE_NOOP("CPlaybackRecordList", "Manual"), SkinColor::RecordMannal},
};

bool isType(int recordType)
{
    return recordType >= 0 && recordType < static_cast<int>(std::size(kTypes));
}

// Seconds show only below a minute, and a negative length counts as 0. For 3725 the result is 1
// hour and 2 minutes, the 5 seconds being dropped.
QString lengthText(qint64 seconds)
{
    if (seconds < 60)
        return QString::number(std::max<qint64>(seconds, 0))
               + QCoreApplication::translate("CPlaybackRecordList", "Seconds");
    QString minutes =
        QString::number(seconds / 60 % 60) + QCoreApplication::translate("CPlaybackRecordList", "Minutes");
    if (seconds < 3600)
        return minutes;
    return QString::number(seconds / 3600) + QCoreApplication::translate("CPlaybackRecordList", "Hours") + minutes;
}

QString sizeText(int kilobytes)
{
    constexpr double kMegabyte = 1024;
    constexpr double kGigabyte = 1024 * kMegabyte;
    // A size must exceed a unit to use it: 1536 gives "1.5MB", but exactly 1024 stays "1024KB".
    // Zero gives no text.
    if (kilobytes > kGigabyte)
        return QString::asprintf("%0.1fGB", kilobytes / kGigabyte);
    if (kilobytes > kMegabyte)
        return QString::asprintf("%0.1fMB", kilobytes / kMegabyte);
    return kilobytes != 0 ? QStringLiteral("%1KB").arg(kilobytes) : QString();
}

} // namespace

namespace RecordLook {

QString typeName(int recordType)
{
    return isType(recordType) ? QCoreApplication::translate("CPlaybackRecordList", kTypes[recordType].name) : QString();
}

QColor typeColor(int recordType)
{
    return CStyleManager::color(isType(recordType) ? kTypes[recordType].color : SkinColor::RecordMannal);
}

QString deviceName(long deviceId)
{
    const auto device = DeviceCatalog::device(deviceId);
    return device ? FixedText::read(device->deviceName) : QString();
}

QString extentText(qint64 seconds, int kilobytes)
{
    return lengthText(seconds) + ' ' + sizeText(kilobytes);
}

DateTimeField* timeEdit(const QString& name, const QDateTime& time)
{
    auto* edit = form::make<DateTimeField>(name, time);
    edit->setDisplayFormat("yyyy-MM-dd hh:mm:ss");
    // With the day as current section, stepping changes the day first.
    edit->setCurrentSection(QDateTimeEdit::DaySection);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

} // namespace RecordLook
