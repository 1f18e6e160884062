#include "CRemoteChannelDlg.h"

#include "CGlobalLogic.h"
#include "CLoadingTableView.h"
#include "CMainIni.h"
#include "CMyIpAddrEdit.h"
#include "CRemoteNetSetDlg.h"
#include "Cells.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "RemoteDevices.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include <cstring>

namespace {

enum FoundColumn { FoundNumber, FoundName, FoundMac, FoundAddress, FoundPort };

// The kinds of a found device, as the newer search tells them.
enum FoundKind { KindPrivate = 0, KindOnvif = 1, KindMac = 2, KindOther = 128 };

constexpr int kSearchPrivateItem = 0;

// Recorders of these versions take sources over their own protocol only, which they call TCP.
bool speaksOnlyTcp(std::string_view version)
{
    for (const char* model : {"R07", "R08", "R09", "R10"}) {
        if (version.find(model) != std::string_view::npos)
            return true;
    }
    return false;
}

template <std::size_t N>
void setLocal(char (&field)[N], const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    records::setText(field, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

CRemoteChannelDlg::CRemoteChannelDlg(QWidget* parent)
    : CBoxDialog("CRemoteChannelDlg", parent)
    , m_netSet(new CRemoteNetSetDlg(this))
    , m_model(new QStandardItemModel(this))
    , m_fields(new QWidget)
    , m_name(form::lineEdit("lineEditCfgName"))
    , m_deviceType(form::comboBox("comboBoxDevType"))
    , m_protocol(form::comboBox("comboBoxProtocol"))
    , m_remoteChannel(form::lineEdit("lineEditRemoteChannel"))
    , m_streamLabel(form::label(tr("Stream"), "labelStream"))
    , m_stream(form::comboBox("comboBoxStream"))
    , m_addressLabel(form::label(tr("IPAddress"), "labelIPAddress"))
    , m_address(form::make<CMyIpAddrEdit>("lineEditIPAddress"))
    , m_otherAddress(form::lineEdit("lineEditOtherAddress"))
    , m_netConfig(form::button(tr("NetConfig")))
    , m_portLabel(form::label(tr("PortNum"), "labelPortNum"))
    , m_port(form::lineEdit("lineEditPortNum"))
    , m_user(form::lineEdit("lineEditUserName"))
    , m_password(form::passwordEdit("lineEditPassword"))
    , m_searchLabel(form::label(tr("Protocol"), "labelProtocol1"))
    , m_searchType(form::comboBox("comboBoxProtocol1"))
    , m_searchButton(form::button(tr("Search")))
    , m_list(new CLoadingTableView)
    , m_ok(form::primaryButton(tr("OK")))
{
    setWindowTitle(tr("Remote Channel Config"));
    resize(640, 687);
    m_list->setObjectName("tableViewDevice");
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Device Name"), tr("MAC"), tr("IP Address"), tr("PortNum")});
    m_list->init(m_model, true);
    form::setUpTable(m_list);
    m_list->verticalHeader()->hide();
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->horizontalHeader()->setSectionsClickable(true);
    m_list->horizontalHeader()->setSortIndicatorShown(true);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter); // over the centred cells
    const int mac = fontMetrics().horizontalAdvance("00:00:00:00:00:00") + 2 * form::kMargin;
    const int address = fontMetrics().horizontalAdvance("255.255.255.255") + 2 * form::kMargin;
    const int widths[] = {50, 100, std::max(100, mac), std::max(100, address), 100};
    for (int column = FoundNumber; column <= FoundPort; ++column)
        m_list->horizontalHeader()->resizeSection(column, widths[column]);
    m_otherAddress->hide();

    QToolButton* cancel = form::button(tr("Cancel"));
    form::fill(
        m_fields,
        form::column({
            form::grid({
                {form::label(tr("CfgName"), "labelCfgName"), m_name},
                {form::label(tr("DevType"), "labelDevType"), m_deviceType, form::label(tr("Protocol"), "labelProtocol"),
                 m_protocol},
                {form::label(tr("RemoteChannel"), "labelRemoteChannel"), m_remoteChannel, m_streamLabel, m_stream},
                {m_addressLabel, form::row({form::grow(m_address), form::grow(m_otherAddress)}, 0), m_netConfig},
                {m_portLabel, m_port},
                {form::label(tr("UserName"), "labelUserName"), m_user, form::label(tr("Password"), "labelPassword"),
                 m_password},
                {form::span(form::separator(), 4)},
                // In the grid, so that the search's choice is as wide as the fields above it.
                {m_searchLabel, m_searchType, m_searchButton},
            }),
            form::grow(m_list),
        }),
        0);
    form::fill(this, form::column({form::grow(m_fields), form::row({form::stretch, m_ok, cancel, form::stretch})}, 10),
               QMargins(40, 20, 40, 30));

    connect(m_list, &QTableView::clicked, this, &CRemoteChannelDlg::onClickedRow);
    connect(m_ok, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnOK);
    connect(cancel, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnCancel);
    connect(m_searchButton, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnSearch);
    connect(m_netConfig, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnSetNetConfig);
    connect(this, &CRemoteChannelDlg::searchStateChanged, m_list, &QWidget::setDisabled);
    connect(m_protocol, qOverload<int>(&QComboBox::currentIndexChanged), this, &CRemoteChannelDlg::onProtocolChanged);
}

void CRemoteChannelDlg::setDigitalInfo(tagHalden_NetDecorderConfigV3* entry, int entryCount, ConfigLink* link,
                                       long device, int channel)
{
    m_link = link;
    m_device = device;
    m_channel = channel;
    ++m_use;
    if (entry) {
        if (entry->Protocol == SOURCE_NAT) // a NAT source has no port of its own
            entry->Port = CMainIni::DeviceDefaultPort().toInt();
        m_entry = *entry;
        m_newIndex = -1;
    } else {
        m_entry = {};
        m_address->setText({});
        m_newIndex = entryCount;
    }
    m_newerSearch = false;
    m_currentRow = m_previousRow = -1;
    clearFound();
    emit searchStateChanged(false);

    // Nothing is offered until the recorder has said what it takes.
    m_fields->setEnabled(false);
    m_ok->setEnabled(false);
    if (!m_link)
        return;
    const unsigned use = m_use;
    m_link->request<DCC_REMOTE_CHANNEL>(this,
                                        [this, use](const ConfigLink::Answer<DCC_REMOTE_CHANNEL>& answer) {
                                            if (use != m_use)
                                                return;
                                            if (!answer.succeeded()) {
                                                FancyMessageBox::showMessage(tr("Remote Channel Config") + ' '
                                                                             + CGlobalLogic::parseError(answer.result));
                                                return;
                                            }
                                            onUpdateDeviceCofnig(*answer.record);
                                        },
                                        {true});
}

void CRemoteChannelDlg::onUpdateDeviceCofnig(const DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO& capabilities)
{
    m_capabilities = capabilities;
    const DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO& can = m_capabilities;
    m_fields->setEnabled(true);
    m_ok->setEnabled(true);
    for (QWidget* control : std::initializer_list<QWidget*>{m_searchButton, m_deviceType, m_remoteChannel, m_netConfig})
        control->setEnabled(true);
    m_address->setEnabled(true);

    m_deviceType->clear();
    m_deviceType->addItems({tr("IPC"), tr("DVR"), tr("HVR")});
    {
        const QSignalBlocker quiet(m_protocol);
        m_protocol->clear();
        if (speaksOnlyTcp(records::textOf(can.SoftwareVersion))) {
            m_protocol->addItem(tr("TCP"), SOURCE_PRIVATE);
            m_protocol->setEnabled(false);
        } else {
            m_protocol->addItem(tr("Private"), SOURCE_PRIVATE);
            m_protocol->addItem(tr("ONVIF"), SOURCE_ONVIF);
            if (can.SupportProtocolMac & 1)
                m_protocol->addItem(tr("MAC"), SOURCE_MAC);
            if (can.SupportProtocolNat & 1)
                m_protocol->addItem(tr("NAT"), SOURCE_NAT);
            m_protocol->setEnabled(((can.SupportOnvifClient | can.SupportProtocolMac | can.SupportProtocolNat) & 1)
                                   != 0);
        }
        m_protocol->setCurrentIndex(0);
    }
    onProtocolChanged(0);
    m_stream->clear();
    m_stream->addItems({tr("MainStream"), tr("ExtStream")});

    m_remoteChannel->setText("1");
    if (m_newIndex >= 0)
        m_name->setText(QStringLiteral("chConfig%1").arg(m_newIndex + 1));
    m_user->setText("admin");
    m_port->setText(CMainIni::DeviceDefaultPort());
    m_newerSearch = can.SupportLocalSearch & 1;

    m_searchType->clear();
    m_searchType->addItem(tr("Private"), kSearchPrivateItem);
    m_searchType->addItem(tr("ONVIF"), SEARCH_ONVIF);
    if (can.SupportProtocolMac & 1)
        m_searchType->addItem(tr("MAC"), SEARCH_MAC);
    m_searchType->addItem(tr("All"), SEARCH_ALL);
    m_searchType->setEnabled(((can.SupportOnvifClient | can.SupportProtocolMac) & 1) != 0);
    m_searchType->setCurrentIndex(0);

    m_netConfig->setEnabled(false);
    m_netConfig->setVisible(can.SupportSetIP & 1);
    m_address->setText({});
    m_otherAddress->clear();
    m_password->setText(CMainIni::DeviceDefaultPwd());
    m_shownAddress.clear();
    m_streamLabel->setVisible(!(can.SupportNVR & 1));
    m_stream->setVisible(!(can.SupportNVR & 1));

    if (m_entry.Address[0] == '\0')
        return;
    const tagHalden_NetDecorderConfigV3& entry = m_entry;
    m_name->setText(digital::localText(records::textOf(entry.ConfigName)));
    m_user->setText(digital::localText(records::textOf(entry.UserName)));
    m_password->setText(digital::localText(records::textOf(entry.Password)));
    m_port->setText(QString::number(entry.Port));
    m_remoteChannel->setText(QString::number(qint64(entry.RemoteChannel) + 1));
    m_deviceType->setCurrentIndex(entry.DevType >= 0 && entry.DevType < m_deviceType->count() ? entry.DevType : -1);
    m_stream->setCurrentIndex(entry.StreamType >= 0 && entry.StreamType < m_stream->count() ? entry.StreamType : -1);
    selectProtocol(entry.Protocol);
    m_shownAddress = digital::localText(records::textOf(entry.Address));
    const bool plain =
        protocolValue() == SOURCE_NAT || protocolValue() == SOURCE_MAC || !remote::isAddress(m_shownAddress);
    showPlainAddress(plain);
    if (plain)
        m_otherAddress->setText(m_shownAddress);
    else
        m_address->setText(m_shownAddress);
    m_netConfig->setEnabled(false);
    if (entry.DevType == 3) { // a source that the recorder found for itself
        for (QWidget* control :
             std::initializer_list<QWidget*>{m_searchButton, m_deviceType, m_remoteChannel, m_netConfig, m_protocol})
            control->setEnabled(false);
        m_address->setEnabled(false);
    }
}

void CRemoteChannelDlg::selectProtocol(int value)
{
    const int index = m_protocol->findData(value);
    if (index >= 0)
        m_protocol->setCurrentIndex(index);
}

int CRemoteChannelDlg::protocolValue() const
{
    return m_protocol->currentIndex() < 0 ? SOURCE_PRIVATE : m_protocol->currentData().toInt();
}

void CRemoteChannelDlg::showPlainAddress(bool plain)
{
    m_otherAddress->setVisible(plain);
    m_address->setVisible(!plain);
}

void CRemoteChannelDlg::setSearchAreaVisible(bool visible)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_portLabel, m_port, m_searchLabel, m_searchType, m_searchButton, m_list})
        widget->setVisible(visible);
}

