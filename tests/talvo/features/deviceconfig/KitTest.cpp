// The page kit, by way of two small network pages.
#include "CMyIpAddrEdit.h"
#include "ConfigPage.h"
#include "ConfigPageTest.h"
#include "Form.h"
#include "Paths.h"

#include <QTabWidget>
#include <QTranslator>

namespace {

// The smallest use of the kit: one control, one binding, and an error text that a refused save
// reports. The tests use it as the neighbour of the FTP tab and for its own address checks.
class AddressPage : public ConfigPage<DCC_NET_COMMON> {
public:
    AddressPage()
        : ConfigPage("AddressPage", nullptr)
    {
        auto* dns = new CMyIpAddrEdit;
        setForm(form::column({dns}));
        bindings().bindAddress(dns, record().DNS.PrimaryDNS, "DNS address error");
    }
};

class FtpPage : public ConfigPage<DCC_NET_FTP> {
public:
    FtpPage()
        : ConfigPage("FtpPage", nullptr)
    {
        // The order of the declarations matters: disables() and enables() take references to
        // fields made earlier, so password comes before anonymous, and anonymous before enable.
        auto& form = fields();
        auto& server = form.text("Server", &Record::serverName, "server");
        // Judging by the tests, port() keeps the shown number at 1 or more: a stored 0 and an
        // emptied field both show as 1.
        auto& port = form.number("Port", &Record::port, "port").port();
        auto& password = form.password("Password", &Record::password, "password");
        // The two limits act differently. A number below the range is raised, so 7 is saved as 10,
        // while one from 201 to 300 passes the range and is then refused with "Too long". That gap
        // gives the tests a value that makes a save fail.
        auto& length = form.number("Length", &Record::maxFileLength, "length").range(10, 300).atMost(200, "Too long");
        auto& anonymous = form.check("Anonymous", &Record::anonymous, "anonymous").disables({password});
        // The password hangs on two switches, this one and anonymous, and is editable only while
        // both allow it. The length is left out, so it can be edited whatever the boxes say.
        auto& enable = form.check("Enable", &Record::enable, "enable").enables({anonymous, server, port, password});
        setForm(form::rows({{enable},
                            {anonymous},
                            {server.label(), server},
                            {port.label(), port},
                            {password.label(), password},
                            {length.label(), length}}));
    }
};

// What only fits a line edit does not compile on another control.
template <class Field, class = void>
struct TakesPort : std::false_type {
};
// Chosen only when calling port() on the field is well-formed; otherwise substitution fails
// quietly and the false primary template is used. The assertion below can therefore test for a
// missing member without breaking the build.
template <class Field>
struct TakesPort<Field, std::void_t<decltype(std::declval<Field&>().port())>> : std::true_type {
};
static_assert(TakesPort<Field<QLineEdit>>::value && !TakesPort<Field<QCheckBox>>::value
              && !TakesPort<Field<QComboBox>>::value);

class KitTest : public ConfigPageTest {
protected:
    // The second tab depends on a capability that the recorder has and the camera lacks. FTP is
    // therefore tab 2 of three on the recorder but tab 1 of two on the camera, and the indexes in
    // the tests rely on that. FtpPage is also registered alone under System, which gives tests a
    // sheet without tabs.
    ConfigPageRegistry pages() const override
    {
        ConfigPageRegistry pages;
        pages.addTabs(ConfigMenu::Network, "NetworkTabs");
        pages.addTab<AddressPage>(ConfigMenu::Network, "TCP/IP");
        pages.addTab<AddressPage>(ConfigMenu::Network, "Recorders only",
                                  ConfigMenu::can<&SDK_SystemFunction::DigitEncode>);
        pages.addTab<FtpPage>(ConfigMenu::Network, "FTP", ConfigMenu::can<&SDK_SystemFunction::NetFTP>);
        pages.add<FtpPage>(ConfigMenu::System);
        return pages;
    }

    auto storedFtp() const { return read<tagHalden_NetFTPConfig>(camera, 0, DCC_NET_FTP); }

