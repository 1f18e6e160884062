// The network service pages that no button reaches, on a sheet of tabs that holds them all.
#include "CMyIpAddrEdit.h"
#include "CNet3GConfig.h"
#include "CNetARSPConfig.h"
#include "CNetAlarmCenterConfig.h"
#include "CNetDASConfig.h"
#include "CNetDHCPConfig.h"
#include "CNetDomainServerSetConfig.h"
#include "CNetGodEyeConfig.h"
#include "CNetKeyBoardConfig.h"
#include "CNetLocalSDKPlatformConfig.h"
#include "CNetMobileConfig.h"
#include "CNetNTPConfig.h"
#include "CNetPMSConfig.h"
#include "CNetPhoneConfig.h"
#include "CNetPhoneMultiMediaMsgConfig.h"
#include "CNetSPVMNConfig.h"
#include "CNetUPNPConfig.h"
#include "CNetVPNConfig.h"
#include "CNetWifiConfig.h"
#include "ConfigPageRegistry.h"
#include "NetworkTabsTest.h"

#include <QLabel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

using records::setText;

namespace {

struct ServicePage {
    const char* tab;
    DeviceConfigCommand command;
    bool saved; // the module refuses to save the others
};

const ServicePage kPages[] = {
    {"Wi-Fi", DCC_NET_WIFI, true},      {"NTP", DCC_NET_NTP, true},
    {"UPnP", DCC_NET_UPNP, true},       {"Mobile", DCC_NET_MOBILE, true},
    {"3G", DCC_NET_3G, true},           {"Alarm Center", DCC_NET_ALARM_CENTER, true},
    {"ARSP", DCC_NET_ARSP, true},       {"DAS", DCC_NET_DAS, true},
    {"Push", DCC_NET_PMS, true},        {"Phone", DCC_NET_PHONE, false},
    {"MMS", DCC_NET_PHONE_MMS, false},  {"Keyboard", DCC_NET_KEYBOARD, false},
    {"GodEye", DCC_NET_GOD_EYE, false}, {"Platform", DCC_NET_LOCAL_SDK_PLATFORM, false},
    {"VPN", DCC_NET_VPN, false},        {"Domain", DCC_NET_DOMAIN_SERVER, false},
    {"SPVMN", DCC_NET_SPVMN, false},
};

class ServicesTest : public NetworkTabsTest {
protected:
    ConfigPageRegistry pages() const override { return serviceSheet(); }

    template <class Record>
    void expectStored(DeviceConfigCommand command, const Record& expected)
    {
        EXPECT_TRUE(bytesOf(*read<Record>(camera, 0, command)) == bytesOf(expected));
    }
    static QByteArray recordOf(long device, DeviceConfigCommand command)
    {
        QByteArray record(configRecordSize(command), '\0');
        EXPECT_EQ(logic().getDeviceConfig_By_Sync(device, 0, command, record.data(), record.size(), -1), 1);
        return record;
    }
};

} // namespace

TEST_F(ServicesTest, EveryPageSendsBackWhatCameAndTheRefusedOnesChangeNothing)
{
    select(camera, 0);
    open("Network");
    for (const ServicePage& service : kPages) {
        SCOPED_TRACE(service.tab);
        showTab(service.tab);
        const QByteArray before = recordOf(camera, service.command);
        QByteArray sent;
        const QObject receiver;
        QObject::connect(&page(), &CConfigPageBase::saveConfig, &receiver,
                         [&](int, char* data, int length) { sent = QByteArray(data, length); });
        const QString notice = apply();
        EXPECT_TRUE(sent == before);
        // Every page's notice carries its name.
        const QString name = findConfigCommand(service.command)->saveName;
        if (service.saved) {
            EXPECT_EQ(notice, name + " Success");
        } else {
            EXPECT_TRUE(notice.startsWith(name + " Save Config ")) << qPrintable(notice);
        }
        EXPECT_TRUE(recordOf(camera, service.command) == before);
    }
}

