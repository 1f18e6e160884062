#pragma once

#include "ConfigPageRegistry.h"
#include "PendingReads.h"

#include <QVector>
#include <QWidget>

class CDeviceConfigPanel;
class CDeviceTreeWidget;
class QStackedLayout;

// The result of a save that the device turned down for one of its values.
constexpr int kValueRefused = -40;

// The function page for configuring devices: a tree to select in, and the menu or the page opened from it. It carries
// the pages' requests to the selected device, and the answers back (Routing.cpp).
class CDeviceConfigWidget : public QWidget {
    Q_OBJECT

public:
    explicit CDeviceConfigWidget(ConfigPageRegistry pages, QWidget* parent = nullptr);

    // The frame that a page lies in, or null.
    static CDeviceConfigWidget* around(const QWidget* page);

    void selectDevice(long device);

public slots:
    void onFunctionSelected(int menuId);
    void onReturnMainPanel();
    void onBindDeviceChannel(long device, int channel);
    void onUpdateCurrentConfigPage();
    void onGetCurrentDeviceID(long& device) const { device = m_selection.device; }

    // Requests for the selected device. The buffer of a get must last as long as the frame or until its answer.
    void onGetDeviceConfig(int command, char* buffer, int length);
    // Also turns all later requests to that channel, until the menu is shown again.
    void onGetDeviceConfigByID(long device, int channel, int command, char* buffer, int length);
    void onSaveDeviceConfig(int command, char* buffer, int length);
    void onClearPboneInfoNum(int command, char* buffer, int length);
    void ongetCodeStearmValue(char* record, int channel, int stream, int* rates);
    void ongetCodeStearmValueByFrameChanged(char* record, int channel, char* previousFormat, int stream, int* rates);
    void onSearchWifiDevices(char* buffer);
    void onCatchPicture();
    void onStartUpgrade(char* data, int length, int mode);

    // From the facade
    void onDeviceConfigUpdate(long device, int channel, int command, const char* data, int length, int result);
    void onDeviceConfigSaved(long device, int channel, int command, int result);
    void onDeviceConfigGetEncodeBitRateValue(long device, int channel, int stream, const QVector<int>& rates,
                                             int current);
    void onUpdateQualifiedRate(long device, int channel, int stream, const QVector<int>& rates);
    void onCapturePictureByDeviceConfig(long device, int channel, int result, const QString& path);
    void onUpdateDeviceDisconnectStatus(long device, int status);

    // Data lasts only while its signal is delivered.
signals:
    void deviceChanged(long device, int channel);
    void bindDeviceChannel(long device, int channel);

    // For every page. The result of updateConfig is 1, or 0 after notifyUpdateConfigResult.
    void updateConfig(int command, long device, int channel, char* data, int result);
    void notifyUpdateConfigResult(int command, int result);
    void notifySaveConfigResult(int command, int result);

    // For the pages that connect to them
    void updateCapturePic(const QString& path);
    void updateEncodeBitRateValue(int stream, const QVector<int>& rates, int current);
    void updateQualifiedRate(int stream, const QVector<int>& rates);
    void updateSaveOpertionStorageInfoResult(long device, int channel, int command, int result);
    void getSeviceWifiDevices(char* data);
    void updateNetPMSClearPhoneInfoNum(int result);
    void updateNetEmailTestResult(long device, int channel, int result);
    void updateDDNSStatus(long device, int channel, int command, char* data, int result);
    void updateUserManagerResult(long device, int channel, int command, int result);
    void updateUserManagerInfo(long device, int channel, int command, char* data, int result);
    void updateDigRemoteChannelConfig(long device, int channel, int command, char* data, int result);
    void updateDigRemoteChannelSearchDevice(long device, int channel, int command, char* data, int result, int length);
    void updateDigitalChannelModifyDeviceIP(long device, int channel, int command, int result);
    void updateDeviceExportConfig(long device, int channel, int command, char* data, int result);
    void updateDeviceImportConfigResult(long device, int channel, int command, int result);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct Selection {
        long device = 0;
        int channel = 0; // -1 for the device itself

        bool operator==(const Selection& other) const { return device == other.device && channel == other.channel; }
        int channelOrFirst() const { return std::max(channel, 0); }
    };

    void connectFacade();
    void bindEverywhere(long device, int channel);
    ConfigSheet* sheetOf(int menuId);
    void updateTitles();
    bool canStayOnPage(const Selection& previous) const;
    Selection chosenInTree() const;

    void read(int channel, int command, char* buffer, int length);
    bool isWanted(long device, int channel, int command) const;
    void deliver(long device, int channel, int command, char* data, int length, int result);
    void offerRestart(long device);

    const ConfigPageRegistry m_registry;
    std::map<int, ConfigSheet*> m_sheets; // those opened so far, by menu id
    CDeviceTreeWidget* m_tree;
    QStackedLayout* m_stack;
    CDeviceConfigPanel* m_panel;

    Selection m_selection;
    std::optional<Selection> m_restore; // the tree's selection, while a page has turned to another channel
    std::optional<Selection> m_lost;    // to be selected again when its device comes back
    PendingReads m_reads;
};
