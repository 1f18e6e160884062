#include "RecordListModel.h"

#include "CModelManager.h"
#include "FixedText.h"
#include "RecordLook.h"
#include "WindowKey.h"

#include <QDateTime>

namespace {

constexpr int kTimeDownloadPictures = 16;

constexpr const char* kHeaders[RecordListModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("RecordListModel", "Device Name"), QT_TRANSLATE_NOOP("RecordListModel", "Channel Name"),
    QT_TRANSLATE_NOOP("RecordListModel", "Record Type"), QT_TRANSLATE_NOOP("RecordListModel", "Begin Time"),
    QT_TRANSLATE_NOOP("RecordListModel", "End Time"),    QT_TRANSLATE_NOOP("RecordListModel", "Record Length"),
    QT_TRANSLATE_NOOP("RecordListModel", "Operation")};

bool isRunning(int progress)
{
    return progress != RecordListModel::kNotStarted && progress < RecordListModel::kComplete;
}

QString GetTimeDownloadBtnIcon(int progress)
{
    if (isRunning(progress))
        return QStringLiteral("/icons/TimeDownload%1.png")
            .arg(1 + progress * kTimeDownloadPictures / RecordListModel::kComplete);
    return progress == RecordListModel::kNotStarted ? "/icons/TimeDownload.png" : "/icons/flag.png";
}

QString timeText(std::time_t time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString("yyyy-MM-dd,hh:mm:ss");
}

} // namespace

void RecordListModel::append(const Halden_RecordInfo& record)
{
    const long key = WindowKey::pack(record.deviceId, record.channel);
    if (!m_names.contains(key))
        m_names.insert(key,
                       {RecordLook::deviceName(record.deviceId),
                        CModelManager::Instance()->GetChannelNameByIDAndChannelNo(record.deviceId, record.channel)});
    beginInsertRows({}, rowCount(), rowCount());
    m_rows.push_back({record});
    endInsertRows();
}

void RecordListModel::clear()
{
    beginResetModel();
    m_rows = std::vector<Row>(); // gives the memory back
    m_names.clear();
    endResetModel();
}

int RecordListModel::findRow(long deviceId, int channel, const QString& fileName) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& row) {
        return row.record.fromDevice && row.record.deviceId == deviceId && row.record.channel == channel
               && FixedText::read(row.record.fileName) == fileName;
    });
    return found != m_rows.end() ? static_cast<int>(found - m_rows.begin()) : -1;
}

void RecordListModel::setProgress(int row, DownloadKind kind, int progress)
{
    m_rows[row].progress[kind] = progress;
    emit dataChanged(index(row, Length), index(row, Operation));
}

QVector<RowButton> RecordListModel::buttons(int row) const
{
    const auto& [record, progress] = m_rows[row];
    const RowButton goToFile{RowButton::GoToFile, "/icons/flag.png", tr("Go to File")};
    const RowButton cancel{RowButton::Cancel, "/icons/delete.png", tr("Cancel Download")};
    if (!record.fromDevice)
        return record.recordType == RecordType::Motion ? QVector<RowButton>() : QVector<RowButton>{goToFile};

    QVector<RowButton> buttons;
    if (progress[ByFile] == kNotStarted)
        buttons << RowButton{RowButton::Download, "/icons/download.png", tr("Download")};
    else
        buttons << (isRunning(progress[ByFile]) ? cancel : goToFile);
    if (record.fileSize != 0)
        buttons << RowButton{RowButton::TimeDownload, GetTimeDownloadBtnIcon(progress[ByTime]), tr("Time Download")};
    if (isRunning(progress[ByTime]))
        buttons << cancel;
    return buttons;
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RecordListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(record(index.row()), index.column());
    case Qt::TextAlignmentRole:
        return Qt::AlignCenter;
    case ROLE_PROGRESS:
        return std::max(progress(index.row(), ByFile), 0);
    default:
        return {};
    }
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return tr(kHeaders[section]);
    return {};
}

QString RecordListModel::text(const Halden_RecordInfo& record, int column) const
{
    switch (column) {
    case DeviceName:
        return m_names[WindowKey::pack(record.deviceId, record.channel)].device;
    case ChannelName:
        return m_names[WindowKey::pack(record.deviceId, record.channel)].channel;
    case Type:
        return RecordLook::typeName(record.recordType);
    case Begin:
        return timeText(record.startTime);
    case End:
        return timeText(record.endTime);
    case Length:
        return RecordLook::extentText(record.endTime - record.startTime, record.fileSize);
    default:
        return {};
    }
}
