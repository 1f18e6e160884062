#include "CAddGroupDlg.h"
#include "CDeviceEditDlg.h"
#include "CModifyDeviceIP.h"
#include "CMyIpAddrEdit.h"
#include "CShowDimenCode.h"
#include "Helper.h"
#include "InstallationTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using DialogsTest = InstallationTest;

QLineEdit* field(const QWidget& dialog, const QString& name)
{
    return dialog.findChild<QLineEdit*>(name);
}

void choose(const QWidget& dialog, const QString& name, const QString& entry)
{
    dialog.findChild<QComboBox*>(name)->setCurrentText(entry);
}

} // namespace

TEST_F(DialogsTest, BadDeviceInputGetsItsMessageAndStoresNothing)
{
    start("[Dome]\naddress=127.0.0.20\nstored=true\n");
    const struct {
        QString loginType, field, text, notice;
    } cases[] = {
        {"IP/Domain", "DeviceName", "", "Device name is Empty!"},
        {"IP/Domain", "DeviceName", QString(32, u'ä'), "Device name Maximum character limit is 64"},
        {"IP/Domain", "DeviceName", "Dome", "Device is exist!"},
        {"IP/Domain", "IPorDomain", " ", "Input IP or Domain!"},
        {"IP/Domain", "IPorDomain", "127.0.0.20", "Device is exist!"},
        {"IP/Domain", "Port", "http", "Invalid Param"},
        {"IP/Domain", "UserName", "", "User name is Empty!"},
        {"CloudID", "CloudID", "0123456789a", "Wrong serial format!"},
        {"IPV6", "lineEditIPV6Address", "", "Input ipv6 address!"},
    };
    for (const auto& bad : cases) {
        CDeviceEditDlg dialog;
        dialog.show();
        field(dialog, "DeviceName")->setText("Mast");
        field(dialog, "IPorDomain")->setText("127.0.0.21");
        choose(dialog, "LoginType", bad.loginType);
        field(dialog, bad.field)->setText(bad.text);
        clickButton(dialog, "OK");
        EXPECT_THAT(takeNotices(), ElementsAre(bad.notice));
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(logic().devicesOfGroup(kDefaultGroupId).size(), 1);
}

TEST_F(DialogsTest, AWrongPasswordShowsAsStatusUntilItIsCorrected)
{
    start("[Dome]\naddress=127.0.0.20\npassword=secret\n");
    const long group = logic().addGroup("Yard");
    CDeviceEditDlg dialog;
    dialog.show();
    choose(dialog, "comboBoxVendor", "Private");
    QTest::keyClicks(field(dialog, "IPorDomain"), "127.0.0.20");
    QTest::keyClicks(field(dialog, "DeviceName"), "*");
    EXPECT_THAT(takeNotices(), ElementsAre("Device name can't contains ?\\/*\"<>|'"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    clickButton(dialog, "Save And Continue");
    EXPECT_EQ(field(dialog, "IPorDomain")->text(), "");
    clickButton(dialog, "Cancel");

    const long id = idOf("127.0.0.20");
    ASSERT_TRUE(waitUntil([id] { return statusOf(id) == "Invalid Password"; }));

    dialog.setDeviceID(static_cast<int>(id));
    dialog.show();
    choose(dialog, "Group", "Yard");
    QTest::keyClicks(field(dialog, "Password"), "secret");
    QTest::keyClick(field(dialog, "Password"), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(waitUntil(
        [&] { return statusOf(id) == "Connected" && models().findGroupItem(MT_DEVICE_TREE, group)->hasChildren(); }));
}

TEST_F(DialogsTest, EditingKeepsALongSerialNumberAndAUidLogin)
{
    start();
    const char serial[] = "0123456789abcdef0123";
    for (const int loginType : {LoginType::CloudSerial, LoginType::Uuid}) {
        const long id = logic().addDevice(kDefaultGroupId, loginType, {}, 0, serial, "admin", {}, "Far", 0);
        CDeviceEditDlg dialog;
        dialog.setDeviceID(static_cast<int>(id));
        dialog.show();
        field(dialog, "DeviceName")->setText("Further");
        clickButton(dialog, "OK");
        EXPECT_THAT(takeNotices(), IsEmpty());
        EXPECT_STREQ(stored(id).deviceName, "Further");
        EXPECT_STREQ(stored(id).serialNo, serial);
        EXPECT_EQ(stored(id).loginType, loginType);
        logic().removeDevice(id);
    }
}

TEST_F(DialogsTest, GroupNamesAreChecked)
{
    start();
    const QString longest(63, 'g');
    const std::pair<QString, QString> cases[] = {
        {"", "Input group name!"},
        {longest + 'g', "Group name Maximum character limit is 64"},
        {"it's", "Group name can't contains American single quotes!"},
        {longest, "Added Success!"},
        {longest, "Group name exist!"},
    };
    CAddGroupDlg dialog;
    dialog.show();
    for (const auto& [name, notice] : cases) {
        dialog.findChild<QLineEdit*>()->setText(name);
        clickButton(dialog, "Save and Continue");
        EXPECT_THAT(takeNotices(), ElementsAre(notice));
    }
    dialog.findChild<QLineEdit*>()->setText("Yard");
    clickButton(dialog, "Save");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_THAT(column(MT_ALARM_TREE, 0), ElementsAre("Default Group", longest, "Yard"));
}

TEST_F(DialogsTest, TheQrCodeOnScreenReadsBackAsTheSerialNumber)
{
    start();
    CShowDimenCode dialog;
    const QString picture = m_folder.filePath("code.png");
    for (const QString& serial : {QString("a1b2c3d4e5f60718"), QString(63, 'f')}) {
        const long id = logic().addDevice(0, LoginType::Uuid, {}, 0, serial, "admin", {}, serial, 0);
        dialog.onShowDimenCode(static_cast<int>(id));
        dialog.show();
        ASSERT_TRUE(dialog.grab().save(picture));
        dialog.close();

        const HelperRun reader = readQrCode(picture);
        ASSERT_TRUE(reader.succeeded()) << reader;
        EXPECT_EQ(QString(reader.output).trimmed(), serial);
    }
    dialog.onShowDimenCode(9999);
    dialog.show();
    EXPECT_TRUE(dialog.findChild<QLabel*>("labelSnQRCode")->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(DialogsTest, AStoredDeviceGetsANewAddressOnlyWithSoundSettings)
{
    start("[Dome]\naddress=127.0.0.20\nstored=true\npassword=secret\n");
    logic().searchDevices(200, true, SEARCH_DEVICE_LAN);
    const Halden_DeviceInfo device = stored(idOf("Dome"));
    CModifyDeviceIP dialog;
    EXPECT_LE(dialog.setWnd("unknown", device.macAddress), 0);
    EXPECT_THAT(takeNotices(), ElementsAre("No information is available on the LAN"));
    ASSERT_GT(dialog.setWnd(device.serialNo, device.macAddress), 0);
    dialog.show();

    const struct {
        QString mask, gateway, password, notice;
    } cases[] = {
        {"255.255.0.255", "127.0.0.1", "secret", "SetSubMarkFailed"},
        {"", "127.0.0.1", "secret", "SetSubMarkFailed"},
        {"255.255.255.0", "127.0.1.1", "secret", "SetGatewayFailed"},
        {"255.255.255.0", "127.0.0.1", "wrong", "Modify device's IP failed!User name or Password error!"},
        {"255.255.255.0", "127.0.0.1", "secret", "Modify device's IP success!"},
    };
    dialog.findChild<CMyIpAddrEdit*>("lineEditIPAddress")->setText("127.0.0.77");
    for (const auto& input : cases) {
        dialog.findChild<CMyIpAddrEdit*>("lineEditNetMask")->setText(input.mask);
        dialog.findChild<CMyIpAddrEdit*>("lineEditDefaultGateWay")->setText(input.gateway);
        field(dialog, "lineEditPassword")->setText(input.password);
        clickButton(dialog, "Modify");
        QStringList notices;
        ASSERT_TRUE(waitUntil([&] { return !(notices << takeNotices()).isEmpty(); }));
        EXPECT_THAT(notices, ElementsAre(input.notice));
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_STREQ(stored(device.deviceId).address, "127.0.0.77");
}
