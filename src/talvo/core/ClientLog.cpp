/*
 * Builds log records, turns stored texts into the operator's language and hands finished records
 * to CSqlLogManager. A record starts in operation(), which stamps it with the present time, and
 * leaves through write(). The text builders and shown() share their constants: what previewText(),
 * viewText() and playbackSourceText() compose, shown() later recognises, so a changed label or
 * separator leaves the texts already stored untranslated. No state is kept between calls.
 */
#include "ClientLog.h"

#include "CSqlLogManager.h"
#include "FixedText.h"

#include <QCoreApplication>

namespace {

// Must equal the context named in each QT_TRANSLATE_NOOP below, or the lookup finds no entry and
// returns the English text.
constexpr char kContext[] = "CGlobalLogic";
constexpr const char* kStreamLabel = QT_TRANSLATE_NOOP("CGlobalLogic", "Stream Type:");
constexpr const char* kStreams[] = {QT_TRANSLATE_NOOP("CGlobalLogic", "Main Stream"),
                                    QT_TRANSLATE_NOOP("CGlobalLogic", "Sub Stream")};
constexpr const char* kViewLabel = QT_TRANSLATE_NOOP("CGlobalLogic", "View Name");
constexpr char kViewSeparator[] = " : ";
constexpr const char* kPlaybackSources[] = {QT_TRANSLATE_NOOP("CGlobalLogic", "Local Playback"),
                                            QT_TRANSLATE_NOOP("CGlobalLogic", "Device Playback"),
                                            QT_TRANSLATE_NOOP("CGlobalLogic", "Unknow")};

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

QString ClientLog::previewText(bool mainStream)
{
    return QString(kStreamLabel) + kStreams[mainStream ? 0 : 1];
}

QString ClientLog::viewText(const QString& viewName)
{
    return kViewLabel + QString(kViewSeparator) + viewName;
}

QString ClientLog::playbackSourceText(int source)
{
    // A source other than 0 or 1, such as -1 or 2, takes the third text, which keeps the index
    // inside the table.
    return kPlaybackSources[source == 0 || source == 1 ? source : 2];
}

QString ClientLog::shown(const QString& info)
{
    for (const char* stream : kStreams) {
        if (info == QString(kStreamLabel) + stream)
            return translated(kStreamLabel) + translated(stream);
    }
    for (const char* source : kPlaybackSources) {
        if (info == source)
            return translated(source);
    }
    // The view's name is free text, so the label alone is translated: "View Name : Gate" keeps its
    // " : Gate" as stored.
    const QString viewPrefix = kViewLabel + QString(kViewSeparator);
    if (info.startsWith(viewPrefix))
        return translated(kViewLabel) + kViewSeparator + info.mid(viewPrefix.size());
    return info;
}

tagHalden_LogInfo ClientLog::operation(int subType, long deviceId, int channel, const QString& info)
{
    tagHalden_LogInfo record;
    record.logType = LogType::Operation;
    record.subType = subType;
    record.deviceId = deviceId;
    record.channel = channel;
    record.spareId = kNone;
    FixedText::write(record.info, info);
    setTime(record, QDateTime::currentDateTime());
    return record;
}

void ClientLog::write(const tagHalden_LogInfo& record)
{
    CSqlLogManager::Instance()->writeLog(record);
}

void ClientLog::writeWindowOperation(int subType, long deviceId, int channel, const QString& info)
{
    tagHalden_LogInfo record = operation(subType, deviceId, channel, info);
    // Replaces the kNone that operation() put there.
    record.spareId = static_cast<int>(deviceId);
    write(record);
}

QString ClientLog::brief(const QString& info)
{
    constexpr std::size_t kBriefBytes = 64;
    return QString::fromUtf8(FixedText::cut(info, kBriefBytes));
}

QDateTime ClientLog::timeOf(const tagHalden_LogInfo& record)
{
    return {QDate(record.year, record.month, record.day), QTime(record.hour, record.minute, record.second)};
}

void ClientLog::setTime(tagHalden_LogInfo& record, const QDateTime& time)
{
    // Milliseconds are dropped, so timeOf() gives back the whole second.
    time.date().getDate(&record.year, &record.month, &record.day);
    const QTime clock = time.time();
    record.hour = clock.hour();
    record.minute = clock.minute();
    record.second = clock.second();
}