    // Opens the network sheet on the camera, enters a server on its FTP tab, and shows its first tab again.
    QTabWidget* editFtpOnTheCamera()
    {
        select(camera, 0);
        open("Network");
        auto* tabs = child<QTabWidget>(*frame);
        tabs->setCurrentIndex(1);
        // The page loads asynchronously, so nothing is typed before its record is there. EXPECT is
        // used because ASSERT returns without a value and does not compile in a function that
        // returns a pointer.
        EXPECT_TRUE(waitUntil([&] { return page().isLoaded(); }));
        // Enable comes first, since the server field is disabled without it. Both edits are left
        // unsaved for the caller.
        box("enable")->setChecked(true);
        type("server", "ftp.example.org");
        tabs->setCurrentIndex(0);
        EXPECT_TRUE(waitUntil([&] { return page().isLoaded(); }));
        return tabs;
    }
};

TEST_F(KitTest, WritesWhatWasEditedAndNothingElse)
{
    // Stores values that the controls cannot show as they are: a flag of 3 behind a check box, a
    // port and a length below their ranges, a password without a terminator, and bytes behind the
    // end of the server name. Applying without an edit must give all of them back unchanged.
    change<tagHalden_NetFTPConfig>(camera, 0, DCC_NET_FTP, [](auto& ftp) {
        ftp.enable = 3;
        ftp.port = 0;
        ftp.maxFileLength = 5;
        std::memset(ftp.password, 'p', sizeof ftp.password);
        // The count of 8 covers "ftp", the terminator and "rest". A string copy would stop at the
        // terminator and leave out the bytes that the comparison is meant to watch.
        std::memcpy(ftp.serverName, "ftp\0rest", 8);
    });
    auto expected = storedFtp();
    select(camera, 0);
    open("System Config");
    EXPECT_EQ(edit("port")->text(), "1");
    EXPECT_EQ(edit("password")->text().size(), 64);
    EXPECT_EQ(apply(), "FTP Success");
    EXPECT_EQ(bytesOf(*storedFtp()), bytesOf(*expected));

    type("port", "2121");
    type("length", "7");
    edit("server")->clear();
    // Each é takes two bytes in UTF-8, so 40 of them need 80 bytes. The field is expected to hold
    // 31, which is 62 bytes, with no character cut in half.
    for (int i = 0; i < 40; ++i)
        edit("server")->insert("é");
    apply();
    // Only the three edited members are changed in the expected record, so the flag of 3 and the
    // unterminated password must still survive this save.
    expected->port = 2121;
    expected->maxFileLength = 10;
    FixedText::write(expected->serverName, QString("é").repeated(31));
    EXPECT_EQ(bytesOf(*storedFtp()), bytesOf(*expected));

    type("length", "201");
    // The emptied port turns into 1 on the page although the save is refused for the length, and
    // the stored record stays as it was.
    type("port", "");
    clickButton(*frame, "OK");
    EXPECT_EQ(nextNotice(), "Too long");
    EXPECT_EQ(edit("port")->text(), "1");
    EXPECT_EQ(bytesOf(*storedFtp()), bytesOf(*expected));
}

TEST_F(KitTest, AControlNeedsAllItsSwitches)
{
    select(camera, 0);
    open("System Config");
    // The order makes each switch change while the other holds the password back. At the third
    // step anonymous is cleared with enable still off, and the password must stay disabled.
    for (const auto& [enable, anonymous] : {std::pair(true, true), {false, true}, {false, false}, {true, false}}) {
        box("enable")->setChecked(enable);
        box("anonymous")->setChecked(anonymous);
        EXPECT_EQ(edit("server")->isEnabled(), enable);
        EXPECT_EQ(edit("password")->isEnabled(), enable && !anonymous);
    }
}

TEST_F(KitTest, SavesOnlyWholeAddresses)
{
    select(camera, 0);
    open("Network");
    auto* dns = child<CMyIpAddrEdit>(page());
    dns->setText({});
    EXPECT_EQ(apply(), "DNS address error");
    // The leading zero must not make the octet octal: 010 is stored as ten, byte 0a, and not as
    // eight.
    dns->setText("10.010.3.200");
    EXPECT_EQ(apply(), "TCP/IP Success");
    EXPECT_EQ(bytesOf(read<NET_CONFIG_INFO>(camera, 0, DCC_NET_COMMON)->DNS.PrimaryDNS),
              QByteArray::fromHex("0a0a03c8"));
}

TEST_F(KitTest, TabsFollowTheDeviceAndSaveOnlyOnceLoaded)
{
    select(recorder, -1);
    EXPECT_FALSE(findButton(*frame, "Version Info"));
    EXPECT_FALSE(frame->findChild<QTabWidget*>());
    open("Network");
    auto* tabs = child<QTabWidget>(*frame);
    EXPECT_EQ(tabs->count(), 3);

    tabs->setCurrentIndex(2);
    // Checked before anything waits, because waitUntil lets the page finish loading. Until then
    // the button is disabled, and a direct call of apply() is refused too.
    EXPECT_FALSE(findButton(*frame, "Apply")->isEnabled());
    EXPECT_FALSE(page().apply());
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    EXPECT_EQ(apply(), "FTP Success");

    select(camera, 0);
    // The open sheet keeps its tab widget and drops the tab that the camera does not support, so
    // FTP moves from index 2 to 1 and the first tab is shown.
    ASSERT_TRUE(waitUntil([&] { return tabs->count() == 2; }));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(1), "FTP");
}

