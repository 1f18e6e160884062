#include "RecordDownloads.h"

#include "CGlobalLogic.h"
#include "FancyMessageBox.h"
#include "FixedText.h"

namespace {

// The states with which a download ends. One that is over has succeeded if its progress was complete.
constexpr int kChannelBusy = -1;
constexpr int kOver = -2;

} // namespace

RecordDownloads::RecordDownloads(RecordListModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
    const CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateDownloadFilesPos, this, &RecordDownloads::onUpdateDownloadFilesPos);
    connect(logic, &CGlobalLogic::updateDownloadFileState, this, &RecordDownloads::onUpdateDownloadFileState);
    connect(logic, &CGlobalLogic::downloadByTimePosChanged, this, &RecordDownloads::onDownloadByTimePosChanged);
    connect(logic, &CGlobalLogic::downloadByTimeState, this, &RecordDownloads::onDownloadByTimeState);
}

void RecordDownloads::downloadFile(int row)
{
    onStarted(row, Kind::ByFile, CGlobalLogic::Instance()->startDownloadRecordFile(&m_model.record(row)));
}

void RecordDownloads::downloadStretch(int row, std::time_t begin, std::time_t end)
{
    const Halden_RecordInfo& record = m_model.record(row);
    tarHalden_TimeRecordInfo request{record.deviceId, record.channel, record.recordType, begin, end};
    FixedText::write(request.fileName, FixedText::read(record.fileName));
    onStarted(row, Kind::ByTime, CGlobalLogic::Instance()->downloadRecordByTime(&request));
}

void RecordDownloads::cancel()
{
    if (m_running)
        CGlobalLogic::Instance()->stopDownloadRecordFile(m_handle);
}

bool RecordDownloads::isRunningInList() const
{
    return m_running && rowOf(*m_running) >= 0;
}

void RecordDownloads::onUpdateDownloadFilesPos(long deviceId, int channel, int, const QByteArray& fileName,
                                               const QByteArray&, long thousandths)
{
    onProgress({Kind::ByFile, deviceId, channel, QString::fromUtf8(fileName)}, thousandths);
}

void RecordDownloads::onUpdateDownloadFileState(long deviceId, int channel, const QByteArray& fileName, int state)
{
    onState({Kind::ByFile, deviceId, channel, QString::fromUtf8(fileName)}, state);
}

void RecordDownloads::onDownloadByTimePosChanged(long deviceId, int channel, int, const QString&,
                                                 const QString& fileName, long thousandths)
{
    onProgress({Kind::ByTime, deviceId, channel, fileName}, thousandths);
}

void RecordDownloads::onDownloadByTimeState(long deviceId, int channel, const QString& fileName, int state)
{
    onState({Kind::ByTime, deviceId, channel, fileName}, state);
}

int RecordDownloads::rowOf(const Subject& subject) const
{
    return m_model.findRow(subject.deviceId, subject.channel, subject.fileName);
}

void RecordDownloads::onStarted(int row, Kind kind, int handle)
{
    if (handle <= 0)
        return m_model.setProgress(row, kind, RecordListModel::kNotStarted);
    const Halden_RecordInfo& record = m_model.record(row);
    m_running = {kind, record.deviceId, record.channel, FixedText::read(record.fileName)};
    m_handle = handle;
    onProgress(*m_running, 0);
}

void RecordDownloads::onProgress(const Subject& subject, long thousandths)
{
    if (const int row = m_running == subject ? rowOf(subject) : -1; row >= 0)
        m_model.setProgress(row, subject.kind,
                            static_cast<int>(std::clamp<long>(thousandths, 0, RecordListModel::kComplete)));
}

void RecordDownloads::onState(const Subject& subject, int state)
{
    if (state != kChannelBusy && state != kOver)
        return;
    if (m_running == subject)
        m_running.reset();
    const int row = rowOf(subject);
    if (row < 0)
        return;
    if (m_model.progress(row, subject.kind) < RecordListModel::kComplete)
        m_model.setProgress(row, subject.kind, RecordListModel::kNotStarted);
    if (state == kChannelBusy)
        FancyMessageBox::showMessage(tr("The current channel is being downloaded, please waiting!"));
}
