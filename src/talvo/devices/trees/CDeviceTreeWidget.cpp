#include "CDeviceTreeWidget.h"

#include "CDeviceTree.h"
#include "CGlobalLogic.h"
#include "CModelManager.h"
#include "CMyListView.h"
#include "FancyMessageBox.h"

#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kRemoveViewCommand = 0;

enum class GroupCheck { Ignored, TakesEverything };

void appendChannelsOf(const QStandardItem& device, bool all, QList<SELECT_CHANNEL>& channels)
{
    const long id = device.data(ROLE_ID).toInt();
    const auto isTaken = [all](const QStandardItem& item) { return all || item.checkState() == Qt::Checked; };
    if (device.data(ROLE_IS_IPC).toInt() == 1) {
        if (isTaken(device))
            channels.append({id, 0});
        return;
    }
    for (int channel = 0; channel < device.rowCount(); ++channel) {
        if (isTaken(*device.child(channel)))
            channels.append({id, channel});
    }
}

QList<SELECT_CHANNEL> checkedChannels(GroupCheck groupCheck)
{
    QList<SELECT_CHANNEL> channels;
    const QStandardItemModel* model = CModelManager::Instance()->getModel(MT_DEVICE_CHECK_TREE);
    for (int groupRow = 0; groupRow < model->rowCount(); ++groupRow) {
        const QStandardItem* group = model->item(groupRow);
        const bool all = groupCheck == GroupCheck::TakesEverything && group->checkState() == Qt::Checked;
        for (int row = 0; row < group->rowCount(); ++row)
            appendChannelsOf(*group->child(row), all, channels);
    }
    return channels;
}

} // namespace

CDeviceTreeWidget::CDeviceTreeWidget(QWidget* parent, DeviceTreeType type)
    : QFrame(parent)
    , m_tree(new CDeviceTree(this, type))
    , m_viewList(new CMyListView(this))
{
    setObjectName("DeviceTreeWidget");
    m_tree->setObjectName("DeviceProjectTable");
    m_tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_viewList->setObjectName("ViewProjectTable");
    m_viewList->setModel(CModelManager::Instance()->getModel(MT_VIEW_PROJECTS));
    m_viewList->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const bool offersViews = type == DTT_LIVE || type == DTT_TOUR || type == DTT_ALARM_PLAN;
    if (offersViews)
        layout->addWidget(newTitleButton("DeviceTreeTitleButtonDevice", tr("Devices"), m_tree, m_viewList));
    layout->addWidget(m_tree);
    if (offersViews)
        layout->addWidget(newTitleButton("DeviceTreeTitleButtonView", tr("View"), m_viewList, m_tree));
    layout->addWidget(m_viewList);

    relayTreeSignals();
    connect(m_tree, &CDeviceTree::changedCheck, this, &CDeviceTreeWidget::onChangedCheck);
    connect(m_viewList, &CMyListView::doubleClicked, this, &CDeviceTreeWidget::onViewRowDoubleClicked);
    connect(m_viewList, &CMyListView::clicked, this, &CDeviceTreeWidget::onViewRowClicked);
    connect(m_viewList, &CMyListView::rightClicked, this, &CDeviceTreeWidget::onViewRightClicked);
}

QWidget* CDeviceTreeWidget::newTitleButton(const QString& name, const QString& text, QWidget* shown, QWidget* hidden)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(25);
    connect(button, &QToolButton::clicked, hidden, &QWidget::hide);
    connect(button, &QToolButton::clicked, shown, &QWidget::show);
    return button;
}

void CDeviceTreeWidget::relayTreeSignals()
{
    connect(m_tree, &CDeviceTree::realPlay, this, &CDeviceTreeWidget::realPlay);
    connect(m_tree, &CDeviceTree::stopRealPlay, this, &CDeviceTreeWidget::stopRealPlay);
    connect(m_tree, &CDeviceTree::playDevice, this, &CDeviceTreeWidget::playDevice);
    connect(m_tree, &CDeviceTree::stopDevice, this, &CDeviceTreeWidget::stopDevice);
    connect(m_tree, &CDeviceTree::rebootDevice, this, &CDeviceTreeWidget::rebootDevice);
    connect(m_tree, &CDeviceTree::synDeviceTime, this, &CDeviceTreeWidget::synDeviceTime);
    connect(m_tree, &CDeviceTree::syncDeviceTimeByGroup, this, &CDeviceTreeWidget::syncDeviceTimeByGroup);
    connect(m_tree, &CDeviceTree::talk, this, &CDeviceTreeWidget::talk);
    connect(m_tree, &CDeviceTree::removeGroup, this, &CDeviceTreeWidget::removeGroup);
    connect(m_tree, &CDeviceTree::channelClicked, this, &CDeviceTreeWidget::channelClicked);
    connect(m_tree, &CDeviceTree::clearSourcetable, this, &CDeviceTreeWidget::clearSourcetable);
    connect(m_tree, &CDeviceTree::addDeviceToCronvid, this, &CDeviceTreeWidget::addDeviceToCronvid);
    connect(m_tree, &CDeviceTree::dragStart, this, &CDeviceTreeWidget::dragStart);
}

QList<SELECT_CHANNEL> CDeviceTreeWidget::getSelectedChannels() const
{
    return checkedChannels(GroupCheck::Ignored);
}

void CDeviceTreeWidget::onGetSelectedChannels()
{
    announce(getSelectedChannels(), &CDeviceTreeWidget::channelSelected);
}

void CDeviceTreeWidget::onChangedCheck(const QModelIndex&)
{
    announce(checkedChannels(GroupCheck::TakesEverything), &CDeviceTreeWidget::changedChannelCheck);
}

void CDeviceTreeWidget::announce(const QList<SELECT_CHANNEL>& channels, ChannelSignal signal)
{
    if (channels.isEmpty()) {
        FancyMessageBox::showMessage(tr("Select Some Channels Please!"));
        return;
    }
    for (const SELECT_CHANNEL& channel : channels)
        std::invoke(signal, this, channel.lDeviceID, channel.nChannel);
    emit noticeHasSelectedChannels(true);
}

void CDeviceTreeWidget::seleteDevice(long id)
{
    m_tree->selectDevice(id);
}

void CDeviceTreeWidget::onSelectDeviceChannel(long deviceId, int channel)
{
    m_tree->selectItem(CModelManager::Instance()->findChannelItem(MT_DEVICE_TREE, deviceId, channel));
}

void CDeviceTreeWidget::onViewRowClicked(const QModelIndex& index)
{
    if (index.isValid())
        m_chosenView = index;
}

void CDeviceTreeWidget::onViewRowDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_chosenView = index;
    emit doubleClickedView(index.data(ROLE_VIEW_ID).toInt());
}

void CDeviceTreeWidget::onViewRightClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_chosenView = index;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Remove"), this, [this] { onViewCommand(kRemoveViewCommand); });
    menu->popup(QCursor::pos());
}

void CDeviceTreeWidget::onViewCommand(int command)
{
    if (command != kRemoveViewCommand || !m_chosenView.isValid())
        return;
    if (CGlobalLogic::Instance()->removeViewProject(m_chosenView.data(ROLE_VIEW_ID).toInt()) > 0)
        m_viewList->model()->removeRow(m_chosenView.row());
}