TEST_F(ServicesTest, RefusedPagesShowTheDevicesValuesAndKeepThemOnApply)
{
    openTab(camera, 0, "Keyboard");
    EXPECT_EQ(list("comboBoxTransferPro")->currentText(), "TCP");
    EXPECT_EQ(list("comboBoxProtocol")->currentText(), "General");
    EXPECT_EQ(edit("lineEditHostPort")->text(), "9001");
    EXPECT_EQ(edit("lineEditAddress")->text(), "1");
    EXPECT_GT(list("comboBoxProtocol")->count(), 0);
    EXPECT_FALSE(edit("lineEditHostPort")->isEnabled()); // the keyboard is off

    const struct {
        const char* tab;
        DeviceConfigCommand command;
        const char* box;
        const char* edit;
    } edits[] = {
        {"Keyboard", DCC_NET_KEYBOARD, "checkBox", "lineEditHostPort"},
        {"Phone", DCC_NET_PHONE, "checkBoxEnable", "lineEditPhoneNum1"},
        {"MMS", DCC_NET_PHONE_MMS, "checkBoxEnable", "lineEditMmscDomain"},
        {"GodEye", DCC_NET_GOD_EYE, "checkBoxEnable", "lineEditMainAddress"},
        {"Platform", DCC_NET_LOCAL_SDK_PLATFORM, "checkBoxEnable", "lineEditUserName"},
        {"VPN", DCC_NET_VPN, "checkBoxEnable", "lineEditPassword"},
        {"Domain", DCC_NET_DOMAIN_SERVER, "checkBoxEnable", "lineEditServerName"},
        {"SPVMN", DCC_NET_SPVMN, "checkBoxEnable", "lineEditSerIP"},
    };
    for (const auto& refused : edits) {
        SCOPED_TRACE(refused.tab);
        showTab(refused.tab);
        const QByteArray before = recordOf(camera, refused.command);
        box(refused.box)->click();
        type(refused.edit, "4321");
        const QString notice = apply();
        const QString name = findConfigCommand(refused.command)->saveName;
        EXPECT_TRUE(notice.startsWith(name + " Save Config ") && !notice.endsWith("Success")) << qPrintable(notice);
        EXPECT_TRUE(recordOf(camera, refused.command) == before);
    }
    // The device names its VPN server by address.
    showTab("VPN");
    EXPECT_TRUE(address("lineEditHostIP")->isVisible());
    EXPECT_FALSE(edit("lineEditServerName")->isVisible());
    EXPECT_FALSE(edit("lineEditPort")->isVisible());

    // Passwords are never shown.
    for (const char* tab : {"Platform", "VPN", "Domain"}) {
        showTab(tab);
        for (QLineEdit* field : page().findChildren<QLineEdit*>()) {
            if (field->objectName().contains("Pass", Qt::CaseInsensitive)) {
                EXPECT_EQ(field->echoMode(), QLineEdit::Password) << tab;
            }
        }
    }
}

TEST_F(ServicesTest, NtpKeepsAServerNameAndWritesATypedAddressPlainly)
{
    change<tagHalden_NetNTPConfig>(camera, 0, DCC_NET_NTP, [](auto& ntp) {
        ntp.enable = 1;
        setText(ntp.serverAddress, "time.example.org");
        ntp.timeZone = 13;
    });
    openTab(camera, 0, "NTP");
    auto expected = read<tagHalden_NetNTPConfig>(camera, 0, DCC_NET_NTP);
    EXPECT_EQ(address("lineEditHostIP")->text(), "...");
    EXPECT_EQ(list("comboBoxTimeZone")->currentText(), "GMT+08:00");
    EXPECT_EQ(edit("lineEditHostPort")->text(), "123");
    EXPECT_EQ(edit("lineEditUpdateInterval")->text(), "60");

    choose("comboBoxTimeZone", "GMT-05:00");
    EXPECT_EQ(apply(), "NTP Success");
    expected->timeZone = 25;
    expectStored(DCC_NET_NTP, *expected);

    typeOctets("lineEditHostIP", {"10", "", "0", "1"});
    expectRefused("Address error");
    typeOctets("lineEditHostIP", {"010", "0", "0", "1"});
    type("lineEditUpdateInterval", "1440");
    EXPECT_EQ(apply(), "NTP Success");
    setText(expected->serverAddress, "10.0.0.1");
    expected->updateInterval = 1440;
    expectStored(DCC_NET_NTP, *expected);

    box("checkBoxEnableNtp")->click();
    EXPECT_FALSE(edit("lineEditHostPort")->isEnabled());
    EXPECT_FALSE(list("comboBoxTimeZone")->isEnabled());
}

