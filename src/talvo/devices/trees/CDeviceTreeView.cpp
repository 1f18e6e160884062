#include "CDeviceTreeView.h"

#include "CModelManager.h"
#include "TreeNode.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStandardItem>

CDeviceTreeView::CDeviceTreeView(QWidget* parent, DeviceTreeType type)
    : ClickableTreeView(parent)
    , m_type(type)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setAllColumnsShowFocus(false);
    setFocusPolicy(Qt::NoFocus);
}

void CDeviceTreeView::currentIndexChanged(const QModelIndex& index)
{
    setCurrentIndex(index);
    emit leftClicked(index);
}

void CDeviceTreeView::selectDevice(long id)
{
    const QStandardItem* item = CModelManager::Instance()->findDeviceItem(MT_DEVICE_TREE, id);
    currentIndexChanged(item ? item->index() : QModelIndex());
}

void CDeviceTreeView::getCurrentIndexData(const QModelIndex& index)
{
    const TreeNode node(index);
    m_dragDevice = node.selectedDevice();
    m_dragChannel = node.channel();
}

void CDeviceTreeView::startDrag()
{
    if (m_dragDevice <= 0 || (m_type != DTT_LIVE && m_type != DTT_CRONVID))
        return;
    emit dragStart(m_dragDevice, m_dragChannel, m_type);
    // The drag took the release with it: without this the view would still be selecting, and its next press would
    // not make the pressed row current.
    setState(NoState);
}

void CDeviceTreeView::notePress(const QMouseEvent& event)
{
    if (event.button() == Qt::LeftButton)
        m_dragOrigin = event.pos();
    getCurrentIndexData(indexAt(event.pos()));
}

void CDeviceTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && !indexAt(event->pos()).isValid())
        emit triggerBackContext();
    ClickableTreeView::mouseReleaseEvent(event);
}

void CDeviceTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton)
        && (event->pos() - m_dragOrigin).manhattanLength() >= QApplication::startDragDistance())
        startDrag();
    ClickableTreeView::mouseMoveEvent(event);
}

void CDeviceTreeView::paintEvent(QPaintEvent* event)
{
    // No row is ever drawn as selected; the current index stays.
    clearSelection();
    ClickableTreeView::paintEvent(event);
}