void CRemoteChannelDlg::onProtocolChanged(int index)
{
    const int value = index < 0 ? SOURCE_PRIVATE : m_protocol->itemData(index).toInt();
    if (value == SOURCE_NAT) {
        showPlainAddress(true);
        m_addressLabel->setText(tr("SeriesID"));
        setSearchAreaVisible(false);
        return;
    }
    showPlainAddress(value == SOURCE_MAC);
    m_addressLabel->setText(value == SOURCE_MAC ? tr("MACAddress") : tr("IPAddress"));
    setSearchAreaVisible(true);
    const tagHalden_NetworkCommon* device = foundAt(m_currentRow);
    if (!device || device->ExtraValue2 != KindMac)
        return;
    if (value == SOURCE_PRIVATE) {
        m_address->setText(remote::addressText(device->HostIP));
    } else if (value == SOURCE_MAC) {
        m_otherAddress->setText(digital::localText(records::textOf(device->MAC)));
    }
}

void CRemoteChannelDlg::onbtnSearch()
{
    m_currentRow = m_previousRow = -1;
    m_netConfig->setEnabled(false);
    clearFound();
    if (!m_link)
        return;
    ConfigLink::Asking asking{true};
    if (m_newerSearch) {
        const int type = m_searchType->currentIndex() < 0 ? kSearchPrivateItem : m_searchType->currentData().toInt();
        if (type == kSearchPrivateItem)
            asking.flag = SEARCH_PRIVATE;
        else if (type == SEARCH_ONVIF || type == SEARCH_MAC || type == SEARCH_ALL)
            asking.flag = type;
        else
            return;
    } else {
        asking.length = sizeof(LocalDeviceList);
    }
    emit searchStateChanged(true);
    const unsigned search = ++m_search;
    const unsigned use = m_use;
    m_link->request<DCC_REMOTE_DEVICE_SEARCH>(
        this,
        [this, search, use](const ConfigLink::Answer<DCC_REMOTE_DEVICE_SEARCH>& answer) {
            if (search == m_search && use == m_use)
                onUpdateSearchDevice(answer);
        },
        asking);
}

