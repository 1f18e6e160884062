/*
 * Joins the map document, the tree of maps, the channel tree and the map view. The document is the
 * one source of the maps: menus, drops and dialogs change it, and its changed signal then updates
 * the scenes and the tree rows. A click in the tree chooses what the view shows, while selectMap
 * goes the other way and brings a map's row forward by its id. Alarms are translated into the
 * view's terms and passed on, except for starts that arrive during a drag.
 */
#include "CEMapWidget.h"

#include "CDeviceTreeView.h"
#include "CEMapView.h"
#include "CEditMapSources.h"
#include "CGlobalLogic.h"
#include "CModelManager.h"
#include "CStyleManager.h"
#include "DeviceCatalog.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"
#include "MapAlarms.h"
#include "MyMimeData.h"

#include <QDrag>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QTabWidget>

namespace {

constexpr int kTreeWidth = 240;

// A camera's label is built from the device list and not from the node, so it has to be refreshed
// when a device changes. Channels count from 0 but are shown from 1: channel 0 of a device named
// Gate reads "Gate:1". A device that is not in the list falls back to a default record. The sum is
// done in long long, so the largest int does not overflow.
QString rowText(const MapNode& node)
{
    if (!node.isCamera())
        return node.isMap() ? node.name : node.id;
    const CameraKey key = CameraKey::parse(node.id);
    const Halden_DeviceInfo device = DeviceCatalog::device(key.deviceId).value_or(Halden_DeviceInfo());
    return QStringLiteral("%1:%2").arg(FixedText::read(device.deviceName), QString::number(key.channel + 1LL));
}

QStandardItem* newRow(const MapNode& node)
{
    static const QHash<QString, const char*> pictures = {
        {"Map", "/icons/map.png"}, {"Camera", "/icons/IPC_Connected.png"}, {"Device", "/icons/DVR_Connected.png"}};

    auto* item = new QStandardItem;
    item->setEditable(false);
    item->setData(node.id, CEMapWidget::ROLE_EMAP_ID);
    item->setData(node.kind, CEMapWidget::ROLE_EMAP_KIND);
    // An unknown kind yields a null pointer and the row stays without an icon.
    if (const char* picture = pictures.value(node.kind))
        item->setIcon(CStyleManager::icon(picture));
    return item;
}

// Makes the rows those of the nodes. Rows that stay are kept, and with them what is open and current. Nodes are only
// ever appended or removed, so a row that differs from its node is one whose node has gone.
void mirror(QStandardItem& parent, const std::vector<MapNode>& nodes)
{
    // With rows A, B, C and nodes A, C, D, row A stays, B is removed because it is not C, C moves
    // up to its place and D is appended. The final setRowCount cuts off rows left over when the
    // last nodes have gone.
    int row = 0;
    for (const MapNode& node : nodes) {
        while (row < parent.rowCount() && parent.child(row)->data(CEMapWidget::ROLE_EMAP_ID) != node.id)
            parent.removeRow(row);
        if (row == parent.rowCount())
            parent.appendRow(newRow(node));

        QStandardItem* item = parent.child(row++);
        item->setText(rowText(node));
        item->setData(node.position.x(), CEMapWidget::ROLE_EMAP_X);
        item->setData(node.position.y(), CEMapWidget::ROLE_EMAP_Y);
        mirror(*item, node.children);
    }
    parent.setRowCount(row);
}

} // namespace