TEST_F(ServicesTest, UpnpShowsThePortsOnlyWhileTheyAreValidAndSavesTheSwitchAlone)
{
    const struct {
        std::uint8_t enable, valid;
        const char* shown;
    } cases[] = {{1, 0, "0"}, {1, 1, "34567"}, {0, 1, "0"}};
    for (const auto& upnp : cases) {
        change<tagHalden_NetUPNPConfig>(camera, 0, DCC_NET_UPNP,
                                        [&](auto& block) { block = {upnp.enable, upnp.valid, {}, 80, 34567, 34599}; });
        openTab(camera, 0, "UPnP");
        EXPECT_EQ(edit("lineEditTcpPort")->text(), upnp.shown);
        EXPECT_FALSE(edit("lineEditTcpPort")->isEnabled());
        EXPECT_TRUE(box("checkBoxEnableUPNP")->isEnabled());
        clickButton(*frame, "Cancel");
    }
    openTab(camera, 0, "UPnP");
    auto expected = read<tagHalden_NetUPNPConfig>(camera, 0, DCC_NET_UPNP);
    box("checkBoxEnableUPNP")->click();
    EXPECT_EQ(apply(), "UPnP Success");
    expected->enable = 1;
    expectStored(DCC_NET_UPNP, *expected);
}