void CRemoteChannelDlg::onUpdateSearchDevice(const ConfigLink::Answer<DCC_REMOTE_DEVICE_SEARCH>& answer)
{
    emit searchStateChanged(false);
    if (!answer.succeeded()) {
        emit searchFailed(answer.result);
        return;
    }
    clearFound();
    const std::vector<tagHalden_NetworkCommon> found =
        answer.length == -1 ? remote::olderSearchList(*reinterpret_cast<const LocalDeviceList*>(answer.record))
                            : remote::searchList(*answer.record, answer.length);
    for (const tagHalden_NetworkCommon& device : found)
        appendFound(device);
}

void CRemoteChannelDlg::appendFound(const tagHalden_NetworkCommon& device)
{
    m_found.push_back(device);
    m_model->appendRow({
        digital::readOnlyCell(QString::number(m_found.size())),
        digital::readOnlyCell(digital::localText(records::textOf(device.HostName))),
        digital::readOnlyCell(digital::localText(records::textOf(device.MAC))),
        digital::readOnlyCell(remote::addressText(device.HostIP)),
        digital::readOnlyCell(QString::number(device.TcpPort)),
    });
}

void CRemoteChannelDlg::clearFound()
{
    m_found.clear();
    m_model->removeRows(0, m_model->rowCount());
}