// Another tab keeps the edits, a refused OK stays, and another selection asks whether to save them first and stays
// while a value is refused.
TEST_F(KitTest, EditsAreNeverDroppedUnasked)
{
    QTabWidget* tabs = editFtpOnTheCamera();
    tabs->setCurrentIndex(1);
    EXPECT_EQ(edit("server")->text(), "ftp.example.org");

    type("length", "250");
    clickButton(*frame, "OK");
    EXPECT_FALSE(showsMenu());
    EXPECT_EQ(edit("server")->text(), "ftp.example.org");
    // Cancel gives up the new selection, while Yes tries to save and fails on the length of 250.
    // Both must leave the camera selected and the edits in place.
    for (const char* answer : {"Cancel", "Yes"}) {
        Answering answering(answer);
        click(recorder, -1);
        EXPECT_THAT(answering.questions(), testing::ElementsAre("Save the changes of FTP first?")) << answer;
        EXPECT_EQ(frame->link().selection().deviceId, camera) << answer;
        EXPECT_EQ(edit("server")->text(), "ftp.example.org") << answer;
    }
    EXPECT_THAT(takeNotices(), testing::Contains("Too long"));
    EXPECT_EQ(frame->focusWidget(), edit("length"));

    type("length", "150");
    {
        Answering yes("Yes");
        click(recorder, -1);
        // Checked straight after the click, while the save is still under way; the selection may
        // follow only once it is answered.
        EXPECT_EQ(frame->link().selection().deviceId, camera) << "the recorder was selected before the save was stored";
        EXPECT_TRUE(waitUntil([&] { return frame->link().selection().deviceId == recorder; }));
    }
    EXPECT_TRUE(waitUntil([&] { return QString(storedFtp()->serverName) == "ftp.example.org"; }));

    select(camera, 0);
    open("Network");
    tabs->setCurrentIndex(1);
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    // Holds because the earlier save also stored the enable box as checked.
    ASSERT_TRUE(edit("server")->isEnabled());
    type("server", "dropped.example.org");
    {
        Answering no("No");
        click(recorder, -1);
        EXPECT_EQ(no.questions().size(), 1);
    }
    EXPECT_EQ(frame->link().selection().deviceId, recorder);
    EXPECT_STREQ(storedFtp()->serverName, "ftp.example.org");
}

// OK saves the tab shown, and asks about the edits of another before the sheet is left: none is left behind unsent,
// to be shown again as if the device held it.
TEST_F(KitTest, OkAsksAboutTheEditsOfAnotherTab)
{
    // The helper ends on the first tab, so OK is pressed while the unsaved edits sit on the hidden
    // FTP tab.
    editFtpOnTheCamera();
    {
        Answering no("No");
        clickButton(*frame, "OK");
        EXPECT_THAT(no.questions(), testing::ElementsAre("Save the changes of FTP first?"));
    }
    ASSERT_TRUE(waitUntil([&] { return showsMenu(); }));
    open("Network");
    child<QTabWidget>(*frame)->setCurrentIndex(1);
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    EXPECT_EQ(edit("server")->text(), QString(storedFtp()->serverName)) << "the refused edit shown again";
    clickButton(*frame, "Cancel");
    ASSERT_TRUE(waitUntil([&] { return showsMenu(); }));

    editFtpOnTheCamera();
    {
        Answering yes("Yes");
        clickButton(*frame, "OK");
    }
    ASSERT_TRUE(waitUntil([&] { return showsMenu(); }));
    EXPECT_TRUE(waitUntil([&] { return QString(storedFtp()->serverName) == "ftp.example.org"; }));
}

