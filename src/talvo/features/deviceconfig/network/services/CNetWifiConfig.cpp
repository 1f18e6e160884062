#include "CNetWifiConfig.h"

#include "AddressBindings.h"
#include "CMyIpAddrEdit.h"
#include "ConfigLink.h"
#include "ServiceFields.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kScanRowHeight = 20;
constexpr char kWepName[] = "WEP";
enum KeyType { Hexadecimal = 0, Ascii = 1 };

QString signalText(int level)
{
    switch (level) {
    case 1:
        return CNetWifiConfig::tr("VeryLow");
    case 2:
        return CNetWifiConfig::tr("Low");
    case 3:
        return CNetWifiConfig::tr("Good");
    case 4:
        return CNetWifiConfig::tr("VeryGood");
    case 5:
        return CNetWifiConfig::tr("Excellent");
    default:
        return CNetWifiConfig::tr("NoSignal");
    }
}

template <std::size_t Size>
QString scanText(const char (&field)[Size])
{
    return FixedText::read(field, Size);
}

QStandardItem* centredCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

CNetWifiConfig::CNetWifiConfig(QWidget* parent)
    : ConfigPage("CNetWifiConfig", parent)
    , m_table(form::make<QTableView>("tableViewAPList"))
    , m_networks(new QStandardItemModel(0, 3, this))
    , m_encryption(form::comboBox("comboBoxEncrypType"))
    , m_keyType(form::comboBox("comboBoxKeyType", {tr("Hex"), tr("ASCII")}))
{
    auto& wifi = record().wifi;
    auto& form = fields();

    m_networks->setHorizontalHeaderLabels({tr("SSID"), tr("AuthMode"), tr("Signal")});
    m_table->setModel(m_networks);
    form::setUpTable(m_table);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setContextMenuPolicy(Qt::NoContextMenu);
    m_table->setMinimumWidth(500);
    m_table->setMaximumHeight(180);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->verticalHeader()->setDefaultSectionSize(kScanRowHeight);
    for (int column = 0; column < 3; ++column)
        m_table->setColumnWidth(column, 150);
    form::nameScrollBars(m_table);
    auto* search = form::button(tr("Search"), "NormalFunctionToolButton");
    search->setFixedSize(80, 30);

    auto& enable = form.check(tr("Enable"), wifi.enable, "checkBoxEnableWifi");
    auto& dhcp = form.check(tr("DHCP"), record().dhcpBlock.wifiDhcpEnable, "checkBoxEnableNetDHCP")
                     .offeredIf(isSet(record().dhcpPresent));
    auto& ssid = form.text(tr("SSID"), wifi.ssid, "lineEditSSID").labelNamed("labelSSID");
    m_ssid = ssid.control();
    enableWhen({m_ssid}, [] { return false; });
    bind(m_keyType, wifi.keyType).savedIf([this] { return isWep(); });
    auto& key = form.password(tr("PPPoE Password"), wifi.key, "lineEditPPPoEPassWord").labelNamed("labelPPPoEPassword");
    m_key = key.control();
    services::withoutContextMenu({m_ssid, m_key});
    services::atMostWide(150, {m_ssid, m_encryption, m_keyType, m_key});

    // The fixed address counts only while Wi-Fi is on and DHCP off.
    const Condition fixedAddress = [enable = enable.control(), dhcp = dhcp.control()] {
        return enable->isChecked() && !dhcp->isChecked();
    };
    auto* address = form::make<CMyIpAddrEdit>("lineEditIPAddress");
    auto* netmask = form::make<CMyIpAddrEdit>("lineEditNetMask");
    auto* gateway = form::make<CMyIpAddrEdit>("lineEditDefaultGateWay");
    constexpr auto kZero = editors::EmptyAddress::StoredAsZero;
    editors::bindIPv4(bindings(), address, wifi.ipAddress, tr("IP address error"), kZero).savedIf(fixedAddress);
    editors::bindIPv4(bindings(), netmask, wifi.subMask, tr("Submask error"), kZero).savedIf(fixedAddress);
    editors::inSubnet(
        editors::bindIPv4(bindings(), gateway, wifi.gateway, tr("Gateway error"), kZero).savedIf(fixedAddress), address,
        netmask, gateway, tr("SetGatewayFailed!"));
    for (CMyIpAddrEdit* edit : {address, netmask, gateway})
        edit->setMinimumHeight(20);
    enable.enables({m_key, m_encryption, m_keyType});
    enableWhen({address, netmask, gateway}, fixedAddress);

    connect(search, &QToolButton::clicked, this, &CNetWifiConfig::onbtnSearch);
    connect(m_table, &QTableView::clicked, this, &CNetWifiConfig::onClickedRow);
    // A key typed in one format means nothing in the other.
    connect(m_keyType, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index < 0 || index == m_lastKeyType)
            return;
        if (!isFilling())
            m_key->clear();
        m_lastKeyType = index;
    });

    setForm(form::rows({
        {form::span(m_table, 2)},
        {search},
        {enable},
        {dhcp},
        {ssid.label(), m_ssid},
        {form::label(tr("Encryp Type"), "labelEncrypType"), m_encryption},
        {form::label(tr("Key Type"), "labelKeyType"), m_keyType},
        {key.label(), m_key},
        {form::label(tr("IP"), "labelIPAddress"), address},
        {form::label(tr("SubMask"), "labelNetWask"), netmask},
        {form::label(tr("Default GateWay"), "labelDefaultGateWay"), gateway},
    }));
    // The encryption is the chosen network's, and not the operator's to change.
    form::setRowVisible(m_encryption, false);
    form::setRowVisible(m_keyType, false);
}