const tagHalden_NetworkCommon* CRemoteChannelDlg::foundAt(int row) const
{
    return row >= 0 && row < foundCount() ? &m_found[row] : nullptr;
}

void CRemoteChannelDlg::onClickedRow(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_previousRow = m_currentRow;
    m_currentRow = index.row();
    const tagHalden_NetworkCommon* device = foundAt(m_currentRow);
    if (!device)
        return;
    m_address->setText(remote::addressText(device->HostIP));
    m_port->setText(QString::number(device->TcpPort));
    if (!m_newerSearch) {
        if (device->ExtraValue2 == KindOnvif)
            m_netConfig->setEnabled(false);
        else if (device->ExtraValue2 == KindPrivate || device->ExtraValue2 == KindMac)
            m_netConfig->setEnabled(true);
        return;
    }
    const bool nat = m_capabilities.SupportProtocolNat & 1;
    switch (device->ExtraValue2) {
    case KindPrivate:
        selectProtocol(nat ? SOURCE_NAT : SOURCE_PRIVATE);
        m_netConfig->setEnabled(true);
        break;
    case KindOnvif:
    case KindOther:
        selectProtocol(nat ? SOURCE_NAT : SOURCE_ONVIF);
        m_netConfig->setEnabled(false);
        break;
    case KindMac:
        selectProtocol(nat ? SOURCE_NAT : SOURCE_MAC);
        m_netConfig->setEnabled(true);
        break;
    default:
        break;
    }
    if (protocolValue() == SOURCE_MAC) {
        m_otherAddress->setText(digital::localText(records::textOf(device->MAC)));
        m_addressLabel->setText(tr("MACAddress"));
    }
}

