#include "CDeviceTree.h"

#include "CDeviceTreeView.h"
#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CModelManager.h"
#include "DeviceCatalog.h"
#include "TreeNode.h"

#include <QMenu>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

class CDeviceTreeDelegate : public QStyledItemDelegate {
public:
    CDeviceTreeDelegate(QTreeView* view, QObject* parent)
        : QStyledItemDelegate(parent)
    {
        QFont font = view->font();
        font.setPointSize(10);
        view->setFont(font);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 20};
    }
};

QAction* addEntry(QMenu& menu, const QString& text, TreeOperation operation)
{
    QAction* action = menu.addAction(text);
    action->setData(int{operation});
    return action;
}

// A device that is reached through the cloud gets the stream that needs less bandwidth.
TreeOperation preferredPlayOperation(long deviceId)
{
    const auto device = DeviceCatalog::device(deviceId);
    const bool remote = device && (device->loginType == LoginType::CloudSerial || device->loginType == LoginType::Uuid);
    return remote ? TREE_OP_REAL_PLAY_EXTRA : TREE_OP_REAL_PLAY_MAIN;
}

enum class Maintenance { None, RebootAndTime, All };

// A standard camera restarts and takes the time, but has no configuration pages.
Maintenance cameraMaintenance(long deviceId)
{
    const DEVICE_INFO* device = CGlobalData::Instance()->GetDevice(deviceId);
    if (!device)
        return Maintenance::None;
    if (DeviceCatalog::isNativeVendor(device->deviceType) || device->deviceType == DeviceCatalog::kVendorDh)
        return Maintenance::All;
    return device->deviceType == VendorKind::Onvif ? Maintenance::RebootAndTime : Maintenance::None;
}

} // namespace

CDeviceTree::CDeviceTree(QWidget* parent, DeviceTreeType type)
    : QFrame(parent)
    , m_type(type)
    , m_view(new CDeviceTreeView(this, type))
{
    setObjectName("DeviceTreeFrame");
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 5, 1, 3);
    layout->setSpacing(0);
    layout->addWidget(m_view);

    m_view->setIndentation(15);
    m_view->setItemDelegate(new CDeviceTreeDelegate(m_view, this));
    m_view->setUniformRowHeights(true);
    m_view->setModel(CModelManager::Instance()->getModel(showsCheckBoxes() ? MT_DEVICE_CHECK_TREE : MT_DEVICE_TREE));
    m_view->setAllColumnsShowFocus(true);
    m_view->setAutoExpandDelay(800);
    m_view->setAnimated(true);
    m_view->setHeaderHidden(true);
    m_view->expandAll();

    connect(m_view, &CDeviceTreeView::doubleClicked, this, &CDeviceTree::onDoubleClicked);
    connect(m_view, &CDeviceTreeView::leftClicked, this, &CDeviceTree::onLeftClicked);
    connect(m_view, &CDeviceTreeView::rightClicked, this, &CDeviceTree::onRightClicked);
    connect(m_view, &CDeviceTreeView::checkChanged, this, &CDeviceTree::onCheckChanged);
    connect(m_view, &CDeviceTreeView::dragStart, this, &CDeviceTree::dragStart);
    connect(m_view->model(), &QAbstractItemModel::rowsInserted, this, &CDeviceTree::onRowsInsert);
    connect(this, &CDeviceTree::config, CGlobalLogic::Instance(), &CGlobalLogic::config);
}

bool CDeviceTree::showsCheckBoxes() const
{
    return m_type == DTT_PLAYBACK_DEVICE || m_type == DTT_PLAYBACK_LOCAL || m_type == DTT_ALARM_PLAN;
}

void CDeviceTree::selectItem(QStandardItem* item)
{
    if (item && item->model() == m_view->model())
        m_view->setCurrentIndex(item->index());
}

void CDeviceTree::selectDevice(long id)
{
    m_view->selectDevice(id);
}

void CDeviceTree::onRowsInsert(const QModelIndex& parent, int, int)
{
    // The view ignores double clicks while it animates, and rows arrive whenever a device connects.
    m_view->setAnimated(false);
    m_view->expand(parent);
    m_view->setAnimated(true);
}

void CDeviceTree::onLeftClicked(const QModelIndex& index)
{
    m_current = index;
    const TreeNode node(index);
    if (!showsCheckBoxes() && m_type != DTT_CRONVID)
        emit channelClicked(node.selectedDevice(), node.channel());
}

void CDeviceTree::onDoubleClicked(const QModelIndex& index)
{
    m_current = index;
    const TreeNode node(index);
    // A tour may be given a camera that is offline just now.
    const bool usable =
        node.isChannel() ? node.hasSource() : node.isCamera() && (node.isConnectedDevice() || m_type == DTT_TOUR);
    if (!usable)
        return;

    const auto request = [&](TreeOperation operation) {
        onDeviceOperation(operation, node.id(), node.channel(), TRIGGERED_BY_DOUBLE_CLICK);
    };
    if (m_type == DTT_CRONVID)
        request(TREE_OP_ADD_TO_CRONVID);
    else if (m_type == DTT_LIVE && node.isPlaying())
        request(TREE_OP_STOP_REAL_PLAY);
    else if (m_type == DTT_LIVE || m_type == DTT_TOUR)
        request(preferredPlayOperation(node.id()));
}

