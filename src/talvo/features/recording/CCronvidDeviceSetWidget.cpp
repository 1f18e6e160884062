#include "CCronvidDeviceSetWidget.h"

#include "CDeviceTreeWidget.h"
#include "CGlobalLogic.h"
#include "CMessageBox.h"
#include "CModelManager.h"
#include "CStyleManager.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QMimeData>
#include <QScreen>

namespace {

constexpr int kNarrowColumns = 4;
constexpr int kWideColumns = 6;
constexpr int kTreeWidth = 220;

template <std::size_t Size>
void copyText(char (&target)[Size], const char (&source)[Size])
{
    std::copy(source, source + Size, target);
    target[Size - 1] = '\0';
}

tagHalden_CronvidDevice emptySlot(long index)
{
    tagHalden_CronvidDevice slot;
    slot.index = index;
    slot.deviceId = -1;
    slot.channel = -1;
    slot.reserved2 = 0;
    slot.reserved3 = 0;
    return slot;
}

} // namespace

CCronvidDeviceSetItem::CCronvidDeviceSetItem(int kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    if (kind == Filler) {
        auto* space = new QWidget;
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        grid->addWidget(space, 0, 0);
        return;
    }

    auto* picture = form::make<QToolButton>("CronvidChannelButton");
    picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    picture->setStyleSheet(QString("QToolButton{border:0px;border-image:url(%1/icons/recordchannel.png)}"
                                   "QToolButton:hover{border:0px;border-image:url(%1/icons/recordchannel.png)}"
                                   "QToolButton:checked{border:0px;border-image:url(%1/icons/recordchannel.png);"
                                   "color:rgb(250,250,250)}")
                               .arg(CStyleManager::styleDir()));
    auto* name = form::label({}, "CronvidChannelName");
    name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    name->setFixedHeight(20);
    auto* close = form::make<QToolButton>("TabCloseButton");
    close->setFixedSize(20, 20);
    close->setIcon(CStyleManager::icon("/buttons/tab_close.png"));
    close->setToolTip(tr("Remove"));
    grid->addWidget(picture, 0, 0, 1, 2);
    grid->addWidget(name, 1, 0);
    grid->addWidget(close, 1, 1);

    connect(picture, &QToolButton::clicked, this, &CCronvidDeviceSetItem::onBtnMainShow);
    connect(close, &QToolButton::clicked, this, &CCronvidDeviceSetItem::onBtnDelete);
    connect(this, &CCronvidDeviceSetItem::setText, name, &QLabel::setText);
    connect(this, &CCronvidDeviceSetItem::setText, name, &QLabel::setToolTip);
    if (auto* tab = qobject_cast<CCronvidDeviceSetWidget*>(parent))
        connect(this, &CCronvidDeviceSetItem::removeDevice, tab, &CCronvidDeviceSetWidget::onRemoveDevice);
}

int CCronvidDeviceSetItem::setItemDeviceInfo(const tagHalden_CronvidDevice* device)
{
    m_device = *device;
    emit setText(QString("%1:%2").arg(FixedText::read(m_device.deviceName), FixedText::read(m_device.channelName)));
    return 1;
}

void CCronvidDeviceSetItem::onBtnDelete()
{
    emit removeDevice(m_device.deviceId, m_device.channel, reinterpret_cast<long>(this));
}

CScrollArea::CScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    // Drops reach a scroll area through its viewport.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

void CScrollArea::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kChannelFormat)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    QScrollArea::dragEnterEvent(event);
}

void CScrollArea::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(kChannelFormat))
        return;
    const QStringList parts = QString::fromLocal8Bit(event->mimeData()->data(kChannelFormat)).split('_');
    if (parts.size() != 2)
        return;
    bool deviceRead = false;
    bool channelRead = false;
    const long deviceId = parts[0].toLong(&deviceRead);
    const int channel = parts[1].toInt(&channelRead);
    if (!deviceRead || !channelRead)
        return;
    emit addDevicePlanByDrag(deviceId, channel);
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