void CRemoteChannelDlg::onbtnSetNetConfig()
{
    CRemoteNetSetDlg& netSet = *m_netSet;
    netSet._strUser = m_user->text();
    netSet._strPassword = m_password->text();
    const int row = m_currentRow;
    const tagHalden_NetworkCommon* device = foundAt(row);
    const tagHalden_NetworkCommon& recorder = m_capabilities.NetCommon;
    const QString stored = digital::localText(records::textOf(m_entry.Address));
    if (!stored.isEmpty()) {
        netSet._strAddress = stored;
        netSet._subnetMask = recorder.Submask;
        netSet._gateway = recorder.Gateway;
        netSet._bNetCopied = false;
        netSet._nDevType = 3;
        // The request names this entry's device, and none found before, so that the recorder moves no other
        // device, such as the one that the channel shows from another entry: by its MAC address when the entry
        // is addressed so, otherwise by its address (or serial id) in place of the name.
        netSet._netCommon = {};
        if (m_entry.Protocol == SOURCE_MAC)
            setLocal(netSet._netCommon.MAC, stored);
        else
            setLocal(netSet._netCommon.HostName, stored);
        if (device && m_address->text() != stored) {
            netSet._netCommon = *device;
            netSet._nDevType = m_deviceType->currentIndex();
            netSet._bNetCopied = true;
        }
    } else {
        if (!device)
            return;
        netSet._netCommon = *device;
        netSet._bNetCopied = true;
        netSet._nDevType = m_deviceType->currentIndex();
    }
    std::memcpy(netSet._recorderIp.data(), &recorder.HostIP, 4);
    std::memcpy(netSet._recorderMask.data(), &recorder.Submask, 4);
    std::memcpy(netSet._recorderGateway.data(), &recorder.Gateway, 4);
    netSet._nChannel = m_channel;
    if (netSet.exec() != QDialog::Accepted || !m_link)
        return;

    const SDK_IPSetCfg request = netSet._ipSetCfg;
    const unsigned use = m_use;
    const int forRow = device ? row : -1;
    m_link->send<DCC_REMOTE_DEVICE_NET>(
        request, this, [this, use, forRow, address = request.NetCommon.HostIP](int result) {
            if (use == m_use)
                onUpdateModifyDeviceIP(result, forRow, address);
            else
                FancyMessageBox::showMessage(result > 0 ? tr("Modify Device IP Success!")
                                                        : tr("Modify Device IP failed!"));
        });
}

// The answer belongs to the row that the request was built for, whichever row is current now.
void CRemoteChannelDlg::onUpdateModifyDeviceIP(int result, int row, NetworkIPv4 address)
{
    if (result > 0) {
        FancyMessageBox::showMessage(tr("Modify Device IP Success!"));
        const QString text = remote::addressText(address);
        m_netSet->_strAddress = text;
        if (row == m_currentRow)
            m_address->setText(text);
        if (row >= 0 && row < foundCount()) {
            m_found[row].HostIP = address;
            m_model->setItem(row, FoundAddress, digital::readOnlyCell(text));
        }
    } else {
        FancyMessageBox::showMessage(tr("Modify Device IP failed!"));
    }
}

bool CRemoteChannelDlg::refusesInput()
{
    const auto refuse = [](QWidget* control, const QString& message) {
        FancyMessageBox::showMessage(message);
        control->setFocus();
        return true;
    };
    if (m_address->isVisibleTo(this)) {
        if (!remote::isAddress(m_address->text()))
            return refuse(m_address, tr("Please enter a whole IP address, four numbers from 0 to 255"));
    } else if (m_otherAddress->text().trimmed().isEmpty()) {
        return refuse(m_otherAddress, tr("Please enter the address of the remote device"));
    }
    bool number = false;
    if (m_port->isVisibleTo(this) && m_port->isEnabled()) {
        const int port = m_port->text().toInt(&number);
        if (!number || port < 1 || port > 65535)
            return refuse(m_port, tr("The port must be a number from 1 to 65535"));
    }
    if (m_remoteChannel->isEnabled()) {
        const int channel = m_remoteChannel->text().toInt(&number);
        if (!number || channel < 1)
            return refuse(m_remoteChannel, tr("The remote channel must be a number of 1 or more"));
    }
    return false;
}

void CRemoteChannelDlg::onbtnOK()
{
    if (refusesInput())
        return;
    tagHalden_NetDecorderConfigV3& entry = m_entry;
    setLocal(entry.ConfigName, m_name->text());
    if (m_remoteChannel->isEnabled())
        entry.RemoteChannel = m_remoteChannel->text().toInt() - 1;
    if (m_stream->currentIndex() >= 0)
        entry.StreamType = m_stream->currentIndex();
    if (m_protocol->currentIndex() >= 0)
        entry.Protocol = protocolValue();
    const QString address = m_address->isVisibleTo(this) ? m_address->text() : m_otherAddress->text().trimmed();
    if (address != m_shownAddress)
        setLocal(entry.Address, address);
    bool number = false;
    const int port = m_port->text().toInt(&number);
    if (m_port->isVisibleTo(this) || number)
        entry.Port = number ? port : 0;
    setLocal(entry.UserName, m_user->text());
    setLocal(entry.Password, m_password->text());
    if (m_deviceType->currentIndex() >= 0)
        entry.DevType = m_deviceType->currentIndex();
    clearFound();
    accept();
}

void CRemoteChannelDlg::onbtnCancel()
{
    clearFound();
    reject();
}