void CDeviceTree::onCheckChanged(const QModelIndex& index)
{
    m_current = index;
    if (m_type != DTT_ALARM_PLAN)
        return;
    emit clearSourcetable();
    emit changedCheck(index);
}

void CDeviceTree::onRightClicked(const QModelIndex& index)
{
    m_current = index;
    if (m_type != DTT_LIVE && m_type != DTT_TOUR)
        return;

    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::triggered, this, &CDeviceTree::onCommand);
    fillMenu(*menu, TreeNode(index));
    if (menu->isEmpty())
        delete menu;
    else
        menu->popup(QCursor::pos());
}

void CDeviceTree::fillMenu(QMenu& menu, const TreeNode& node) const
{
    const bool isStream = node.isChannel() || (node.isCamera() && node.isConnectedDevice());
    if (isStream && node.hasSource())
        addStreamEntries(menu, node);
    if (m_type != DTT_LIVE)
        return;

    if (node.isGroup()) {
        if (node.id() != kDefaultGroupId)
            addEntry(menu, tr("Remove"), TREE_OP_REMOVE_GROUP);
        addEntry(menu, tr("Sync all device System Time"), TREE_OP_SYNC_GROUP_TIME);
    } else if (node.isConnectedDevice() && !node.isCamera()) {
        addEntry(menu, tr("OpenAll By Main Stream"), TREE_OP_PLAY_DEVICE_MAIN);
        addEntry(menu, tr("OpenAll By Sub Stream"), TREE_OP_PLAY_DEVICE_SUB);
        addEntry(menu, tr("CloseAll Channels"), TREE_OP_STOP_DEVICE);
        addMaintenanceEntries(menu, true);
    } else if (const Maintenance offered = node.isConnectedDevice() ? cameraMaintenance(node.id()) : Maintenance::None;
               offered != Maintenance::None) {
        addMaintenanceEntries(menu, offered == Maintenance::All);
    }
}

void CDeviceTree::addStreamEntries(QMenu& menu, const TreeNode& node) const
{
    const int played = m_type == DTT_LIVE ? node.playedStream() : PLAY_STREAM_NONE;
    const auto addStream = [&](const QString& text, TreeOperation operation, PlayStream stream) {
        QAction* action = addEntry(menu, text, operation);
        action->setCheckable(true);
        action->setChecked(played == stream);
    };
    addStream(tr("Main Stream"), TREE_OP_REAL_PLAY_MAIN, PLAY_STREAM_MAIN);
    addStream(tr("Extra Stream"), TREE_OP_REAL_PLAY_EXTRA, PLAY_STREAM_SUB);
    if (played != PLAY_STREAM_NONE)
        addEntry(menu, tr("Close"), TREE_OP_STOP_REAL_PLAY);
}

void CDeviceTree::addMaintenanceEntries(QMenu& menu, bool withConfig)
{
    addEntry(menu, tr("Reboot Device"), TREE_OP_REBOOT);
    addEntry(menu, tr("Sync The System Time"), TREE_OP_SYNC_TIME);
    if (withConfig)
        addEntry(menu, tr("Config"), TREE_OP_CONFIG);
}

void CDeviceTree::onCommand(QAction* action)
{
    if (!m_current.isValid())
        return;
    const TreeNode node(m_current);
    onDeviceOperation(action->data().toInt(), node.id(), std::max(node.channel(), 0), TRIGGERED_BY_MENU);
}

void CDeviceTree::onDeviceOperation(int nType, long id, int channel, Triggered_Source emSource)
{
    switch (nType) {
    case TREE_OP_REAL_PLAY_MAIN:
        return emit realPlay(id, channel, PLAY_STREAM_MAIN, emSource);
    case TREE_OP_REAL_PLAY_EXTRA:
        return emit realPlay(id, channel, PLAY_STREAM_SUB, emSource);
    case TREE_OP_STOP_REAL_PLAY:
        return emit stopRealPlay(id, channel);
    case TREE_OP_PLAY_DEVICE_MAIN:
        return emit playDevice(id, PLAY_STREAM_MAIN);
    case TREE_OP_PLAY_DEVICE_SUB:
        return emit playDevice(id, PLAY_STREAM_SUB);
    case TREE_OP_STOP_DEVICE:
        return emit stopDevice(id);
    case TREE_OP_REBOOT:
        return emit rebootDevice(id);
    case TREE_OP_SYNC_TIME:
        return emit synDeviceTime(id);
    case TREE_OP_REMOVE_GROUP:
        return emit removeGroup(id);
    case TREE_OP_TALK:
        return emit talk(id);
    case TREE_OP_CONFIG:
        return emit config(id);
    case TREE_OP_SYNC_GROUP_TIME:
        return emit syncDeviceTimeByGroup(id);
    case TREE_OP_ADD_TO_CRONVID:
        return requestCronvidChannel(id, channel);
    default:
        return;
    }
}

void CDeviceTree::requestCronvidChannel(long id, int channel)
{
    const QStandardItem* device = CModelManager::Instance()->findDeviceItem(MT_DEVICE_TREE, id);
    if (!device)
        return;
    const QStandardItem* item = device->child(channel);
    emit addDeviceToCronvid(id, channel, item ? item->text() : QString());
}