CCronvidDeviceSetWidget::CCronvidDeviceSetWidget(QWidget* parent)
    : QWidget(parent)
    , m_tree(new CDeviceTreeWidget(this, DTT_CRONVID))
    , m_area(form::make<CScrollArea>("ButtonPanelGroup"))
    , m_container(form::make<QWidget>("ButtonPanelGroup"))
    , m_grid(new QGridLayout(m_container))
{
    setMouseTracking(true);
    setAcceptDrops(true);
    m_tree->setFixedWidth(kTreeWidth);
    m_tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    m_area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setWidgetResizable(false);
    m_container->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_grid->setContentsMargins(kTileSpacing, kTileSpacing, kTileSpacing, kTileSpacing);
    m_grid->setSpacing(kTileSpacing);
    m_area->setWidget(m_container);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);
    grid->addWidget(m_tree, 0, 0);
    grid->addWidget(m_area, 0, 1);

    connect(m_tree, &CDeviceTreeWidget::addDeviceToCronvid, this, &CCronvidDeviceSetWidget::onAddDeviceToCronvid);
    connect(m_tree, &CDeviceTreeWidget::dragStart, this, &CCronvidDeviceSetWidget::onDragStart);
    connect(m_area, &CScrollArea::addDevicePlanByDrag, this, &CCronvidDeviceSetWidget::onAddDevicePlanByDrag);
    updateItemListLayout();
}

int CCronvidDeviceSetWidget::getDeviceHasAdd(long deviceId, int channel) const
{
    return std::any_of(m_tiles.cbegin(), m_tiles.cend(),
                       [&](CCronvidDeviceSetItem* tile) {
                           const tagHalden_CronvidDevice* shown = tile->getItemDeviceInfo();
                           return shown->deviceId == deviceId && shown->channel == channel;
                       })
               ? 1
               : 0;
}

CCronvidDeviceSetItem* CCronvidDeviceSetWidget::newTile(const tagHalden_CronvidDevice& device)
{
    auto* tile = new CCronvidDeviceSetItem(CCronvidDeviceSetItem::ChannelTile, this);
    tile->setFixedSize(kTileWidth, kTileHeight);
    tile->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tile->setItemDeviceInfo(&device);
    return tile;
}

void CCronvidDeviceSetWidget::onAddDeviceToCronvid(long deviceId, int channel, const QString&)
{
    Halden_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) > 0) {
        if (device.loginHandle < 1) {
            FancyMessageBox::showMessage(tr("Device is  not login,.And can not add."));
            return;
        }
        if (m_tiles.size() >= kCronvidSlots) {
            FancyMessageBox::showMessage(tr("Max record plan channel number."));
            return;
        }
        if (getDeviceHasAdd(deviceId, channel)) {
            FancyMessageBox::showMessage(tr("This device's id has added."));
            return;
        }
        const QString name = CModelManager::Instance()->GetChannelNameByIDAndChannelNo(deviceId, channel);
        tagHalden_CronvidDevice stored;
        if (saveCronvid(m_tiles.size() + 1, deviceId, channel, name, &stored) > 0)
            m_tiles.append(newTile(stored));
    }
    updateItemListLayout();
}

// The device's password is not put into the slot: the recorder logs in with the client's own account.
int CCronvidDeviceSetWidget::saveCronvid(long index, long deviceId, int channel, const QString& channelName,
                                         tagHalden_CronvidDevice* out)
{
    tagHalden_CronvidDevice slot = emptySlot(index);
    Halden_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) > 0) {
        slot.deviceId = device.deviceId;
        copyText(slot.deviceName, device.deviceName);
        copyText(slot.address, device.address);
        slot.port = device.port;
        copyText(slot.serialNo, device.serialNo);
        copyText(slot.macAddress, device.macAddress);
        copyText(slot.userName, device.userName);
        slot.channel = channel;
        FixedText::write(slot.channelName, channelName);
        slot.reserved1 = 0;
        slot.deviceClass = device.deviceClass;
        slot.loginType = device.loginType;
        slot.deviceType = device.deviceType;
        slot.reserved2 = 10;
        slot.reserved3 = 60;
    }
    const int result = CGlobalLogic::Instance()->addCronvidDevice(slot) > 0 ? 1 : -1;
    if (out)
        *out = slot;
    return result;
}

// The channels behind the removed one move up a slot, and the slots behind them are emptied.
void CCronvidDeviceSetWidget::onRemoveDevice(long deviceId, int channel, long)
{
    for (CCronvidDeviceSetItem* tile : qAsConst(m_tiles)) {
        const tagHalden_CronvidDevice* shown = tile->getItemDeviceInfo();
        if (shown->deviceId == deviceId && shown->channel == channel) {
            m_tiles.removeOne(tile);
            CGlobalLogic::Instance()->removeCronvidTime(deviceId, channel);
            tile->hide();
            tile->deleteLater();
            break;
        }
    }
    onBtnSave();
    updateItemListLayout();
}

