#pragma once

#include "ConfigPage.h"

#include <optional>

class QModelIndex;
class QStandardItemModel;
class QTableView;

// The device's Wi-Fi client: on or off, the network chosen from a scan, its key, and DHCP or a fixed address.
class CNetWifiConfig : public ConfigPage<DCC_NET_WIFI> {
    Q_OBJECT

public:
    explicit CNetWifiConfig(QWidget* parent = nullptr);

    // Asks the device which networks it can see.
    void onbtnSearch();
    // Takes the network of the row for the next save.
    void onClickedRow(const QModelIndex& index);

private:
    void fill() override;
    bool store() override;

    void showNetworks(const SDK_NetWifiDeviceAll& found);
    // Shows the encryption, and the key type only where it means something (WEP).
    void showEncryption(const QString& encryption);
    bool isWep() const;

    QTableView* m_table;
    QStandardItemModel* m_networks;
    QLineEdit* m_ssid;
    QComboBox* m_encryption;
    QComboBox* m_keyType;
    QLineEdit* m_key;
    SDK_NetWifiDeviceAll m_found{};
    // Copied when it is clicked; a load or another scan drops it.
    std::optional<SDK_NetWifiScanEntry> m_chosen;
    int m_lastKeyType = 0;
};
