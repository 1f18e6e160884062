#include "CModelManager.h"

#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CStyleManager.h"
#include "DeviceCatalog.h"
#include "FixedText.h"
#include "QueueOrder.h"
#include "models/AlarmList.h"
#include "models/DeviceTables.h"
#include "models/DeviceTrees.h"
#include "models/RequestBlocks.h"
#include "models/SearchResults.h"
#include "models/StatusPoll.h"

namespace {

QString groupNameOf(const Halden_DeviceInfo& device)
{
    Halden_DeviceGroupInfo group;
    CGlobalLogic::Instance()->getGroupInfo(device.groupId, &group);
    return DeviceCatalog::displayName(group);
}

// The stored device, unless it is a camera, which has no channel items.
std::optional<Halden_DeviceInfo> storedRecorder(long deviceId)
{
    const auto device = DeviceCatalog::device(deviceId);
    return device && device->deviceClass != DeviceClass::IpCamera ? device : std::nullopt;
}

} // namespace

struct CModelManager::Parts {
    DeviceTrees trees;
    DeviceTables tables{CMainIni::cloudName()};
    SearchResults searchResults{CMainIni::cloudName(), CGlobalLogic::Instance()->getVendorCap()};
    AlarmList alarms;
    QStandardItemModel views;
    QStandardItemModel maps;
    QStandardItemModel plans;
    RequestBlocks blocks;
    StatusPoll poll;
};

CModelManager* CModelManager::s_this = nullptr;

CModelManager* CModelManager::Instance()
{
    if (!s_this)
        s_this = new CModelManager;
    return s_this;
}

void CModelManager::Uninstance()
{
    delete s_this;
    s_this = nullptr;
}

CModelManager::CModelManager()
    : m_parts(std::make_unique<Parts>())
{
    m_parts->plans.setHorizontalHeaderLabels({tr("Plan Name"), tr("Plan Description"), tr("Operation")});
    connect(getModel(MT_DEVICE_CHECK_TREE), &QStandardItemModel::itemChanged, this, &CModelManager::onTreeItemChanged);
    connectFacade();
}

CModelManager::~CModelManager() = default;

void CModelManager::connectFacade()
{
    const CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(this, &CModelManager::getChannelName, logic, &CGlobalLogic::onGetChannelName);
    connect(this, &CModelManager::getDecoderStatus, logic, &CGlobalLogic::onGetDecoderStatus);
    connect(logic, &CGlobalLogic::updateChannelNames, this, &CModelManager::onUpdateChannelName);
    connect(logic, &CGlobalLogic::updateDecoderStatus, this, &CModelManager::onUpdateDecoderStatus);
    connect(logic, &CGlobalLogic::outputModeConfigChanged, this, &CModelManager::onOutputModeConfigChanged);
    connect(logic, &CGlobalLogic::groupAdded, this, &CModelManager::onGroupAdded);
    connect(logic, &CGlobalLogic::groupRemoved, this, &CModelManager::onGroupRemoved);
    connect(logic, &CGlobalLogic::deviceAdded, this, &CModelManager::onDeviceAdded);
    connect(logic, &CGlobalLogic::deviceRemoved, this, &CModelManager::onDeviceRemoved);
    connect(logic, &CGlobalLogic::updateDeviceInfo, this, &CModelManager::onUpdateDeviceInfo);
    connect(logic, &CGlobalLogic::deviceConnected, this, &CModelManager::onDeviceConnected);
    connect(logic, &CGlobalLogic::deviceDisconected, this, &CModelManager::onDeviceDisconnected);
    connect(logic, &CGlobalLogic::updateDeviceStatus, this, &CModelManager::onDeviceStatusChanged);
    connect(logic, &CGlobalLogic::realPlayStarted, this, &CModelManager::onRealPlayStarted);
    connect(logic, &CGlobalLogic::realPlayStoped, this, &CModelManager::onRealPlayStoped);
    connect(logic, &CGlobalLogic::viewProjectAdded, this, &CModelManager::onViewProjectAdded);
    connect(logic, &CGlobalLogic::searchedOneDevice, this, &CModelManager::onDeviceSearched);
    connect(logic, &CGlobalLogic::alarmInfo, this, &CModelManager::onAlarmInfo);
}

// Look-ups

QStandardItemModel* CModelManager::getModel(ModelType type) const
{
    switch (type) {
    case MT_LAN_SEARCH:
        return m_parts->searchResults.model();
    case MT_ADDED_DEVICES:
        return m_parts->tables.addedDevices();
    case MT_VIEW_PROJECTS:
        return &m_parts->views;
    case MT_ALARM_LIST:
        return m_parts->alarms.model();
    case MT_EMAP:
        return &m_parts->maps;
    case MT_PLAN_LIST:
        return &m_parts->plans;
    case MT_BATCH_UPGRADE:
        return m_parts->tables.batchUpgrade();
    default:
        return m_parts->trees.model(type);
    }
}

