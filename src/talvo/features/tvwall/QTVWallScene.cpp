/*
 * Keeps three things in step: the items on the scene, the map from device id to item, and the
 * window list of the scheme given to initScene. Drops and removeItem change all three; clear and
 * initScene leave the scheme's list alone. A drag is judged on entry, that verdict steers the move
 * events, and the drop tests each cell again before adding its window. The scheme is held by plain
 * pointer, so it must outlive its use here, and nothing here writes it to disk.
 */
#include "QTVWallScene.h"

#include "CDecoderItem.h"
#include "CStyleManager.h"
#include "FancyMessageBox.h"
#include "ItemModelDrag.h"
#include "ModelTypes.h"

#include <records/client/DeviceRecords.h>

#include <QGraphicsSceneDragDropEvent>

namespace {

constexpr QSize kNewWindow(100, 80);

bool isDecoder(const ItemModelDrag::Cell& cell)
{
    return ItemModelDrag::number(cell, ROLE_TREE_DEVICE_TYPE) == DeviceClass::Decoder;
}

} // namespace

QTVWallScene::QTVWallScene(QObject* parent)
    : QGraphicsScene(parent)
{
    setBackgroundBrush(CStyleManager::color(SkinColor::TVWallSceneBack));
}

void QTVWallScene::setEditable(bool flag)
{
    m_editable = flag;
    for (const auto& [id, item] : m_itemMap)
        item->setEditable(flag);
}

void QTVWallScene::initScene(PREPROGRAM* scheme)
{
    if (!scheme)
        return;
    // The old items must go first: left in the map, they would be taken for twins of the new
    // scheme's decoders.
    clear();
    m_preProgram = scheme;
    for (const auto& window : scheme->wndList) {
        if (!window)
            continue;
        auto* item = new CDecoderItem;
        item->initItem(window.get());
        // A file may name one decoder twice; the wall shows it once.
        if (CDecoderItem* twin = itemOf(window->devID)) {
            // With two windows for decoder 7, the second one's item replaces the first's, while
            // both windows stay in the scheme. Left alone, the first item would stand on the scene
            // with no map entry to reach it. It was made earlier in this loop, so it can be
            // deleted at once.
            QGraphicsScene::removeItem(twin);
            delete twin;
        }
        addItem(item, window->devID);
    }
}

void QTVWallScene::addItem(CDecoderItem* item, long devID)
{
    QGraphicsScene::addItem(item);
    connect(item, &CDecoderItem::doubleClicked, this, &QTVWallScene::doubleClicked);
    connect(item, &CDecoderItem::rightClicked, this, &QTVWallScene::rightClicked);
    m_itemMap[devID] = item;
}

CDecoderItem* QTVWallScene::itemOf(long devID) const
{
    const auto found = m_itemMap.find(devID);
    return found == m_itemMap.end() ? nullptr : found->second;
}

void QTVWallScene::clear()
{
    for (const auto& [id, item] : m_itemMap) {
        QGraphicsScene::removeItem(item);
        item->deleteLater(); // it may be the one whose menu asked for this
    }
    m_itemMap.clear();
}

bool QTVWallScene::removeItem(long devID)
{
    CDecoderItem* item = itemOf(devID);
    if (!item)
        return false;
    m_itemMap.erase(devID);
    QGraphicsScene::removeItem(item);
    item->deleteLater();
    if (m_preProgram) {
        auto& windows = m_preProgram->wndList;
        // Drops every window of this decoder, including twins that initScene showed as one, so
        // that none comes back when the scheme is shown again.
        windows.erase(std::remove_if(windows.begin(), windows.end(),
                                     [devID](const auto& window) { return window && window->devID == devID; }),
                      windows.end());
    }
    return true;
}

void QTVWallScene::onDeviceDisconnect(long devID)
{
    if (CDecoderItem* item = itemOf(devID))
        item->setFillColor(CDecoderItem::kOffline);
}

void QTVWallScene::onDeviceConnect(long devID)
{
    if (CDecoderItem* item = itemOf(devID))
        item->setFillColor(CDecoderItem::kOnline);
}

QStringList QTVWallScene::mimeTypes() const
{
    return {ItemModelDrag::kFormat};
}

void QTVWallScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    QGraphicsScene::dragEnterEvent(event);
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasFormat(mimeTypes().first()))
        return;
    for (const auto& cell : ItemModelDrag::cells(data))
        m_acceptDrag = isDecoder(cell); // the last cell decides
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void QTVWallScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    // The base class ignores a move where no item below takes drops, so the bare wall has to be
    // accepted here.
    if (m_acceptDrag)
        event->accept();
    else
        QGraphicsScene::dragMoveEvent(event);
}

void QTVWallScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!m_editable) {
        FancyMessageBox::showMessage(tr("Not Edit Status!"));
        return;
    }
    const QMimeData* data = event->mimeData();
    if (!m_preProgram || !data || !data->hasFormat(mimeTypes().first()))
        return;
    for (const auto& cell : ItemModelDrag::cells(data)) {
        if (!isDecoder(cell)) {
            event->ignore();
            QGraphicsScene::dropEvent(event);
            return;
        }
        const long devID = static_cast<long>(ItemModelDrag::number(cell, ROLE_ID));
        if (itemOf(devID) || ItemModelDrag::number(cell, ROLE_MODEL_INDEX) != MT_DECODER_TREE) {
            event->ignore();
            return;
        }
        const QString name = cell.value(ROLE_NAME).toString();
        auto window = std::make_unique<DECODER_WND>();
        window->devID = devID;
        window->name = name;
        // A drop at (350.7, 120.2) gives left 350, top 120, right 449 and bottom 199, since QRect
        // counts its last column and row as inside.
        const QPoint at(static_cast<int>(event->scenePos().x()), static_cast<int>(event->scenePos().y()));
        window->rect = QRect(at, kNewWindow);
        auto* item = new CDecoderItem(name);
        // The item is set up before the move below: afterwards the local pointer is null, though
        // the window keeps its address in the scheme's list.
        item->initItem(window.get());
        item->setEditable(true);
        m_preProgram->wndList.push_back(std::move(window));
        addItem(item, devID);
    }
    // With IgnoreAction the drag does not end as a move, so the source view does not remove the
    // dragged row.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    QGraphicsScene::dropEvent(event);
}

QTVWall::QTVWall(QWidget* parent)
    : QGraphicsView(parent)
{
}

void QTVWall::dropEvent(QDropEvent* event)
{
    QGraphicsView::dropEvent(event);
}
