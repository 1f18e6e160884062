// The Network tab and its pages, over the simulated camera and recorder.
#include "CMyIpAddrEdit.h"
#include "CNetRTSPConfig.h"
#include "CNetTCPIPConfig.h"
#include "CloudCodePicture.h"
#include "ConfigPageRegistry.h"
#include "Helper.h"
#include "NetworkTabsTest.h"

#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

using records::setText;
using testing::ElementsAre;

namespace {

// Adds nothing to NetworkTabsTest; it gives the tests their suite name and is the base on which
// RtspTest swaps the set of pages.
class NetworkTest : public NetworkTabsTest {};

TEST_F(NetworkTest, OffersTheTabsInTheirOrderWithTcpIpFirst)
{
    select(camera, 0);
    open("Network");
    EXPECT_THAT(tabTexts(), ElementsAre("TCP/IP", "IPV6", "Cloud", "Email", "FTP", "DDNS", "PPPoE", "IPFiliter"));
    EXPECT_EQ(tabs()->currentIndex(), 0);
    showTab("FTP");
    // Read before the edit, to show after Cancel that the typed server was not sent.
    const auto ftp = read<tagHalden_NetFTPConfig>(camera, 0, DCC_NET_FTP);
    type("lineEditServerAddr", "cancelled.example.org");
    clickButton(*frame, "Cancel");
    EXPECT_TRUE(bytesOf(*read<tagHalden_NetFTPConfig>(camera, 0, DCC_NET_FTP)) == bytesOf(*ftp));
    open("Network");
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(page().objectName(), "DeviceConfigWidget_CNetTCPIPConfig");

    // Another device picked while a later tab is current.
    showTab("FTP");
    EXPECT_EQ(edit("lineEditServerAddr")->text(), QString(ftp->serverName));
    select(recorder, -1);
    // Picking another device may lead to the menu or keep the sheet open. The test accepts both,
    // and asks only that the first tab is in front afterwards.
    if (showsMenu())
        open("Network");
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(page().objectName(), "DeviceConfigWidget_CNetTCPIPConfig");
}

TEST_F(NetworkTest, AnUntouchedApplySendsBackWhatCame)
{
    QByteArray came;
    // Keeps the last record that arrived, to compare it with what Apply sends. The signal hands
    // over a bare pointer, so the length comes from the command, and the bytes are copied to
    // outlast the handler.
    QObject::connect(&frame->link(), &ConfigLink::answered, [&](int command, long, int, char* data, int result) {
        // Failed reads are passed over, and so are the answers about system functions, which would
        // otherwise replace the record of the tab.
        if (result > 0 && command != DCC_SYSTEM_FUNCTION)
            came = QByteArray(data, configRecordSize(command));
    });
    select(camera, 0);
    open("Network");
    for (const QString& tab : tabTexts()) {
        SCOPED_TRACE(tab.toStdString());
        showTab(tab);
        QByteArray sent;
        // Ties the connection to one turn of the loop. Declared after "sent", it is destroyed
        // first, so the handler is disconnected before the variable that it writes to is gone.
        const QObject receiver;
        QObject::connect(&page(), &CConfigPageBase::saveConfig, &receiver,
                         [&](int, char* data, int length) { sent = QByteArray(data, length); });
        EXPECT_EQ(apply(), tab + " Success");
        // The whole record must match, which includes the fields that the page does not show.
        EXPECT_TRUE(sent == came);
    }
}

TEST_F(NetworkTest, TcpIpSavesOnlyWhatWasEdited)
{
    openTab(camera, 0, "TCP/IP");
    auto expected = read<NET_CONFIG_INFO>(camera, 0, DCC_NET_COMMON);
    EXPECT_EQ(address("lineEditIP")->text(), "127.0.0.21");
    EXPECT_EQ(edit("lineEditHttpPort")->text(), "80");
    EXPECT_FALSE(edit("lineEditMAC")->text().isEmpty());
    EXPECT_FALSE(list("comboBoxInterfaces")->isEnabled());
    EXPECT_EQ(list("comboBoxTransPolicy")->count(), 4); // a camera also offers "TransMission"

    type("lineEditHttpPort", "8080");
    box("checkBoxEnableHSD")->click();
    choose("comboBoxTransPolicy", "FluencyPre");
    address("lineEditSecDNS")->setText("10.0.0.9");
    EXPECT_EQ(apply(), "TCP/IP Success");

    restartClient();
    // Only the four edited values change in the expected record. Comparing all bytes then shows
    // that the rest of this shared record, which also holds the DNS and RTSP settings, went back
    // as it came.
    expected->NetCommon.HttpPort = 8080;
    expected->NetCommon.UseHSDownload ^= 1;
    expected->NetCommon.TransferPlan = 2;
    expected->DNS.SecondaryDNS = storedAddress("10.0.0.9");
    EXPECT_TRUE(bytesOf(*read<NET_CONFIG_INFO>(camera, 0, DCC_NET_COMMON)) == bytesOf(*expected));
}

TEST_F(NetworkTest, TcpIpRefusesBadAddressesAndConflictingPorts)
{
    openTab(camera, 0, "TCP/IP");
    const auto before = read<NET_CONFIG_INFO>(camera, 0, DCC_NET_COMMON);
    const QString gateway = address("lineEditGateway")->text();
    // The third octet is left empty, so the address is incomplete and must not be sent.
    typeOctets("lineEditGateway", {"192", "168", "", "1"});
    expectRefused("Gateway address error");
    // The good gateway is put back, so that the cases below are refused for their ports alone.
    address("lineEditGateway")->setText(gateway);

    // Each case sets one port to a value already taken. Typing 34567 as the HTTP port collides
    // with the TCP port, and the focus goes to the TCP field, as the notice names it first,
    // although the HTTP field was the one edited.
    const struct {
        const char* edit;
        const char* port;
        const char* notice;
        const char* focused; // the first port that the notice names
    } cases[] = {
        {"lineEditTCPPort", "80", "TCP Port and Http Port Conflict", "lineEditTCPPort"},
        {"lineEditHttpPort", "34567", "TCP Port and Http Port Conflict", "lineEditTCPPort"},
        {"lineEditTCPPort", "554", "TCP Port and RTSP Port Conflict", "lineEditTCPPort"},
        {"lineEditHttpPort", "554", "Http Port and RTSP Port Conflict", "lineEditHttpPort"},
        {"lineEditHttpPort", "34569", "Port Conflict", "lineEditHttpPort"},
    };
    for (const auto& refused : cases) {
        const QString previous = edit(refused.edit)->text();
        type(refused.edit, refused.port);
        expectRefused(refused.notice, edit(refused.focused));
        // Without this the next case would start with two conflicts, and the notice could be about
        // the wrong one.
        type(refused.edit, previous);
    }
    // A port is never shown as 0.
    type("lineEditHttpPort", "");
    EXPECT_EQ(edit("lineEditHttpPort")->text(), "1");
    EXPECT_TRUE(bytesOf(*read<NET_CONFIG_INFO>(camera, 0, DCC_NET_COMMON)) == bytesOf(*before));
}

TEST_F(NetworkTest, ANewAddressAsksToRestart)
{
    openTab(camera, 0, "TCP/IP");
    Answering no("No");
    address("lineEditIP")->setText("127.0.0.99");
    clickButton(*frame, "Apply");
    // The question need not come up within the click, so the test waits until one has been
    // recorded. Only its ending is compared.
    ASSERT_TRUE(waitUntil([&] { return !no.questions().isEmpty(); }));
    EXPECT_TRUE(no.questions().first().endsWith("Whether to restart immediately?"));
}

TEST_F(NetworkTest, IPv6ChecksAddressGatewayAndPrefixInTurn)
{
    openTab(camera, 0, "IPV6");
    auto expected = read<tagHalden_NetIPv6Config>(camera, 0, DCC_NET_IPV6);
    EXPECT_EQ(edit("lineEditIpv6Address")->text(), QString(expected->ipv6Address));
    EXPECT_EQ(edit("lineEditEffctive")->text(), "64");
    EXPECT_FALSE(edit("lineEditPrimaryDNS")->isVisible());

    // Both fields are wrong now, the address by its second "::". The notice must be about the
    // address, and only once that is mended about the gateway.
    type("lineEditIpv6Address", "2001:db8::1::2");
    type("lineEditDefaultGateWay", "fe80:::1");
    expectRefused("IPv6 invalid");
    type("lineEditIpv6Address", "2001:db8:0:1::10");
    expectRefused("Gateway invalid");
    // They first differ in bit 49.
    type("lineEditDefaultGateWay", "2001:db8:0:8000::1");
    // The first three groups agree, which makes 48 bits. The fourth is 0001 against 8000, so bit
    // 49 is 0 in one and 1 in the other: a prefix of 49 puts the two in different networks, and 48
    // in the same one.
    type("lineEditEffctive", "49");
    expectRefused("Set prefix error");
    // The minus sign is not taken, so only the digit arrives.
    type("lineEditEffctive", "-3");
    EXPECT_EQ(edit("lineEditEffctive")->text(), "3");
    type("lineEditEffctive", "48");
    EXPECT_EQ(apply(), "IPV6 Success");

    setText(expected->ipv6Address, "2001:db8:0:1::10");
    setText(expected->defaultGateway, "2001:db8:0:8000::1");
    expected->prefixLength = 48;
    EXPECT_TRUE(bytesOf(*read<tagHalden_NetIPv6Config>(camera, 0, DCC_NET_IPV6)) == bytesOf(*expected));
}

TEST_F(NetworkTest, TheCloudCodeReadsBackAsTheSerial)
{
    openTab(camera, 0, "Cloud");
    const auto cloud = read<tagHalden_NetCloudConfig>(camera, 0, DCC_NET_CLOUD);
    // The id that the code must spell comes from the version record, not from the cloud record
    // that the page saves.
    const auto version = read<SYSTEM_VIRSION_INFO>(camera, 0, DCC_SYSTEM_VERSION);
    EXPECT_EQ(child<QLabel>(page(), "labelQuilletStatus")->isVisible(), cloud->statusValid > 0);
    EXPECT_FALSE(edit("lineEditMTU")->isVisible());
    // The device sends no app codes: neither they nor their captions leave a blank square.
    for (const char* name : {"labeliPhoneAPPQRCode", "labeliPhoneAPPQRCodeText", "labelAndroidAPPQRCode"})
        EXPECT_FALSE(child<QLabel>(page(), name)->isVisible()) << name;
    EXPECT_TRUE(child<QLabel>(page(), "labelSnQRCode")->isVisible());

    const QString picture = m_folder.filePath("cloud.png");
    // zbar wants a quiet zone wider than the one module of the picture.
    QImage code(205, 205, QImage::Format_RGB888);
    code.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the drawing is finished before
    // the image is saved. The offset leaves 30 white pixels at the left and the top.
    QPainter(&code).drawPixmap(30, 30, child<QLabel>(page(), "labelSnQRCode")->pixmap(Qt::ReturnByValue));
    ASSERT_TRUE(code.save(picture));
    const HelperRun reader = readQrCode(picture);
    ASSERT_TRUE(reader.succeeded()) << reader;
    // A separate program reads the picture back, so this checks the code as a phone would see it,
    // not just that something was drawn.
    EXPECT_EQ(QString(reader.output).trimmed(), QString(version->versionExtraBlock.cloudId));

    box("checkBoxEnabe")->click();
    EXPECT_EQ(apply(), "Cloud Success");
    auto expected = *cloud;
    expected.cloud.enable ^= 1;
    EXPECT_EQ(read<tagHalden_NetCloudConfig>(camera, 0, DCC_NET_CLOUD)->cloud.enable, expected.cloud.enable);
    // The page hides the MTU, so a save has to carry the device's own value through.
    EXPECT_EQ(read<tagHalden_NetCloudConfig>(camera, 0, DCC_NET_CLOUD)->cloud.mtu, cloud->cloud.mtu);
}

TEST(CloudCodePictureTest, DrawsTheModulesWithAMarginToAMultipleOfFour)
{
    tagHalden_DimenCode code{};
    const struct {
        int size;
        int side;
    } cases[] = {{21, 72}, {22, 72}, {23, 84}, {0, 12}, {177, 540}, {178, 0}, {-2, 0}};
    // The side is the size plus one module of margin at each edge, rounded up to a multiple of
    // four, at three pixels a module. For 21 that is 23, then 24, and 24 * 3 = 72; for 23 it is
    // 25, then 28, and 84. 177 is the largest size drawn here, with 540 pixels; 178 and -2 give an
    // empty picture.
    for (const auto& [size, side] : cases) {
        code.size = size;
        EXPECT_EQ(cloudCodePicture(code).width(), side) << size;
    }
    // Rows run on in the same byte: with 21 modules the second row starts at bit 5 of byte 2.
    code.size = 21;
    // Bit 5 of byte 2 is number 2 * 8 + 5 = 21, counted from the lowest bit of byte 0. Bits 0 to
    // 20 are the first row, so this is the first module of the second.
    code.bits[2] = 1 << 5;
    const QImage picture = cloudCodePicture(code);
    // With the margin, that module covers x from 3 to 5 and y from 6 to 8. Its two opposite
    // corners must be black, and the pixel to its right and the module above it white.
    EXPECT_EQ(picture.pixel(3, 6), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(5, 8), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(6, 6), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(3, 3), qRgb(255, 255, 255));
}

TEST_F(NetworkTest, EmailTestsWithTheValuesOnTheScreen)
{
    openTab(camera, 0, "Email");
    auto expected = read<tagHalden_NetEmailConfig>(camera, 0, DCC_NET_EMAIL);
    EXPECT_EQ(edit("lineEditSMTPPort")->text(), "25");
    EXPECT_EQ(edit("lineEditRecipient")->text(), ""); // the device says "none"
    if (!box("checkBoxEnable")->isChecked())
        box("checkBoxEnable")->click();
    EXPECT_FALSE(edit("lineEditUserName")->isEnabled()); // until the server needs a secure connection
    box("checkBoxSafeConnection")->click();
    EXPECT_TRUE(edit("lineEditUserName")->isEnabled());

    auto* test = child<QPushButton>(page(), "PushButtonNormal");
    auto* status = child<QLabel>(page(), "labelStatus");
    type("lineEditSMTPServerAddr", "mail.example.org");
    type("lineEditRecipient", "");
    // Nothing has been saved so far, so a failure without a recipient and a success with one can
    // only come from the values on the screen. The button stays disabled until the answer is
    // there, which is what the test waits for.
    test->click();
    EXPECT_FALSE(test->isEnabled());
    EXPECT_EQ(status->text(), "Checking...");
    ASSERT_TRUE(waitUntil([&] { return test->isEnabled(); }));
    EXPECT_EQ(status->text(), "Connect Server Failed!");

    type("lineEditRecipient", "ops@example.org");
    // The umlaut checks that the name is stored in the same encoding that setText writes into the
    // expected record.
    edit("lineEditUserName")->setText("überwachung");
    test->click();
    ASSERT_TRUE(waitUntil([&] { return test->isEnabled(); }));
    EXPECT_EQ(status->text(), "Test Success!");
    EXPECT_EQ(apply(), "Email Success");

    restartClient();
    expected->enable = 1;
    expected->safeConnection = 1;
    setText(expected->serverName, "mail.example.org");
    // The comparison covers the bytes behind the text as well, so the whole field is zeroed before
    // the new recipient is set.
    std::fill(std::begin(expected->recipient), std::end(expected->recipient), '\0');
    setText(expected->recipient, "ops@example.org");
    setText(expected->userName, "überwachung");
    EXPECT_TRUE(bytesOf(*read<tagHalden_NetEmailConfig>(camera, 0, DCC_NET_EMAIL)) == bytesOf(*expected));
}

// The edit of a tab that another tab was in front of as it was left, kept as its save was lost, is what the sheet
// opens on again, and what Apply then stores.
TEST_F(NetworkTest, TheSheetOpensOnTheTabThatKeepsAnEdit)
{
    // Numbers the typed servers, mail1 in the first round and mail2 in the next, so that a name
    // stored by an earlier round cannot pass for the kept edit.
    int server = 0;
    for (const LostSave& way : waysToLoseASave("Network", "Email")) {
        SCOPED_TRACE(way.road);
        const QString typed = QString("mail%1.example.org").arg(++server);
        openTab(recorder, -1, "Email");
        if (!box("checkBoxEnable")->isChecked())
            box("checkBoxEnable")->click();
        type("lineEditSMTPServerAddr", typed);
        showTab("TCP/IP");
        takeNotices();
        way.lose();
        ASSERT_TRUE(waitUntil([this] { return showsMenu(); }));
        select(recorder, -1);
        open("Network");
        EXPECT_EQ(tabs()->tabText(tabs()->currentIndex()), "Email");
        // page() follows the tab in front, so the checks below would look into another page if
        // this did not hold; hence ASSERT.
        ASSERT_EQ(page().commandId(), DCC_NET_EMAIL);
        EXPECT_EQ(edit("lineEditSMTPServerAddr")->text(), typed);
        EXPECT_EQ(apply(), "Email Success");
        EXPECT_EQ(QString(read<tagHalden_NetEmailConfig>(recorder, 0, DCC_NET_EMAIL)->serverName), typed);
        clickButton(*frame, "Cancel");
    }
}

TEST_F(NetworkTest, FtpFollowsEnableAndAnonymous)
{
    openTab(camera, 0, "FTP");
    auto expected = read<tagHalden_NetFTPConfig>(camera, 0, DCC_NET_FTP);
    EXPECT_EQ(edit("lineEditServerPort")->text(), "21");
    box("checkBoxEnable")->setChecked(true);
    box("checkBoxAnonymous")->setChecked(true);
    EXPECT_FALSE(edit("lineEditPassword")->isEnabled());
    EXPECT_TRUE(edit("lineEditRemotePath")->isEnabled());
    type("lineEditServerAddr", "ftp.example.org");
    type("lineEditRemotePath", "/cameras/dome");
    // The field takes four digits, so the fifth is dropped, and 7000 is what gets saved.
    type("lineEditMaxFileLen", "70000");
    EXPECT_EQ(edit("lineEditMaxFileLen")->text(), "7000");
    box("checkBoxEnable")->setChecked(false);
    EXPECT_FALSE(edit("lineEditServerAddr")->isEnabled());
    EXPECT_EQ(apply(), "FTP Success");

    // The edits are saved although switching FTP off has disabled their fields. Enable ends as off
    // and is not set here, so the camera's record has to start with it off.
    expected->anonymous = 1;
    setText(expected->serverName, "ftp.example.org");
    setText(expected->remotePath, "/cameras/dome");
    expected->maxFileLength = 7000;
    EXPECT_TRUE(bytesOf(*read<tagHalden_NetFTPConfig>(camera, 0, DCC_NET_FTP)) == bytesOf(*expected));
}

TEST_F(NetworkTest, DdnsCreatesReplacesAndRemovesADomain)
{
    openTab(camera, 0, "DDNS");
    EXPECT_THAT(items("comboBoxDDNSType"), ElementsAre("Custom DDNS", "Norvane DDNS - Free"));
    // This is the page's own button, not the frame's "Apply", and it is absent for the custom
    // type. The variable hides the fixture's apply() for the rest of the test.
    auto* apply = findButton(page(), "APPly");
    EXPECT_FALSE(apply);
    EXPECT_TRUE(edit("lineEditUserName")->isVisible());

    choose("comboBoxDDNSType", "Norvane DDNS - Free");
    EXPECT_FALSE(edit("lineEditUserName")->isVisible());
    auto* status = child<QLabel>(page(), "labelDDNSStatusText");
    ASSERT_TRUE(waitUntil([&] { return status->text() == "DisConnected"; }));
    const auto mac = read<NET_CONFIG_INFO>(camera, 0, DCC_NET_COMMON);
    // The address comes from the common network record, not the DDNS one, and is shown with dashes
    // in place of its colons.
    EXPECT_EQ(child<QLabel>(page(), "labelMacText")->text(), QString(mac->NetCommon.MAC).replace(':', '-'));

    box("checkBoxEnable")->setChecked(true);
    // Each name breaks one rule: 2 characters, 17 characters, a capital letter, a hyphen and a
    // dot.
    for (const char* refused : {"ab", "abcdefghijklmnopq", "Yard", "my-yard", "my.yard"}) {
        type("lineEditDomain", refused);
        takeNotices();
        clickButton(page(), "APPly");
        EXPECT_EQ(nextNotice(),
                  "Domain Name is Invalid (Domain Name should be between 3 to 16 characters. No special characters "
                  "are allowed)")
            << refused;
    }
    // The steps build on each other and must stay in this order: a domain is created, then
    // replaced by another, and the second one is removed.
    const struct {
        bool enable;
        const char* domain;
        const char* answer;
        const char* status;
    } cases[] = {
        {true, "yard16", "Domain name successfully created (910)", "Connected(yard16)"},
        {true, "gate2", "Domain name replaced successfully (909)", "Connected(gate2)"},
        {false, "gate2", "Domain name successfully removed(601)", "DisConnected"},
    };
    for (const auto& step : cases) {
        box("checkBoxEnable")->setChecked(step.enable);
        if (step.enable)
            type("lineEditDomain", step.domain);
        takeNotices();
        clickButton(page(), "APPly");
        EXPECT_EQ(nextNotice(), "Connecting...");
        QStringList notices;
        // Every poll adds what it took, as taking empties the store of notices. The texts are
        // joined for the comparison, so an extra notice beside the expected one makes it fail.
        ASSERT_TRUE(waitUntil([&] { return !(notices += takeNotices()).isEmpty(); }));
        EXPECT_EQ(notices.join('|'), step.answer);
        EXPECT_TRUE(waitUntil([&] { return status->text() == step.status; })) << qPrintable(status->text());
    }
    // Removing is Enable off and APPly, so the button stays.
    EXPECT_TRUE(findButton(page(), "APPly")->isEnabled());
}

// A name that the service finds taken is not sent again: the domain goes back to the one last registered.
TEST_F(NetworkTest, DdnsTakesBackADomainAlreadyInUse)
{
    openTab(camera, 0, "DDNS");
    choose("comboBoxDDNSType", "Norvane DDNS - Free");
    auto* status = child<QLabel>(page(), "labelDDNSStatusText");
    box("checkBoxEnable")->setChecked(true);
    const auto applyDomain = [&](const char* domain) {
        type("lineEditDomain", domain);
        takeNotices();
        clickButton(page(), "APPly");
        QStringList notices;
        // Two notices belong to each try: the one that it has started, and the service's answer.
        EXPECT_TRUE(waitUntil([&] { return (notices += takeNotices()).size() >= 2; }));
        return notices.join('|');
    };
    EXPECT_EQ(applyDomain("yard16"), "Connecting...|Domain name successfully created (910)");
    ASSERT_TRUE(waitUntil([&] { return status->text() == "Connected(yard16)"; }));

    // The failed IPv6 read tells that the camera has taken the change.
    changeCamera("fail = set38:-907, get231:-11\n");
    // A read that works returns 1. The test polls for any other result before it goes on, since
    // the change does not reach the camera at once.
    ASSERT_TRUE(waitUntil([&] {
        tagHalden_NetIPv6Config ipv6{};
        return logic().getDeviceConfig_By_Sync(camera, 0, DCC_NET_IPV6, reinterpret_cast<char*>(&ipv6), sizeof ipv6, -1)
               != 1;
    }));
    EXPECT_EQ(applyDomain("taken1"),
              "Connecting...|The Domain name is already in use, please choose a different Domain name (907)");
    EXPECT_EQ(edit("lineEditDomain")->text(), "yard16");
    EXPECT_TRUE(waitUntil([&] { return status->text() == "Connected(yard16)"; }));
}

TEST_F(NetworkTest, DdnsSavesTheEntryOfTheTypeShown)
{
    openTab(camera, 0, "DDNS");
    auto expected = read<tagHalden_NetDDNSConfig>(camera, 0, DCC_NET_DDNS);
    box("checkBoxEnable")->setChecked(true);
    type("lineEditDomain", "home.example.org");
    type("lineEditUserName", "owner");
    edit("lineEditPassword")->setText("pässword");
    EXPECT_EQ(apply(), "DDNS Success");

    restartClient();
    // The first entry belongs to the custom type, which is the one shown when the page opens. The
    // others must stay as they were, so all the entries are compared.
    expected->entries[0].enable = 1;
    setText(expected->entries[0].domain, "home.example.org");
    setText(expected->entries[0].userName, "owner");
    setText(expected->entries[0].password, "pässword");
    EXPECT_TRUE(bytesOf(read<tagHalden_NetDDNSConfig>(camera, 0, DCC_NET_DDNS)->entries) == bytesOf(expected->entries));
}

TEST_F(NetworkTest, PppoeAddressIsEditableOnlyAfterARecordWithPppoeOn)
{
    // The record is prepared before the page opens, because whether the address can be edited
    // depends on the record that arrives.
    change<tagHalden_NetPPPoEConfig>(camera, 0, DCC_NET_PPPOE, [](auto& pppoe) {
        pppoe.enable = 1;
        pppoe.ipAddress = storedAddress("192.168.1.100");
    });
    openTab(camera, 0, "PPPoE");
    auto expected = read<tagHalden_NetPPPoEConfig>(camera, 0, DCC_NET_PPPOE);
    EXPECT_EQ(address("lineEditIP")->text(), "192.168.1.100");
    EXPECT_TRUE(address("lineEditIP")->isEnabled());
    typeOctets("lineEditIP", {"192", "168", "1", ""});
    expectRefused("IP address error");
    address("lineEditIP")->setText("10.1.2.3");
    type("lineEditUserName", "dialer");
    box("checkBoxEnable")->click();
    box("checkBoxEnable")->click();
    EXPECT_TRUE(edit("lineEditUserName")->isEnabled());
    EXPECT_FALSE(address("lineEditIP")->isEnabled());
    EXPECT_EQ(apply(), "PPPoE Success");

    expected->ipAddress = storedAddress("10.1.2.3");
    setText(expected->userName, "dialer");
    EXPECT_TRUE(bytesOf(*read<tagHalden_NetPPPoEConfig>(camera, 0, DCC_NET_PPPOE)) == bytesOf(*expected));
}

TEST_F(NetworkTest, IpFilterEditsBothListsAndSavesThemTogether)
{
    // The banned addresses lie in slots 0, 5 and 63, the last one, with gaps between them. The
    // page must find them all and number the rows 1 to 3 without the gaps.
    change<tagHalden_NetIPFilterConfig>(camera, 0, DCC_NET_IP_FILTER, [](auto& filter) {
        filter.enable = 1;
        filter.bannedList[0] = storedAddress("10.0.0.1");
        filter.bannedList[5] = storedAddress("10.0.0.2");
        filter.bannedList[63] = storedAddress("10.0.0.3");
        filter.trustList[2] = storedAddress("10.0.1.1");
    });
    openTab(camera, 0, "IPFiliter");
    auto expected = read<tagHalden_NetIPFilterConfig>(camera, 0, DCC_NET_IP_FILTER);
    auto* model = child<QTableView>(page(), "tableViewIPAddressList")->model();
    const auto shown = [model] {
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString() + ' ' + model->index(row, 1).data().toString();
        return rows;
    };
    const auto add = [&](const QStringList& octets) {
        typeOctets("lineEditIPAddress", octets);
        // Older notices are dropped before the click, so that the next one is about this address.
        takeNotices();
        clickButton(page(), "Add");
    };
    EXPECT_THAT(shown(), ElementsAre("1 10.0.0.1", "2 10.0.0.2", "3 10.0.0.3"));

    // The banned list is on the screen, but an address that the other list holds is refused too:
    // the two lists may not share an entry.
    const struct {
        QStringList octets;
        const char* notice;
    } refusals[] = {
        {{"", "", "", ""}, "Please input IpAdress"},
        {{"10", "0", "1", "1"}, "IP is existed in TrustList !"},
        {{"10", "0", "0", "2"}, "IP is existed in BannedList !"},
        {{"10", "0", "9", ""}, "IP is existed in TrustList !"}, // as 0.0.0.0, which the first empty slot holds
    };
    for (const auto& refused : refusals) {
        add(refused.octets);
        EXPECT_EQ(nextNotice().toStdString(), refused.notice);
    }
    {
        Answering no("No");
        add({"127", "0", "0", "1"});
        EXPECT_EQ(no.questions().size(), 1);
    }
    EXPECT_EQ(model->rowCount(), 3);
    clickButton(page(), "Delete");
    EXPECT_EQ(nextNotice(), "Please select one item!");
    // Delete goes by the check marks in the first column. The row behind the deleted one moves up
    // and is numbered anew.
    model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    clickButton(page(), "Delete");
    EXPECT_THAT(shown(), ElementsAre("1 10.0.0.1", "2 10.0.0.3"));

    choose("comboBoxRestrictType", "White list");
    EXPECT_THAT(shown(), ElementsAre("1 10.0.1.1"));
    add({"127", "0", "0", "1"}); // asks nothing for the white list
    for (int last = 3; last <= 64; ++last)
        add({"10", "2", "0", QString::number(last)});
    EXPECT_EQ(model->rowCount(), 64);
    add({"10", "3", "0", "1"});
    EXPECT_EQ(nextNotice(), "The list holds at most 64 addresses");
    EXPECT_EQ(apply(), "IPFiliter Success");

    // The lists are saved packed from slot 0, with zeros behind the last address, so the gaps that
    // the record came with are gone.
    std::fill(std::begin(expected->bannedList), std::end(expected->bannedList), 0);
    expected->bannedList[0] = storedAddress("10.0.0.1");
    expected->bannedList[1] = storedAddress("10.0.0.3");
    std::fill(std::begin(expected->trustList), std::end(expected->trustList), 0);
    expected->trustList[0] = storedAddress("10.0.1.1");
    expected->trustList[1] = storedAddress("127.0.0.1");
    for (int slot = 2; slot < 64; ++slot)
        expected->trustList[slot] = storedAddress(qPrintable(QString("10.2.0.%1").arg(slot + 1)));
    EXPECT_TRUE(bytesOf(*read<tagHalden_NetIPFilterConfig>(camera, 0, DCC_NET_IP_FILTER)) == bytesOf(*expected));
}

TEST_F(NetworkTest, AFailedReadIsToldAndDisablesTheForm)
{
    // The device's blocks of these pages: addresses, IPv6, cloud, mail, FTP, DDNS, PPPoE and IP filter.
    changeRecorder("fail = get20:-11, get231:-11, get122:-11, get39:-11, get44:-11, get38:-11, get42:-11, "
                   "get36:-11\n");
    // Goes on only once the recorder really refuses a read, or the first pages could still load.
    ASSERT_TRUE(waitUntil([&] {
        NET_CONFIG_INFO network{};
        return logic().getDeviceConfig_By_Sync(recorder, -1, DCC_NET_COMMON, reinterpret_cast<char*>(&network),
                                               sizeof network, -1)
               != 1;
    }));
    select(recorder, -1);
    takeNotices();
    open("Network");
    for (const QString& tab : tabTexts()) {
        SCOPED_TRACE(tab.toStdString());
        tabs()->setCurrentIndex(tabTexts().indexOf(tab));
        QStringList told;
        // The texts are gathered over the polls, since the notice may come beside others and only
        // has to contain the tab's name and the failure.
        EXPECT_TRUE(waitUntil([&] { return (told += takeNotices()).join('|').contains(tab + " Get Config "); }));
        EXPECT_FALSE(page().apply());
        EXPECT_FALSE(findButton(*frame, "Apply")->isEnabled());
    }
}

// The pages are made once; a device whose read fails must not be shown the code or the account of the one before.
TEST_F(NetworkTest, AReusedPageKeepsNothingOfTheDeviceBefore)
{
    changeRecorder("fail = get122:-11, get38:-11\n");
    ASSERT_TRUE(waitUntil([&] {
        tagHalden_NetCloudConfig cloud{};
        return logic().getDeviceConfig_By_Sync(recorder, -1, DCC_NET_CLOUD, reinterpret_cast<char*>(&cloud),
                                               sizeof cloud, -1)
               != 1;
    }));
    // Gives the camera an account to show, so that there is something that could be left behind on
    // the page.
    change<tagHalden_NetDDNSConfig>(camera, 0, DCC_NET_DDNS, [](auto& ddns) {
        setText(ddns.entries[0].domain, "home.example.org");
        setText(ddns.entries[0].userName, "owner");
        setText(ddns.entries[0].password, "secret");
    });
    openTab(camera, 0, "Cloud");
    // A lambda and not a value, because the label has to be looked up and its picture taken afresh
    // after the device has changed.
    const auto code = [&] { return child<QLabel>(page(), "labelSnQRCode")->pixmap(Qt::ReturnByValue); };
    EXPECT_FALSE(code().isNull());
    showTab("DDNS");
    EXPECT_EQ(edit("lineEditDomain")->text(), "home.example.org");

    select(recorder, -1);
    if (showsMenu())
        open("Network");
    for (const QString tab : {"Cloud", "DDNS"}) {
        SCOPED_TRACE(tab.toStdString());
        takeNotices();
        tabs()->setCurrentIndex(tabTexts().indexOf(tab));
        QStringList told;
        ASSERT_TRUE(waitUntil([&] { return (told += takeNotices()).join('|').contains(tab + " Get Config "); }));
        if (tab == "Cloud") {
            EXPECT_TRUE(code().isNull());
        } else {
            for (const char* name : {"lineEditDomain", "lineEditUserName", "lineEditPassword"})
                EXPECT_EQ(edit(name)->text(), "") << name;
        }
    }
}

TEST_F(NetworkTest, ALateAnswerForAnotherDeviceNeverLands)
{
    select(recorder, -1);
    open("Network");
    changeRecorder("delay_ms = 300\n");
    bool recorderAnswered = false;
    QObject::connect(&logic(), &CGlobalLogic::deviceConfigUpdated, frame.get(), [&](long device, int, int command) {
        recorderAnswered |= device == recorder && command == DCC_NET_COMMON;
    });
    // The order matters: the recorder is asked again while its answers take 300 ms, and the camera
    // is picked before the answer is back.
    frame->onUpdateCurrentConfigPage();
    select(camera, 0);
    if (showsMenu())
        open("Network");
    // Only now has the late answer come in, so the check that the camera's address is still shown
    // means something.
    ASSERT_TRUE(waitUntil([&] { return recorderAnswered; }));
    EXPECT_EQ(address("lineEditIP")->text(), "127.0.0.21");
    EXPECT_EQ(apply(), "TCP/IP Success");
}

TEST_F(NetworkTest, AUserWithoutTheNetworkRightIsRefused)
{
    _USER_INFO guard{};
    setText(guard.Name, "guard");
    setText(guard.Password, "watch");
    setText(guard.Group, "user");
    // The account has to be added while the client still uses the login that may do so; the stored
    // login is switched to it afterwards.
    ASSERT_EQ(logic().saveDeviceConfig_By_Sync(camera, 0, DCC_USER_ADD, reinterpret_cast<char*>(&guard), sizeof guard),
              1);
    Halden_DeviceInfo device = stored(camera);
    setText(device.userName, "guard");
    setText(device.password, "watch");
    logic().editDevice(camera, &device);
    // The device refuses the reads of its network settings to a viewer.
    ASSERT_TRUE(waitUntil([&] {
        tagHalden_NetFTPConfig ftp{};
        // Waits for the refusal itself and not for just any failure, as reads may fail for other
        // reasons while the login changes.
        return logic().getDeviceConfig_By_Sync(camera, 0, DCC_NET_FTP, reinterpret_cast<char*>(&ftp), sizeof ftp, -1)
               == -15;
    }));

    // This block can still be read with the new login, so the TCP/IP page loads and it is the save
    // that is refused; on the FTP page the read already is.
    const auto network = read<NET_CONFIG_INFO>(camera, 0, DCC_NET_COMMON);

    openTab(camera, 0, "TCP/IP");
    type("lineEditHttpPort", "8081");
    EXPECT_TRUE(apply().startsWith("TCP/IP Save Config "));
    EXPECT_TRUE(bytesOf(*read<NET_CONFIG_INFO>(camera, 0, DCC_NET_COMMON)) == bytesOf(*network));

    takeNotices();
    tabs()->setCurrentIndex(tabTexts().indexOf("FTP"));
    QStringList told;
    EXPECT_TRUE(waitUntil([&] { return (told += takeNotices()).join('|').contains("FTP Get Config "); }));
    EXPECT_FALSE(edit("lineEditServerAddr")->isEnabled());
    EXPECT_FALSE(page().apply());
}

// The RTSP page has no tab of its own in the program; here it gets one.
class RtspTest : public NetworkTest {
protected:
    // Takes the place of the full set of pages. TCP/IP stays the first tab, and RTSP is added
    // behind it.
    ConfigPageRegistry pages() const override
    {
        ConfigPageRegistry pages;
        pages.addTabs(ConfigMenu::Network, "CNetworkConfig");
        pages.addTab<CNetTCPIPConfig>(ConfigMenu::Network, "TCP/IP");
        pages.addTab<CNetRTSPConfig>(ConfigMenu::Network, "RTSP");
        return pages;
    }
};

TEST_F(RtspTest, SavesItsPortUnlessItConflicts)
{
    openTab(camera, 0, "RTSP");
    auto expected = read<NET_CONFIG_INFO>(camera, 0, DCC_NET_RTSP);
    EXPECT_EQ(edit("lineEditPort")->text(), QString::number(expected->RTSP.RTSPPort));
    // Only the lowest bit is the switch: a value of 3 shows a checked box, and 2 an unchecked one.
    EXPECT_EQ(box("checkBoxEnable")->isChecked(), (expected->RTSP.RTSPEnable & 1) != 0);

    // The page's own port is the one that it can mend.
    type("lineEditPort", QString::number(expected->NetCommon.TcpPort));
    expectRefused("TCP Port and RTSP Port Conflict", edit("lineEditPort"));
    type("lineEditPort", "34570");
    expectRefused("Port Conflict", edit("lineEditPort"));
    // An emptied port falls back to 1, so that 0 is never shown.
    type("lineEditPort", "");
    EXPECT_EQ(edit("lineEditPort")->text(), "1");
    type("lineEditPort", "8554");
    // Switching the service off locks the port field but does not drop the edit: 8554 is saved all
    // the same.
    box("checkBoxEnable")->setChecked(false);
    EXPECT_FALSE(edit("lineEditPort")->isEnabled());
    EXPECT_EQ(apply(), "RTSP Success");

    expected->RTSP.RTSPEnable = 0;
    expected->RTSP.RTSPPort = 8554;
    EXPECT_TRUE(bytesOf(*read<NET_CONFIG_INFO>(camera, 0, DCC_NET_RTSP)) == bytesOf(*expected));
}

} // namespace