QStandardItem* CModelManager::findGroupItem(ModelType type, long groupId) const
{
    return m_parts->trees.groupItem(type, groupId);
}

QStandardItem* CModelManager::findDeviceItem(ModelType type, long deviceId) const
{
    QStandardItem* item = m_parts->trees.deviceItem(type, deviceId);
    return item ? item : m_parts->tables.deviceItem(type, deviceId);
}

QStandardItem* CModelManager::findChannelItem(ModelType type, long deviceId, int channel, int nodeType) const
{
    QStandardItem* device = m_parts->trees.deviceItem(type, deviceId);
    if (device && !device->hasChildren() && device->data(ROLE_IS_IPC).toInt() == 1)
        return device;
    return nodeType == NODE_CHANNEL ? m_parts->trees.channelItem(type, deviceId, channel) : nullptr;
}

QString CModelManager::GetChannelNameByIDAndChannelNo(long deviceId, int channel) const
{
    const QStandardItem* item = m_parts->trees.channelItem(MT_DEVICE_CHECK_TREE, deviceId, channel);
    return item ? item->text() : DeviceTrees::defaultChannelName(channel);
}

int CModelManager::getDecoderStatusByIDAndChannelNo(long deviceId, int channel) const
{
    const auto device = DeviceCatalog::device(deviceId);
    if (!device)
        return 0;
    if (device->deviceClass == DeviceClass::IpCamera || (channel >= 0 && channel < device->analogChannels))
        return 1;
    const QStandardItem* item = m_parts->trees.channelItem(MT_DEVICE_CHECK_TREE, deviceId, channel);
    return item ? item->data(ROLE_CHANNEL_STATUS).toInt() : 0;
}

// Check boxes: a group or a device passes its state down, and channels pass theirs up to their device, which is
// partly checked while they differ. A partly checked device leaves its channels as they are.

void CModelManager::onTreeItemChanged(QStandardItem* item)
{
    if (item->data(ROLE_NODE_TYPE).toInt() == NODE_CHANNEL)
        onTreeCheckChildChanged(item);
    else if (item->checkState() != Qt::PartiallyChecked)
        treeItem_checkAllChild(item, item->checkState() == Qt::Checked);
}

void CModelManager::onTreeCheckChildChanged(QStandardItem* item)
{
    if (QStandardItem* device = item->parent(); device && device->isCheckable())
        device->setCheckState(checkSibling(item));
}

Qt::CheckState CModelManager::checkSibling(const QStandardItem* item)
{
    const QStandardItem* parent = item->parent();
    for (int row = 0; parent && row < parent->rowCount(); ++row) {
        if (parent->child(row)->checkState() != item->checkState())
            return Qt::PartiallyChecked;
    }
    return item->checkState();
}

