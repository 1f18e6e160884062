#include "AlarmList.h"

#include "CModelManager.h"
#include "TableCells.h"

#include <records/client/LogRecord.h>

#include <array>
#include <optional>

namespace {

// By AlarmKind.
constexpr std::array kKindTexts = {
    QT_TRANSLATE_NOOP("CModelManager", "Video Loss"),    QT_TRANSLATE_NOOP("CModelManager", "Exteranl"),
    QT_TRANSLATE_NOOP("CModelManager", "Motion Detect"), QT_TRANSLATE_NOOP("CModelManager", "VideoAnalyse"),
    QT_TRANSLATE_NOOP("CModelManager", "Video Blind"),   QT_TRANSLATE_NOOP("CModelManager", "Disk  Full"),
    QT_TRANSLATE_NOOP("CModelManager", "Disk Error"),
};

QString typeText(const tagHalden_LogInfo& alarm)
{
    const auto kind = static_cast<std::size_t>(alarm.subType);
    const QString kindText = kind < kKindTexts.size() ? CModelManager::tr(kKindTexts[kind]) : QString();
    return kindText + ' ' + (alarm.status == 0 ? CModelManager::tr("Happen ") : CModelManager::tr("Stop"));
}

QString timeText(const tagHalden_LogInfo& alarm)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", alarm.year, alarm.month, alarm.day, alarm.hour,
                             alarm.minute, alarm.second);
}

// What a status cell shows; made once for all the rows that take it.
class StatusLook {
public:
    explicit StatusLook(bool processed)
        : m_processed(processed)
        , m_text(processed ? CModelManager::tr("Processed") : CModelManager::tr("Unprocess"))
        , m_foreground(processed ? Qt::black : Qt::white)
        , m_background(processed ? QColor(219, 221, 225) : QColor(Qt::red))
    {
    }

    // The look for new cells, with the data of the last one when its text is still the same: a full list holds tens of
    // thousands of status cells, and equal looks then share one text and one pair of brushes.
    static const StatusLook& current(bool processed)
    {
        static std::array<std::optional<StatusLook>, 2> looks;
        std::optional<StatusLook>& kept = looks.at(processed);
        if (StatusLook now(processed); !kept || !kept->sameAs(now))
            kept.emplace(std::move(now));
        return *kept;
    }

    void applyTo(QStandardItem& cell) const
    {
        cell.setText(m_text);
        cell.setData(m_processed, ROLE_ALARM_PROCESSED);
        cell.setForeground(m_foreground);
        cell.setBackground(m_background);
    }

private:
    bool sameAs(const StatusLook& other) const
    {
        return m_text == other.m_text && m_foreground == other.m_foreground && m_background == other.m_background;
    }

    bool m_processed;
    QString m_text;
    QBrush m_foreground;
    QBrush m_background;
};

} // namespace

AlarmList::AlarmList()
{
    m_model.setHorizontalHeaderLabels({CModelManager::tr("No."), CModelManager::tr("Processing Status"),
                                       CModelManager::tr("Alarm Type"), CModelManager::tr("Time"),
                                       CModelManager::tr("Device"), CModelManager::tr("Channel")});
}

void AlarmList::add(const tagHalden_LogInfo& alarm, const QString& deviceName)
{
    using TableCells::text;
    QStandardItem* status = text();
    StatusLook::current(false).applyTo(*status);
    ++m_unprocessed;
    m_model.appendRow({text(QString::number(count() + 1)), status, text(typeText(alarm)), text(timeText(alarm)),
                       text(deviceName), text(alarm.channel >= 0 ? QString::number(alarm.channel + 1) : QString())});
}

void AlarmList::setProcessed(int row, bool processed)
{
    const QModelIndex first = m_model.index(row == kAllRows ? 0 : row, AlarmColumn::Status);
    const QModelIndex last = m_model.index(row == kAllRows ? count() - 1 : row, AlarmColumn::Status);
    if (!first.isValid())
        return;

    const StatusLook& look = StatusLook::current(processed);
    QSignalBlocker quiet(m_model);
    for (int next = first.row(); next <= last.row(); ++next) {
        QStandardItem* cell = m_model.item(next, AlarmColumn::Status);
        if (cell->data(ROLE_ALARM_PROCESSED).toBool() == processed)
            continue;
        look.applyTo(*cell);
        m_unprocessed += processed ? -1 : 1;
    }
    quiet.unblock();
    emit m_model.dataChanged(first, last);
}

void AlarmList::clear()
{
    m_unprocessed = 0;
    m_model.setRowCount(0);
}
