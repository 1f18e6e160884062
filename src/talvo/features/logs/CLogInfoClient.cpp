#include "CLogInfoClient.h"

#include "CGlobalLogic.h"
#include "CSqlLogManager.h"
#include "ClientLog.h"
#include "FancyMessageBox.h"
#include "FixedText.h"

namespace {

struct Operation {
    int code;
    const char* text;
};

constexpr Operation kOperations[] = {
    {LogOperation::Login, QT_TRANSLATE_NOOP("CLogInfoClient", "Login")},
    {LogOperation::Logout, QT_TRANSLATE_NOOP("CLogInfoClient", "Logout")},
    {LogOperation::StartPreview, QT_TRANSLATE_NOOP("CLogInfoClient", "Start Preview")},
    {LogOperation::StopPreview, QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Preview")},
    {LogOperation::StartRecord, QT_TRANSLATE_NOOP("CLogInfoClient", "Start Record")},
    {LogOperation::StopRecord, QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Record")},
    {LogOperation::StartPlayback, QT_TRANSLATE_NOOP("CLogInfoClient", "Start Playback")},
    {LogOperation::StopPlayback, QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Playback")},
    {LogOperation::DownloadRecord, QT_TRANSLATE_NOOP("CLogInfoClient", "Download Record")},
    {LogOperation::OpenSound, QT_TRANSLATE_NOOP("CLogInfoClient", "Open Sound")},
    {LogOperation::CloseSound, QT_TRANSLATE_NOOP("CLogInfoClient", "Close Sound")},
    {LogOperation::StartTalk, QT_TRANSLATE_NOOP("CLogInfoClient", "Start Talk")},
    {LogOperation::StopTalk, QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Talk")},
    {LogOperation::PtzControl, QT_TRANSLATE_NOOP("CLogInfoClient", "PTZ Control")},
    {LogOperation::ChangeVideoColor, QT_TRANSLATE_NOOP("CLogInfoClient", "Change Video Color")},
    {LogOperation::SaveView, QT_TRANSLATE_NOOP("CLogInfoClient", "Save View")},
    {LogOperation::RemoveView, QT_TRANSLATE_NOOP("CLogInfoClient", "Remove View")},
    {LogOperation::CallView, QT_TRANSLATE_NOOP("CLogInfoClient", "Call View")},
    {LogOperation::SaveTourNode, QT_TRANSLATE_NOOP("CLogInfoClient", "Save Tour Node")},
    {LogOperation::RemoveTourNode, QT_TRANSLATE_NOOP("CLogInfoClient", "Remove Tour Node")},
    {LogOperation::CallTour, QT_TRANSLATE_NOOP("CLogInfoClient", "Call Tour")},
};

// Nothing writes the operations after this one, so the filter does not offer them.
constexpr int kLastOffered = LogOperation::CallView;

QString operationText(int code)
{
    for (const Operation& operation : kOperations) {
        if (operation.code == code)
            return CLogInfoClient::tr(operation.text);
    }
    return {};
}

QString deviceText(long deviceId)
{
    if (deviceId <= 0)
        return {};
    Halden_DeviceInfo device;
    const int result = CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device);
    return result > 0 ? FixedText::read(device.deviceName) : CGlobalLogic::parseError(result);
}

} // namespace

CLogInfoClient::CLogInfoClient(QWidget* parent)
    : LogTab(parent)
    , m_type(form::comboBox("comboBoxType", {tr("Operation Log")}))
    , m_subType(form::comboBox("comboBoxSubType"))
{
    m_subType->addItem(tr("All"), 0);
    for (const Operation& operation : kOperations) {
        if (operation.code <= kLastOffered)
            m_subType->addItem(tr(operation.text), operation.code);
    }
    m_subType->setFixedWidth(kFieldWidth);
    setUp(tr("BeginTime:"), tr("EndTime:"), {tr("Type:"), m_type, {}, m_subType},
          {{tr("User Name"), 3}, {tr("Type"), 4}, {tr("Device"), 4}, {tr("Channel"), 2}, {tr("Remark"), 6}});

    const CSqlLogManager* log = CSqlLogManager::Instance();
    connect(log, &CSqlLogManager::queryLogInfoResult, this, &CLogInfoClient::onQueryLogInfoResult);
    connect(log, &CSqlLogManager::getQueryLogInfoNumResult, this, &CLogInfoClient::ongetQueryLogInfoNumResult);
}

void CLogInfoClient::query(int direction)
{
    CSqlLogManager::Instance()->queryLogInfo(kLogPageSize, begin(), end(), m_type->currentIndex(),
                                             m_subType->currentData().toInt(), ClientLog::kNone, direction);
}

void CLogInfoClient::onQueryLogInfoResult(const Halden_LogInfo& record)
{
    appendRow(record,
              {CGlobalLogic::Instance()->currentUserName(), operationText(record.subType), deviceText(record.deviceId),
               record.channel >= 0 ? QString::number(record.channel + 1) : QString(),
               ClientLog::shown(FixedText::read(record.info))});
}

void CLogInfoClient::ongetQueryLogInfoNumResult(int page, int count)
{
    if (count == 0)
        FancyMessageBox::showMessage(tr("No logs"));
    enablePaging(page > 0, CSqlLogManager::Instance()->hasNextPage());
}
