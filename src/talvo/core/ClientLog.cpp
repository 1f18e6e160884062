#include "ClientLog.h"

#include "CSqlLogManager.h"
#include "FixedText.h"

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
    time.date().getDate(&record.year, &record.month, &record.day);
    const QTime clock = time.time();
    record.hour = clock.hour();
    record.minute = clock.minute();
    record.second = clock.second();
}