TEST_F(ServicesTest, SimpleFormsSaveExactlyWhatWasEdited)
{
    openTab(camera, 0, "Mobile");
    auto mobile = read<tagHalden_NetMobileConfig>(camera, 0, DCC_NET_MOBILE);
    EXPECT_EQ(edit("lineEditHostPort")->text(), "8001");
    EXPECT_FALSE(edit("lineEditHostPort")->isEnabled());
    box("checkBoxEnableMobile")->click();
    type("lineEditHostPort", "34599");
    EXPECT_EQ(apply(), "Mobile Success");
    mobile->enable = 1;
    mobile->port = 34599;
    expectStored(DCC_NET_MOBILE, *mobile);

    change<tagHalden_Net3GConfig>(camera, 0, DCC_NET_3G, [](auto& link) {
        link.enable = 2; // bit 0 clear
        link.networkType = 9;
        setText(link.userName, "dialer");
    });
    showTab("3G");
    auto net3g = read<tagHalden_Net3GConfig>(camera, 0, DCC_NET_3G);
    EXPECT_FALSE(box("checkBoxEnableWireless")->isChecked());
    EXPECT_FALSE(edit("lineEditUserName")->isEnabled());
    EXPECT_EQ(list("comboBoxWirelessType")->currentIndex(), -1);
    EXPECT_EQ(edit("lineEditUserName")->text(), "dialer");
    box("checkBoxEnableWireless")->click();
    type("lineEditWirelessAP", "internet");
    address("lineEditIPAddress")->setText("192.168.1.10");
    EXPECT_EQ(apply(), "3G Success");
    net3g->enable = 1;
    setText(net3g->accessPointName, "internet");
    net3g->ipAddress = storedAddress("192.168.1.10");
    expectStored(DCC_NET_3G, *net3g); // the unknown type goes back as it came

    change<tagHalden_NetDASConfig>(camera, 0, DCC_NET_DAS, [](auto& das) {
        das.enable = 1;
        setText(das.serialNumber, "SN-0123456789");
    });
    showTab("DAS");
    auto das = read<tagHalden_NetDASConfig>(camera, 0, DCC_NET_DAS);
    EXPECT_EQ(edit("lineEditSerialNO")->text(), "SN-0123456789");
    type("lineEditSerialNO", "SN-9");
    type("lineEditPassword", QString(63, 'p'));
    EXPECT_EQ(edit("lineEditPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(apply(), "DAS Success");
    setText(das->serialNumber, "SN-9"); // zeros to the end of the field
    setText(das->password, std::string(63, 'p'));
    expectStored(DCC_NET_DAS, *das);
}

TEST_F(ServicesTest, EntryPagesOfferTheDevicesEntriesAndStoreEachEditInItsOwn)
{
    change<tagHalden_NetARSPConfig>(camera, 0, DCC_NET_ARSP, [](auto& arsp) {
        const char* names[] = {"None", "NanRui", "None", "Other", "Third"};
        for (int entry = 0; entry < 5; ++entry) {
            setText(arsp.entries[entry].serviceName, names[entry]);
            arsp.entries[entry].enable = 1;
            arsp.entries[entry].serverPort = 9000 + entry;
        }
        setText(arsp.entries[3].serverAddress, "arsp.example.org");
    });
    openTab(camera, 0, "ARSP");
    auto arsp = read<tagHalden_NetARSPConfig>(camera, 0, DCC_NET_ARSP);
    EXPECT_EQ(items("comboBoxDDNSType"), QStringList({"IPServer", "Other", "Third"}));
    EXPECT_EQ(edit("lineEditHostPort")->text(), "9001");
    type("lineEditHostPort", "7001");
    choose("comboBoxDDNSType", "Other");
    EXPECT_EQ(edit("lineEditHostPort")->text(), "9003");
    EXPECT_EQ(address("lineEditHostIP")->text(), "..."); // a host name, kept
    type("lineEditFtpUser", "me");
    choose("comboBoxDDNSType", "Third");
    address("lineEditHostIP")->setText("10.1.2.3");
    choose("comboBoxDDNSType", "IPServer");
    EXPECT_EQ(edit("lineEditHostPort")->text(), "7001");
    EXPECT_EQ(apply(), "ARSP Success");
    arsp->entries[1].serverPort = 7001;
    setText(arsp->entries[3].userName, "me");
    setText(arsp->entries[4].serverAddress, "10.1.2.3");
    EXPECT_TRUE(bytesOf(*read<tagHalden_NetARSPConfig>(camera, 0, DCC_NET_ARSP)) == bytesOf(*arsp));

    showTab("Alarm Center");
    auto centers = read<tagHalden_NetAlarmCenterConfig>(camera, 0, DCC_NET_ALARM_CENTER);
    EXPECT_EQ(items("comboBoxProtoType"), QStringList({"GENERAL"}));
    EXPECT_EQ(edit("lineEditFtpHostPort")->text(), "9000");
    box("checkBoxEnableAlarmCenter")->click();
    box("checkBoxEnableLogReport")->click();
    address("lineEditServerName")->setText("10.0.0.7");
    EXPECT_EQ(apply(), "Alarm Center Success");
    centers->entries[0].enable = 1;
    centers->entries[0].logReport = 1;
    setText(centers->entries[0].serverAddress, "10.0.0.7");
    EXPECT_TRUE(bytesOf(*read<tagHalden_NetAlarmCenterConfig>(camera, 0, DCC_NET_ALARM_CENTER)) == bytesOf(*centers));

    change<tagHalden_NetAlarmCenterConfig>(camera, 0, DCC_NET_ALARM_CENTER, [](auto& none) {
        for (tagHalden_NetAlarmCenterEntry& entry : none.entries)
            setText(entry.protocolName, "NONE");
    });
    showTab("ARSP");
    showTab("Alarm Center");
    EXPECT_TRUE(items("comboBoxProtoType").isEmpty());
    EXPECT_FALSE(box("checkBoxEnableAlarmCenter")->isEnabled());
    EXPECT_FALSE(edit("lineEditFtpHostPort")->isEnabled());
}

TEST_F(ServicesTest, WifiScansAndSavesTheChosenNetwork)
{
    change<tagHalden_NetWifiConfig>(camera, 0, DCC_NET_WIFI, [](auto& wifi) {
        wifi.wifi.enable = 1;
        wifi.wifi.clearedOnChoice = 7;
        setText(wifi.wifi.ssid, "Old");
        setText(wifi.wifi.encrypType, "WEP");
        wifi.wifi.keyType = 0;
        setText(wifi.wifi.key, "0a1b2c");
    });
    openTab(camera, 0, "Wi-Fi");
    auto expected = read<tagHalden_NetWifiConfig>(camera, 0, DCC_NET_WIFI);
    EXPECT_EQ(edit("lineEditSSID")->text(), "Old");
    EXPECT_FALSE(edit("lineEditSSID")->isEnabled());
    EXPECT_TRUE(list("comboBoxKeyType")->isVisible());
    EXPECT_EQ(list("comboBoxKeyType")->currentText(), "Hex");
    EXPECT_EQ(edit("lineEditPPPoEPassWord")->text(), "0a1b2c");
    EXPECT_FALSE(box("checkBoxEnableNetDHCP")->isVisible() && expected->dhcpPresent == 0);

    // The key means nothing in another format.
    choose("comboBoxKeyType", "ASCII");
    EXPECT_TRUE(edit("lineEditPPPoEPassWord")->text().isEmpty());

    address("lineEditIPAddress")->setText("192.168.1.10");
    address("lineEditNetMask")->setText("255.255.255.0");
    address("lineEditDefaultGateWay")->setText("192.168.2.1");
    expectRefused("SetGatewayFailed!");
    address("lineEditDefaultGateWay")->setText("192.168.1.1");

    clickButton(page(), "Search");
    auto* table = child<QTableView>(page(), "tableViewAPList");
    ASSERT_TRUE(waitUntil([&] { return table->model()->rowCount() > 1; }));
    const QModelIndex second = table->model()->index(1, 0);
    const QString ssid = second.data().toString();
    table->clicked(second);
    EXPECT_EQ(edit("lineEditSSID")->text(), ssid);
    type("lineEditPPPoEPassWord", "secret");
    EXPECT_EQ(apply(), "Wi-Fi Success");

    const auto saved = read<tagHalden_NetWifiConfig>(camera, 0, DCC_NET_WIFI);
    EXPECT_EQ(saved->wifi.clearedOnChoice, 0);
    EXPECT_EQ(QString(saved->wifi.ssid), ssid);
    EXPECT_STREQ(saved->wifi.key, "secret");
    EXPECT_EQ(saved->wifi.ipAddress, storedAddress("192.168.1.10"));
    EXPECT_TRUE(std::memcmp(&saved->dhcpBlock, &expected->dhcpBlock, sizeof saved->dhcpBlock) == 0);
}

TEST_F(ServicesTest, SwitchingWifiOffKeepsTheRestAsItCame)
{
    change<tagHalden_NetWifiConfig>(camera, 0, DCC_NET_WIFI, [](auto& wifi) {
        wifi.wifi.enable = 1;
        setText(wifi.wifi.encrypType, "WEP");
        wifi.wifi.keyType = 0; // hexadecimal
        setText(wifi.wifi.key, "0a1b2c");
    });
    openTab(camera, 0, "Wi-Fi");
    auto expected = read<tagHalden_NetWifiConfig>(camera, 0, DCC_NET_WIFI);
    box("checkBoxEnableWifi")->click();
    EXPECT_FALSE(edit("lineEditPPPoEPassWord")->isEnabled());
    EXPECT_FALSE(address("lineEditIPAddress")->findChild<QLineEdit*>()->isEnabled());
    // Unused, the fixed address is not checked.
    typeOctets("lineEditDefaultGateWay", {"10", "", "", ""});
    EXPECT_EQ(apply(), "Wi-Fi Success");
    expected->wifi.enable = 0;
    expectStored(DCC_NET_WIFI, *expected);
}

// Firmware built before the wireless interface had DHCP of its own sends no DHCP block with its Wi-Fi settings.
class OlderWifiTest : public ServicesTest {
protected:
    QByteArray moreDevices() const override
    {
        return "[Lobby]\naddress = 127.0.0.23\nstored = true\nbuilt = 2012-05-30\n";
    }
};

TEST_F(OlderWifiTest, HidesTheDhcpBoxAndLeavesTheDhcpBlockAlone)
{
    const long older = idOf("Lobby");
    change<tagHalden_NetWifiConfig>(older, 0, DCC_NET_WIFI, [](auto& wifi) {
        wifi.wifi.enable = 1;
        setText(wifi.wifi.ssid, "Lobby");
    });
    openTab(older, 0, "Wi-Fi");
    auto expected = read<tagHalden_NetWifiConfig>(older, 0, DCC_NET_WIFI);
    ASSERT_EQ(expected->dhcpPresent, 0);
    EXPECT_FALSE(box("checkBoxEnableNetDHCP")->isVisible());
    EXPECT_TRUE(address("lineEditIPAddress")->findChild<QLineEdit*>()->isEnabled()); // no DHCP: a fixed address

    QByteArray sent;
    const QObject receiver;
    QObject::connect(&page(), &CConfigPageBase::saveConfig, &receiver,
                     [&](int, char* data, int length) { sent = QByteArray(data, length); });
    address("lineEditIPAddress")->setText("192.168.1.10");
    address("lineEditNetMask")->setText("255.255.255.0");
    address("lineEditDefaultGateWay")->setText("192.168.1.1");
    EXPECT_EQ(apply(), "Wi-Fi Success");
    expected->wifi.ipAddress = storedAddress("192.168.1.10");
    expected->wifi.subMask = storedAddress("255.255.255.0");
    expected->wifi.gateway = storedAddress("192.168.1.1");
    EXPECT_TRUE(sent == bytesOf(*expected)); // the DHCP block and its flag as they came
    EXPECT_TRUE(bytesOf(*read<tagHalden_NetWifiConfig>(older, 0, DCC_NET_WIFI)) == bytesOf(*expected));
}

TEST_F(ServicesTest, PushMessagesClearTheSubscribers)
{
    openTab(camera, 0, "Push");
    EXPECT_TRUE(box("checkBoxEnable")->isVisible());
    EXPECT_FALSE(edit("lineEditServerName")->isVisible());
    auto expected = read<tagHalden_NetPMSConfig>(camera, 0, DCC_NET_PMS);
    box("checkBoxEnable")->click();
    EXPECT_EQ(apply(), "Push Message Success");
    expected->pms.enable ^= 1;
    expectStored(DCC_NET_PMS, *expected);

    static_cast<CNetPMSConfig&>(page()).onbtnClear();
    auto* count = child<QLabel>(page(), "labelMaxSub");
    ASSERT_TRUE(waitUntil([&] { return count->text() == "MaxSub 0"; }));
}

TEST_F(ServicesTest, AFailedReadDisablesTheFormWithItsNotice)
{
    // Showing the sheet again shows its first tab.
    openTab(recorder, -1, "Wi-Fi");
    changeRecorder("fail = get66:-11\n"); // the Wi-Fi block
    const QString notice = "Wi-Fi Get Config " + CGlobalLogic::parseError(-11);
    // The site's change takes a moment.
    ASSERT_TRUE(waitUntil([&] {
        frame->onUpdateCurrentConfigPage();
        return waitUntil([this] { return page().isEnabled(); }) && takeNotices().contains(notice);
    }));
    EXPECT_FALSE(box("checkBoxEnableWifi")->isEnabled());
    EXPECT_FALSE(child<QTableView>(page(), "tableViewAPList")->isEnabled());
    EXPECT_FALSE(page().apply());
}

TEST(NetworkPlaceholders, HaveAnEmptyFormThatStaysEnabled)
{
    CNetDHCPConfig dhcp;
    CNetMultiCast multicast;
    dhcp.onEnableAllControl(false);
    multicast.onEnableAllControl(false);
    EXPECT_TRUE(dhcp.isEnabled());
    EXPECT_EQ(dhcp.objectName(), "DeviceConfigWidget_CNetDHCPConfig");
    EXPECT_EQ(multicast.objectName(), "DeviceConfigWidget_CNetMultiCast");
    EXPECT_TRUE(dhcp.findChildren<QWidget*>().isEmpty());
}