bool CNetWifiConfig::isWep() const
{
    return m_encryption->currentText() == QLatin1String(kWepName);
}

void CNetWifiConfig::showEncryption(const QString& encryption)
{
    m_encryption->clear();
    if (!encryption.isEmpty())
        m_encryption->addItem(encryption);
    m_encryption->setCurrentIndex(0);
    form::setRowVisible(m_keyType, isWep());
}

void CNetWifiConfig::fill()
{
    m_chosen.reset();
    m_networks->removeRows(0, m_networks->rowCount());
    showEncryption(scanText(record().wifi.encrypType));
    m_lastKeyType = m_keyType->currentIndex();
}

void CNetWifiConfig::onbtnSearch()
{
    link()->scanWifi(this, [this](const ConfigLink::Answer<DCC_NET_WIFI_SEARCH>& answer) {
        if (answer.succeeded())
            showNetworks(*answer.record);
    });
}

void CNetWifiConfig::showNetworks(const SDK_NetWifiDeviceAll& found)
{
    m_found = found;
    m_chosen.reset();
    m_networks->removeRows(0, m_networks->rowCount());
    const int count = records::usedCount(m_found.count, m_found.entries);
    for (int row = 0; row < count; ++row) {
        const SDK_NetWifiScanEntry& network = m_found.entries[row];
        m_networks->appendRow({centredCell(scanText(network.ssid)), centredCell(scanText(network.authMode)),
                               centredCell(signalText(network.signalLevel))});
    }
}

void CNetWifiConfig::onClickedRow(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int count = records::usedCount(m_found.count, m_found.entries);
    if (index.row() < 0 || index.row() >= count) {
        m_chosen.reset();
        return;
    }
    m_chosen = m_found.entries[index.row()];
    showEncryption(scanText(m_chosen->encrypType));
    if (isWep())
        m_keyType->setCurrentIndex(Hexadecimal);
    m_ssid->setText(scanText(m_chosen->ssid));
}

bool CNetWifiConfig::store()
{
    if (!m_chosen)
        return true;
    // The chosen network's own texts go as the scan gave them, whole.
    NET_WIFI_BLOCK& wifi = record().wifi;
    wifi.keyType = isWep() ? m_keyType->currentIndex() : Ascii;
    wifi.clearedOnChoice = 0;
    std::memcpy(wifi.authMode, m_chosen->authMode, sizeof wifi.authMode);
    std::memcpy(wifi.encrypType, m_chosen->encrypType, sizeof wifi.encrypType);
    std::memcpy(wifi.ssid, m_chosen->ssid, sizeof wifi.ssid);
    std::memcpy(wifi.netType, m_chosen->netType, sizeof wifi.netType);
    return true;
}