CEMapWidget::CEMapWidget(const MapAlarms& alarms, QWidget* parent)
    : QWidget(parent)
    , m_document(new MapDocument([] { return CGlobalLogic::Instance()->userFolder(); }, this))
    , m_model(CModelManager::Instance()->getModel(MT_EMAP))
    , m_mapTree(new CDeviceTreeView(this, DTT_LIVE))
    , m_channelTree(new CDeviceTreeView(this, DTT_LIVE))
    , m_view(new CEMapView(*m_document, this))
{
    setObjectName("MainWidget_CEMapWidget");
    createLayout();

    // All connections are made before initMap, so that changes and refusals reported while loading
    // are heard.
    connect(m_mapTree, &CDeviceTreeView::leftClicked, this, &CEMapWidget::onViewItemLClicked);
    connect(m_mapTree, &CDeviceTreeView::rightClicked, this, &CEMapWidget::onViewItemRClicked);
    connect(m_mapTree, &CDeviceTreeView::triggerBackContext, this, &CEMapWidget::onTriggerTreeBackContex);
    connect(m_channelTree, &CDeviceTreeView::dragStart, this, &CEMapWidget::onChannelDraged);

    connect(m_view, &CEMapView::addMap, this, &CEMapWidget::onMapAdded);
    connect(m_view, &CEMapView::addItem, this, &CEMapWidget::selectMap);
    // Queued, so that the marker's mouse handler has returned before the choice can change the
    // scene it belongs to.
    connect(m_view, &CEMapView::itemDoubleClicked, this, &CEMapWidget::selectMap, Qt::QueuedConnection);
    // The view connected itself to the same signal in its constructor, so the scenes are brought
    // up to date before the tree rows.
    connect(m_document, &MapDocument::changed, this, &CEMapWidget::onMapChanged);
    connect(m_document, &MapDocument::refused, this, &CEMapWidget::onRefused);

    const CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(&alarms, &MapAlarms::alarm, this, &CEMapWidget::onEmapAlarm);
    connect(logic, &CGlobalLogic::updateDeviceInfo, this, &CEMapWidget::onUpdateDeviceInfo);
    connect(logic, &CGlobalLogic::deviceRemoved, this,
            [this](const Halden_DeviceInfo& device) { m_document->removeDevice(device.deviceId); });

    // The maps have to be loaded before the running alarms are replayed, since an alarm without a
    // marker is not taken up by the view.
    initMap();
    for (const Halden_LogInfo& alarm : alarms.running())
        onEmapAlarm(alarm);
}

void CEMapWidget::createLayout()
{
    m_mapTree->setHeaderHidden(true);
    m_mapTree->setModel(m_model);
    m_channelTree->setHeaderHidden(true);
    m_channelTree->setUniformRowHeights(true);
    m_channelTree->setModel(CModelManager::Instance()->getModel(MT_DEVICE_TREE));
    m_channelTree->expandAll();

    auto* tabs = form::make<QTabWidget>("tabWidget");
    tabs->setFixedWidth(kTreeWidth);
    tabs->addTab(m_mapTree, tr("Maps"));
    tabs->addTab(m_channelTree, tr("All Channels"));
    form::fill(this, form::row({tabs, form::grow(m_view)}), 11);
}

void CEMapWidget::initMap()
{
    // The model comes from CModelManager and is not created here, so it may still hold rows.
    m_model->clear();
    m_document->load([](long deviceId) { return DeviceCatalog::device(deviceId).has_value(); });
    m_mapTree->expandAll();
}

void CEMapWidget::onMapChanged()
{
    mirror(*m_model->invisibleRootItem(), m_document->maps());
}

void CEMapWidget::onUpdateDeviceInfo(const Halden_DeviceInfo& device)
{
    // Every login is reported here, and most devices have no marker.
    if (!m_document->showsDevice(device.deviceId))
        return;
    // The document itself has not changed and sends no signal, but labels in the tree and on the
    // markers take the device's name, so both are refreshed by hand.
    onMapChanged();
    m_view->initView();
}

void CEMapWidget::onRefused(MapDocument::Problem problem)
{
    switch (problem) {
    case MapDocument::Problem::Unreadable:
        return FancyMessageBox::showMessage(tr("The map file is damaged and has been left as it is."));
    case MapDocument::Problem::NotSaved:
        return FancyMessageBox::showMessage(tr("The map file could not be saved."));
    case MapDocument::Problem::NameTaken:
        return FancyMessageBox::showMessage(tr("Map name is exist!"));
    case MapDocument::Problem::BadPictureFile:
        return FancyMessageBox::showMessage(tr("FileName Error or File is Exist!"));
    }
}

