#pragma once

#include "CBoxDialog.h"
#include "ConfigLink.h"

#include <records/config/Channels.h>

#include <QPointer>

#include <vector>

class CLoadingTableView;
class CMyIpAddrEdit;
class CRemoteNetSetDlg;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;

// Adds or edits one source of a recorder's digital channel. It asks the recorder what kinds of source it takes, can
// search the recorder's network for devices to fill in the address, and can give a found device a new address.
class CRemoteChannelDlg : public CBoxDialog {
    Q_OBJECT

public:
    explicit CRemoteChannelDlg(QWidget* parent = nullptr);

    // Prepares one use: a null entry adds the source after entryCount others. The answers come through the link.
    void setDigitalInfo(tagHalden_NetDecorderConfigV3* entry, int entryCount, ConfigLink* link, long device,
                        int channel);
    tagHalden_NetDecorderConfigV3 getNetDecorderConfig() const { return m_entry; }

    // Found devices, in the order of the list.
    int foundCount() const { return static_cast<int>(m_found.size()); }

signals:
    void searchStateChanged(bool searching);
    // The search was not answered; the page that opened the dialog tells it as a failed read of its own.
    void searchFailed(int result);

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onbtnSearch();
    void onbtnSetNetConfig();
    void onProtocolChanged(int index);
    void onClickedRow(const QModelIndex& index);
    // Fills the controls as the recorder's answer says what it takes.
    void onUpdateDeviceCofnig(const DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO& capabilities);

private:
    void onUpdateSearchDevice(const ConfigLink::Answer<DCC_REMOTE_DEVICE_SEARCH>& answer);
    void onUpdateModifyDeviceIP(int result, int row, NetworkIPv4 address);
    void appendFound(const tagHalden_NetworkCommon& device);
    void clearFound();
    const tagHalden_NetworkCommon* foundAt(int row) const;
    void selectProtocol(int value);
    int protocolValue() const;
    // The plain field shows an address that is no IPv4 address: a serial number, a MAC address or a stored name.
    void showPlainAddress(bool plain);
    void setSearchAreaVisible(bool visible);
    bool refusesInput();

    QPointer<ConfigLink> m_link;
    long m_device = 0;
    int m_channel = 0;
    int m_newIndex = -1;
    unsigned m_use = 0;    // answers to an earlier use are dropped
    unsigned m_search = 0; // and those to an earlier search
    tagHalden_NetDecorderConfigV3 m_entry{};
    DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO m_capabilities{};
    bool m_newerSearch = false;
    std::vector<tagHalden_NetworkCommon> m_found;
    int m_currentRow = -1;
    int m_previousRow = -1;
    QString m_shownAddress; // as the entry came, to keep it unless it is edited

    CRemoteNetSetDlg* m_netSet;
    QStandardItemModel* m_model;
    QWidget* m_fields;
    QLineEdit* m_name;
    QComboBox* m_deviceType;
    QComboBox* m_protocol;
    QLineEdit* m_remoteChannel;
    QLabel* m_streamLabel;
    QComboBox* m_stream;
    QLabel* m_addressLabel;
    CMyIpAddrEdit* m_address;
    QLineEdit* m_otherAddress;
    QToolButton* m_netConfig;
    QLabel* m_portLabel;
    QLineEdit* m_port;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QLabel* m_searchLabel;
    QComboBox* m_searchType;
    QToolButton* m_searchButton;
    CLoadingTableView* m_list;
    QToolButton* m_ok;
};