void CModelManager::treeItem_checkAllChild(QStandardItem* item, bool checked)
{
    for (int row = 0; row < item->rowCount(); ++row)
        treeItem_checkAllChild(item->child(row), checked);
    if (item->isCheckable())
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Groups and devices

void CModelManager::onGroupAdded(const Halden_DeviceGroupInfo& group)
{
    m_parts->trees.addGroup(group.groupId, DeviceCatalog::displayName(group));
}

void CModelManager::onGroupRemoved(long groupId)
{
    m_parts->trees.removeGroup(groupId);
}

void CModelManager::onDeviceAdded(const Halden_DeviceInfo& device)
{
    const auto current = DeviceCatalog::device(device.deviceId);
    if (!current)
        return;

    m_parts->trees.addDevice(device);
    m_parts->tables.addDevice(device, groupNameOf(device));
    CGlobalData::Instance()->AddDevice({device.deviceType, device.deviceId, false});

    // Its login may have been reported while there was no item to mark.
    if (current->loginHandle > 0) {
        onDeviceStatusChanged(device.deviceId, 1);
        onDeviceConnected(device.deviceId);
    }
}

void CModelManager::onDeviceRemoved(const Halden_DeviceInfo& device)
{
    m_parts->trees.removeDevice(device.deviceId);
    m_parts->tables.removeDevice(device.deviceId);
    emit removeDevice(device.deviceId);
    CGlobalData::Instance()->RemoveDevice(device.deviceId);
}

void CModelManager::onUpdateDeviceInfo(const Halden_DeviceInfo& device)
{
    m_parts->trees.updateDevice(device);
    m_parts->tables.updateDevice(device, groupNameOf(device));
}

void CModelManager::onViewProjectAdded(int viewId, const QString& name)
{
    auto* item = new QStandardItem(CStyleManager::icon("/icons/View.png"), name);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setEditable(false);
    item->setToolTip(name);
    item->setData(viewId, ROLE_VIEW_ID);
    m_parts->views.appendRow(item);
}

// Connections and channels

void CModelManager::onDeviceConnected(long deviceId)
{
    const auto device = DeviceCatalog::device(deviceId);
    if (!device)
        return;
    m_parts->trees.setConnected(*device);
    requestChannelNames(deviceId);
    getDecoderStatusByDevice(deviceId);
}

void CModelManager::onDeviceDisconnected(long deviceId)
{
    m_parts->trees.setDisconnected(deviceId);
}

void CModelManager::onDeviceStatusChanged(long deviceId, int status)
{
    if (status < 0)
        m_parts->tables.setStatus(deviceId, CGlobalLogic::parseError(status));
    else
        m_parts->tables.setStatus(deviceId, status > 0 ? tr("Connected") : tr("Offline"));
}

void CModelManager::onOutputModeConfigChanged(long deviceId, int)
{
    requestChannelNames(deviceId);
}

void CModelManager::requestChannelNames(long deviceId)
{
    emit getChannelName(deviceId, m_parts->blocks.lend(kChannelNameBlockSize));
}

int CModelManager::getDecoderStatusByDevice(long deviceId)
{
    emit getDecoderStatus(deviceId, m_parts->blocks.lend(kDecoderStatusBlockSize));
    return 1;
}

void CModelManager::onUpdateChannelName(long deviceId, char* names, int result)
{
    const auto released = m_parts->blocks.takeBack(names);
    if (const auto device = storedRecorder(deviceId); device && result > 0)
        m_parts->trees.setChannelNames(deviceId, RequestBlocks::readNames(names, device->channelCount()));
}

void CModelManager::onUpdateDecoderStatus(long deviceId, char* states, int result)
{
    const auto released = m_parts->blocks.takeBack(states);
    if (const auto device = storedRecorder(deviceId); device && result > 0) {
        m_parts->trees.setChannelSources(deviceId, device->analogChannels,
                                         RequestBlocks::readHasSource(states, device->digitalChannels));
    }
}

void CModelManager::onRealPlayStarted(long deviceId, int channel, int stream)
{
    m_parts->trees.setPlayedStream(deviceId, channel, stream);
}

void CModelManager::onRealPlayStoped(long deviceId, int channel)
{
    m_parts->trees.setPlayedStream(deviceId, channel, PLAY_STREAM_NONE);
}

void CModelManager::StartJudgeDeviceStatusThread()
{
    m_parts->poll.start([this](const Halden_DeviceInfo& device) {
        QMetaObject::invokeMethod(this, QueueOrder::posted([this, device] { refreshChannels(device); }),
                                  Qt::QueuedConnection);
    });
}

void CModelManager::StopJudgeDeviceStatusThread()
{
    m_parts->poll.stop();
}

void CModelManager::refreshChannels(const Halden_DeviceInfo& device)
{
    if (device.digitalChannels > 0)
        getDecoderStatusByDevice(device.deviceId);
    if (device.deviceClass != DeviceClass::IpCamera)
        requestChannelNames(device.deviceId);
}

// Search results

void CModelManager::onStartSearchDevice()
{
    m_parts->searchResults.clear();
}

void CModelManager::onDeviceSearched(const Halden_LanDeviceInfo& found, int searchType)
{
    if (!m_parts->tables.holds(FixedText::read(found.ipAddress), FixedText::read(found.serialNo)))
        m_parts->searchResults.add(found, searchType);
}

// Alarms

void CModelManager::onAlarmInfo(const Halden_LogInfo& alarm)
{
    ClearAlarmList();
    const auto device = DeviceCatalog::device(alarm.deviceId);
    m_parts->alarms.add(alarm, device ? FixedText::read(device->deviceName) : QString());
    announceAlarmCounts();
}

void CModelManager::onProcessSatusChanged(int row, bool processed)
{
    m_parts->alarms.setProcessed(row, processed);
    announceAlarmCounts();
}

void CModelManager::onClearList()
{
    m_parts->alarms.clear();
    announceAlarmCounts();
}

void CModelManager::ClearAlarmList()
{
    if (m_parts->alarms.count() >= CMainIni::_nAlarmInfoNum)
        onClearList();
}

void CModelManager::announceAlarmCounts()
{
    emit updateUnprocessedAlarmNum(m_parts->alarms.count(), m_parts->alarms.unprocessedCount());
}
