#pragma once

#include "ClickableTreeView.h"
#include "DeviceTreeType.h"

// The view of every device tree. It announces drags of devices and channels; the receiver builds the QDrag.
class CDeviceTreeView : public ClickableTreeView {
    Q_OBJECT

public:
    CDeviceTreeView(QWidget* parent, DeviceTreeType type);

    // Makes the index current, as a left click on it would.
    void currentIndexChanged(const QModelIndex& index);
    // The same for a device; the view must be showing MT_DEVICE_TREE.
    void selectDevice(long id);

    void getCurrentIndexData(const QModelIndex& index);
    void startDrag();

signals:
    // A right click on empty space.
    void triggerBackContext();
    // The channel is -1 for a whole device.
    void dragStart(long deviceId, int channel, int treeType);

protected:
    using QTreeView::startDrag;

    void notePress(const QMouseEvent& event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const DeviceTreeType m_type;
    QPoint m_dragOrigin;
    long m_dragDevice = 0;
    int m_dragChannel = -1;
};
