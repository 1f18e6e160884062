#pragma once

#include "CDropWidget.h"

#include <optional>

class CDeviceEditDlg;
class CModifyDeviceIP;
class CSearchDeviceThread;
class DeviceTableView;
class QPushButton;

// The device manager page: the devices found on the local network above, the stored ones below.
class CDeviceManagerWidget : public CDropWidget {
    Q_OBJECT

public:
    // The search thread is shared with the main window.
    explicit CDeviceManagerWidget(CSearchDeviceThread& searchThread, QWidget* parent = nullptr);

public slots:
    void onSearchDevice();
    void onIPV6Search();
    void onAddSearchedDevice();
    void onAddManual();
    void onAddGroup();
    void onRemoveDevice();
    void onDeviceInfo(int deviceId);
    void onIPSaved(int row, const QString& ip, int port, const QString& submask, const QString& gateway);
    void onEnableAutoModDeviceIP(bool enable);
    void onEnableSearchShowAddedDevices(bool show);

    // No control of the page leads to these.
    void onModifyIP(int deviceId);
    void onShowDimenCode(int deviceId);

private:
    QLayout* searchSection();
    QLayout* storedSection();
    QPushButton* actionButton(const QString& text, const char* icon, void (CDeviceManagerWidget::*action)());

    void onDeviceRowAdded(const QModelIndex& parent, int first, int last);
    QWidget* operationStrip(int deviceId, bool cloudAccount);
    static std::optional<QString> renameDevice(long deviceId, const QString& name);

    CSearchDeviceThread& m_searchThread;
    DeviceTableView* m_found = nullptr;
    DeviceTableView* m_stored = nullptr;
    CDeviceEditDlg* m_editDialog;
    CModifyDeviceIP* m_modifyIpDialog = nullptr;
};