void CCronvidDeviceSetWidget::onBtnSave()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    for (int position = 0; position < kCronvidSlots; ++position) {
        if (position < m_tiles.size()) {
            tagHalden_CronvidDevice* device = m_tiles[position]->getItemDeviceInfo();
            if (device->index != position + 1) {
                device->index = position + 1;
                logic->addCronvidDevice(*device);
            }
        } else {
            logic->addCronvidDevice(emptySlot(position + 1));
        }
    }
}

int CCronvidDeviceSetWidget::updateItemListLayout()
{
    const QScreen* desktop = screen() ? screen() : QGuiApplication::primaryScreen();
    const bool wide = desktop && width() > desktop->geometry().width() - 300;
    for (CCronvidDeviceSetItem* filler : qAsConst(m_fillers))
        m_grid->removeWidget(filler);

    const int columns = wide ? kWideColumns : kNarrowColumns;
    const int shown = std::min<int>(m_tiles.size(), kCronvidSlots);
    const int rows = (shown + columns - 1) / columns;
    m_container->setFixedWidth(columns * kTileWidth + (columns + 1) * kTileSpacing);
    m_container->setFixedHeight(rows * kTileHeight + (rows + 1) * kTileSpacing);
    for (int position = 0; position < shown; ++position) {
        const int row = position / columns;
        m_grid->addWidget(m_tiles[position], row, position % columns);
        m_tiles[position]->show();
        if (position % columns != columns - 1 && position != shown - 1)
            continue;
        if (m_fillers.size() <= row) {
            auto* filler = new CCronvidDeviceSetItem(CCronvidDeviceSetItem::Filler, this);
            filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            filler->setFixedHeight(kTileHeight);
            m_fillers.append(filler);
        }
        m_grid->addWidget(m_fillers[row], row, columns);
        m_fillers[row]->show();
    }
    for (int row = rows; row < m_fillers.size(); ++row)
        m_fillers[row]->hide();
    return 1;
}

void CCronvidDeviceSetWidget::resizeEvent(QResizeEvent*)
{
    updateItemListLayout();
}

// Every showing reads the store afresh.
void CCronvidDeviceSetWidget::showEvent(QShowEvent*)
{
    std::array<tagHalden_CronvidDevice, kCronvidSlots> devices{};
    const int count = CGlobalLogic::Instance()->getAllCronvidDevices(devices.data(), 0);
    showDevicesList(devices.data(), std::clamp(count, 0, kCronvidSlots));
    updateItemListLayout();
}

int CCronvidDeviceSetWidget::showDevicesList(const tagHalden_CronvidDevice* devices, int count)
{
    const int wanted = std::clamp(count, 0, kCronvidSlots);
    for (int position = 0; position < wanted; ++position) {
        if (position < m_tiles.size()) {
            m_tiles[position]->setFixedSize(kTileWidth, kTileHeight);
            m_tiles[position]->setItemDeviceInfo(&devices[position]);
        } else {
            m_tiles.append(newTile(devices[position]));
        }
    }
    while (m_tiles.size() > wanted)
        delete m_tiles.takeLast();
    return 1;
}

void CCronvidDeviceSetWidget::onDragStart(long deviceId, int channel, int treeType)
{
    if (treeType != DTT_CRONVID)
        return;
    auto* payload = new QMimeData;
    payload->setData(CScrollArea::kChannelFormat, QString("%1_%2").arg(deviceId).arg(channel).toLocal8Bit());
    auto* drag = new QDrag(this);
    drag->setMimeData(payload);
    drag->exec(Qt::MoveAction);
}

void CCronvidDeviceSetWidget::onAddDevicePlanByDrag(long deviceId, int channel)
{
    if (deviceId <= 0 || channel < -1)
        return;
    Halden_DeviceInfo device;
    if (channel == -1) {
        if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                  tr("Do you want to add all channel of this device?"), tr("Yes"), tr("No"), {}, 0, -1)
                != 0
            || CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) <= 0)
            return;
        for (int each = 0; each < device.analogChannels + device.digitalChannels; ++each)
            onAddDeviceToCronvid(deviceId, each);
        return;
    }
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) > 0)
        onAddDeviceToCronvid(deviceId, channel);
    else
        FancyMessageBox::showMessage(tr("Device is not existing."));
}