void CEMapWidget::selectMap(const QString& id)
{
    // Without a match, value(0) is an invalid index, whose data is not "Map". The same check ends
    // the call for a double-clicked camera marker, whose id belongs to a row of another kind.
    const QModelIndex index =
        m_model->match(m_model->index(0, 0), ROLE_EMAP_ID, id, 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    if (index.data(ROLE_EMAP_KIND) != "Map")
        return;
    m_mapTree->expand(index);
    m_mapTree->scrollTo(index);
    m_mapTree->currentIndexChanged(index);
}

void CEMapWidget::onViewItemLClicked(const QModelIndex& index)
{
    // Kept as a persistent index, because rows can disappear while the context menu is open. It
    // then turns invalid and onRemove does nothing.
    m_clicked = index;
    if (index.data(ROLE_EMAP_KIND) == "Map")
        return m_view->setMapScene(index.data(ROLE_EMAP_ID).toString());
    // Any other row is a marker, so its parent row names the map. The centring follows the switch,
    // which would otherwise put the view back to the middle of the picture.
    m_view->setMapScene(index.parent().data(ROLE_EMAP_ID).toString());
    m_view->translateto({index.data(ROLE_EMAP_X).toInt(), index.data(ROLE_EMAP_Y).toInt()});
}

void CEMapWidget::onViewItemRClicked(const QModelIndex& index)
{
    // Treats the row as clicked first, so that onRemove finds it in m_clicked and the operator
    // sees what is about to go.
    onViewItemLClicked(index);
    QMenu menu(this);
    menu.addAction(tr("Remove"), this, &CEMapWidget::onRemove);
    menu.exec(QCursor::pos());
}

void CEMapWidget::onRemove()
{
    if (m_clicked.isValid())
        m_document->remove(m_clicked.data(ROLE_EMAP_ID).toString());
}

void CEMapWidget::onTriggerTreeBackContex()
{
    QMenu menu(this);
    menu.addAction(tr("Add Map"));
    if (menu.exec(QCursor::pos()))
        onAddMap();
}

void CEMapWidget::onAddMap()
{
    CEditMapSources dialog(this);
    connect(&dialog, &CEditMapSources::addMap, this,
            [this](const QString& path, const QString& name) { onMapAdded({}, path, name, {}); });
    dialog.browseAndExec();
}

void CEMapWidget::onMapAdded(const QString& parentId, const QString& picturePath, const QString& name,
                             const QPoint& position)
{
    const QString id = m_document->addMap(parentId, picturePath, name, position);
    // An empty id means that no map was added, so there is nothing to select.
    if (!id.isEmpty())
        selectMap(id);
}

void CEMapWidget::onChannelDraged(long deviceId, int channel)
{
    if (channel < 0 || m_dragging) // a recorder as a whole has no place on a map
        return;
    // exec runs an event loop of its own, so alarms and further drag signals can arrive before it
    // returns. The flag holds off both a second drag and alarm starts that could change the map
    // under the cursor, and is restored on leaving the scope.
    const QScopedValueRollback dragging(m_dragging, true);
    auto* drag = new QDrag(this);
    drag->setMimeData(new MyMimeData(CameraKey{deviceId, channel}.toString()));
    drag->exec(Qt::MoveAction);
}

void CEMapWidget::onEmapAlarm(const Halden_LogInfo& alarm)
{
    // The record counts the other way from the view: status 0 is a start and is passed as 1,
    // anything else is passed as 0. Ends get through during a drag, so that a marker does not go
    // on flashing.
    const bool starts = alarm.status == 0;
    if (!starts || !m_dragging)
        m_view->on_emapAlarm(CameraKey{alarm.deviceId, alarm.channel}.toString(), alarm.subType, starts ? 1 : 0);
}