// A save that OK sent for another tab still holds its edits: a click in the tree meanwhile waits for its answer, and
// after a refusal the sheet stays on them.
TEST_F(KitTest, AClickWhileTheSaveOfAnotherTabIsOnItsWayWaitsForItsAnswer)
{
    QTabWidget* tabs = editFtpOnTheCamera();
    refuseSaves(camera, true);
    // Discards earlier notices so that the wait below sees only those of the refused save.
    takeNotices();
    {
        Answering yes("Yes");
        clickButton(*frame, "OK");
        // Clicked before the save is answered. The click must add no question of its own, so the
        // list below still holds just one.
        click(recorder, -1);
        EXPECT_THAT(yes.questions(), testing::ElementsAre("Save the changes of FTP first?"));
        QStringList notices;
        // The notices are gathered over all polls, so one taken in an earlier poll still counts.
        EXPECT_TRUE(waitUntil([&] { return (notices += takeNotices()).join('|').contains("FTP Save Config"); }));
    }
    QTest::qWait(300); // for a selection, which must not come
    EXPECT_EQ(frame->link().selection().deviceId, camera) << "the recorder was selected after a refused save";
    ASSERT_FALSE(showsMenu());
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(edit("server")->text(), "ftp.example.org");

    // The refused edits are still unsaved, so the next click asks again, and this time the save
    // goes through.
    refuseSaves(camera, false);
    {
        Answering yes("Yes");
        click(recorder, -1);
        EXPECT_THAT(yes.questions(), testing::ElementsAre("Save the changes of FTP first?"));
        EXPECT_TRUE(waitUntil([&] { return frame->link().selection().deviceId == recorder; }));
    }
    EXPECT_STREQ(storedFtp()->serverName, "ftp.example.org");
}

// Another channel chosen under an open sheet asks about the edits of each of its tabs, the one shown first, and the
// page shown afterwards reads the new channel's record.
TEST_F(KitTest, AnotherChannelAsksAboutEveryTabAndShowsItsOwnRecord)
{
    const QByteArray ftp = bytesOf(*storedFtp());
    QTabWidget* tabs = editFtpOnTheCamera();
    {
        Answering cancel("Cancel");
        click(recorder, 0);
        EXPECT_THAT(cancel.questions(), testing::ElementsAre("Save the changes of FTP first?"));
    }
    EXPECT_EQ(frame->link().selection().deviceId, camera);
    EXPECT_EQ(tabs->currentIndex(), 1) << "the tab asked about is shown";

    tabs->setCurrentIndex(0);
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    QLineEdit* octet = child<CMyIpAddrEdit>(page())->findChildren<QLineEdit*>().first();
    // Selecting the old digits first makes the typed 9 replace them, which gives the address tab
    // an edit of its own beside the one on FTP.
    octet->selectAll();
    QTest::keyClicks(octet, "9");
    {
        Answering no("No");
        click(recorder, 0);
        EXPECT_THAT(no.questions(),
                    testing::ElementsAre("Save the changes of TCP/IP first?", "Save the changes of FTP first?"));
    }
    EXPECT_EQ(frame->link().selection().deviceId, recorder);
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    // An address starting with 9 here would mean that the dropped edit was carried over to the
    // recorder.
    EXPECT_FALSE(child<CMyIpAddrEdit>(page())->text().startsWith("9."));
    EXPECT_TRUE(bytesOf(*storedFtp()) == ftp) << "nothing was saved";
}

// The command table lies outside the sources that a translation is collected from, so its texts are marked apart.
TEST(CommandTexts, HaveAChineseTranslation)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(Paths::inProgramFolder("translations/SimpChinese.qm")));
    for (const ConfigCommandInfo& command : kConfigCommands) {
        for (const char* text : {command.readName, command.saveName, command.refusedText}) {
            if (text && *text) {
                // The translator returns an empty string for a text it does not know, so a missing
                // entry fails here and the message names it.
                EXPECT_NE(chinese.translate("ConfigCommands", text), "") << text;
            }
        }
    }
}

} // namespace
