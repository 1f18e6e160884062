// The pages of a recorder's digital channels: their sources, the modes of the recorder and the state of the channels.
#include "CChannelModeConfig.h"
#include "CDigitalChannelConfig.h"
#include "CDigitalChannelStatusConfig.h"
#include "CMainIni.h"
#include "CMyIpAddrEdit.h"
#include "CRemoteChannelDlg.h"
#include "CRemoteNetSetDlg.h"
#include "ConfigPageTest.h"
#include "RemoteDevices.h"

#include <records/config/DeviceBlock.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>

#include <arpa/inet.h>

using testing::ElementsAre;

namespace {

// The control of the dialog itself, and not of one that it holds, such as its Net Set dialog.
template <class Widget>
Widget* own(const QWidget& dialog, const QString& name)
{
    // The dialog can hold another dialog with controls of the same names, such as
    // lineEditIPAddress and lineEditPassword in both the channel dialog and its Net Set dialog.
    // findChildren goes down into both, so window(), which stops at the nearest window above the
    // control, tells which one owns it.
    for (Widget* widget : dialog.findChildren<Widget*>(name)) {
        if (widget->window() == &dialog)
            return widget;
    }
    // qFatal ends the whole test program, so a wrong name gives no null pointer to the caller, and
    // the missing return is not reached.
    qFatal("No %s named \"%s\"", Widget::staticMetaObject.className(), qPrintable(name));
}

// The recorder of these tests has four analog channels, selected as 0 to 3, and four digital ones,
// selected as 4 to 7. The pages show the digital ones as "5" to "8", and the record holds them in
// RemoteChannels.channels[0] to [3]. Selecting 5, for example, gives the list text "6" and the
// record's channels[1]. A selection of -1 is the recorder itself.
class DigitalChannelTest : public ConfigPageTest {
protected:
    // Runs the steps in the next modal dialog of that class, once it is open; a dialog that they leave open is closed.
    template <class Dialog>
    static void inNextDialog(std::function<void(Dialog&)> steps)
    {
        // This must be called before the click that opens the dialog, since that click does not
        // return while the modal loop runs. The timer then fires inside that loop. The steps may
        // therefore capture the test's locals by reference, as long as the opening click follows
        // in the same scope.
        QTimer::singleShot(0, [steps = std::move(steps)] {
            // The steps usually close the dialog themselves, and it may be deleted by then. The
            // QPointer turns null in that case, which the check after the steps relies on.
            QPointer<Dialog> dialog;
            // The assignment inside the condition is intended: the cast gives null for no dialog
            // or one of another class, and the wait goes on. A failed ASSERT leaves just this
            // lambda, so the test itself runs on after it.
            ASSERT_TRUE(waitUntil([&] { return dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()); }));
            steps(*dialog);
            // Rejecting a dialog that was left open ends its modal loop. Without this, the click
            // that opened it would not return and the test would hang.
            if (dialog && dialog->isVisible())
                dialog->reject();
        });
    }

    static QTableView* table(const QWidget& parent, const QString& name) { return child<QTableView>(parent, name); }
    static QStringList rowTexts(const QTableView* view, int row)
    {
        QStringList texts;
        for (int column = 0; column < view->model()->columnCount(); ++column)
            texts << view->model()->index(row, column).data().toString();
        return texts;
    }
    static QStringList columnTexts(const QTableView* view, int column)
    {
        QStringList texts;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            texts << view->model()->index(row, column).data().toString();
        return texts;
    }
    static bool isTicked(const QTableView* view, int row)
    {
        // The tick is the check state of the item in column 0, whatever column is clicked. An item
        // without a check state gives 0, which counts as unticked.
        return view->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    static void tick(QTableView* view, int row, bool ticked)
    {
        // Setting the state changes the model alone. The click that follows reaches the page
        // through the view, on column 1 beside the tick, as an operator's click on the row would.
        // The model has to be a QStandardItemModel, or the cast gives null.
        auto* model = qobject_cast<QStandardItemModel*>(view->model());
        model->item(row, 0)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        clickRow(view, model->index(row, 1));
    }

    // The page owns this dialog as a child, so it can be found while hidden. It goes with the
    // page, so do not keep the reference after the page is rebuilt.
    CRemoteChannelDlg& dialog() const { return *child<CRemoteChannelDlg>(page()); }
    // Opens the dialog for a new source of the digital channel, as Add does, without its modal loop.
    void openDialog(int digitalIndex)
    {
        // A null entry stands for a new source. The number after it counts the sources already
        // there and yields the proposed name: 1 gives "chConfig2", 2 gives "chConfig3". show()
        // returns at once, so the test can go on in a straight line, but OK stays disabled until
        // the recorder has answered what it supports, hence the wait.
        dialog().setDigitalInfo(nullptr, 1, &frame->link(), recorder, digitalIndex);
        dialog().show();
        ASSERT_TRUE(waitUntil([&] { return findButton(dialog(), "OK")->isEnabled(); }));
    }
    // Searches from the open dialog, and answers the row of the device at that address.
    static int search(CRemoteChannelDlg& dialog, const QString& address)
    {
        // Found devices are listed with their address in column 3. The result is the row number,
        // or -1 when that address is not among them. The wait needs at least one row, so a search
        // that finds no device at all fails here.
        clickButton(dialog, "Search");
        QTableView* found = table(dialog, "tableViewDevice");
        EXPECT_TRUE(waitUntil([&] { return found->isEnabled() && found->model()->rowCount() > 0; }));
        return columnTexts(found, 3).indexOf(address);
    }
    static void pick(CRemoteChannelDlg& dialog, int row)
    {
        QTableView* found = table(dialog, "tableViewDevice");
        clickRow(found, found->model()->index(row, 1));
    }

    // Makes the recorder fail to read the command's record, once the change has taken.
    template <class Record>
    void failReading(DeviceConfigCommand command, int block, int flag = -1)
    {
        // Block 103, for example, writes "fail = get103:-4". The simulated recorder takes a
        // changed setting some time later, so the same record is read again and again until a read
        // answers 0 or less. Returning earlier would let a page still load its data. The flag must
        // be the one the page reads with, as for a search.
        changeRecorder(QByteArray("fail = get") + QByteArray::number(block) + ":-4\n");
        ASSERT_TRUE(waitUntil([&] {
            Record record{};
            return logic().getDeviceConfig_By_Sync(recorder, -1, command, reinterpret_cast<char*>(&record),
                                                   sizeof record, flag)
                   <= 0;
        }));
    }

    // Each call reads the record from the recorder again, so a copy taken before an edit can be
    // compared with what is stored after it.
    std::unique_ptr<DIGIT_CHANNEL_CONFIG_INFO> channels() const
    {
        return read<DIGIT_CHANNEL_CONFIG_INFO>(recorder, -1, DCC_DIGITAL_CHANNEL);
    }
};

TEST(RemoteDevicesTest, AddressesAndPasswordsTakeTheirWireForms)
{
    EXPECT_EQ(remote::addressText(inet_addr("192.168.1.10")), "192.168.1.10");
    EXPECT_EQ(remote::parseAddress("10.0.5.255"), std::optional<NetworkIPv4>(inet_addr("10.0.5.255")));
    // Some of these would pass a looser parser: inet_addr takes "10.1" as a short form of a full
    // address. Here exactly four numbers from 0 to 255 are wanted, with no blanks or signs.
    for (const char* typo : {"127.0.0.300", "10.1", "", "...", "1.2.3.4.5", "1.2.3.-4", "1.2. 3.4", "a.b.c.d"})
        EXPECT_FALSE(remote::isAddress(typo)) << typo;

    // The lengths 0 to 4 cover each remainder of a division by three, and so no padding, two signs
    // and one sign of it, and a second group.
    const struct {
        const char* input;
        const char* encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}};
    for (const auto& c : cases) {
        // The buffer is not initialised, so the comparison as C strings also proves that the
        // encoder writes the closing zero, even for empty input. The longest case needs 8
        // characters and that zero, which fits in 16.
        unsigned char out[16];
        Base64Encode(reinterpret_cast<const unsigned char*>(c.input), int(std::strlen(c.input)), out);
        EXPECT_STREQ(reinterpret_cast<const char*>(out), c.encoded);
    }

    tagHalden_NetworkCommon device{};
    // The name decides how the password travels, and it is compared exactly: the first name asks
    // for Base64, while the same name in lower case, another maker's name and an empty name leave
    // the password plain.
    for (const auto& [name, type] :
         {std::pair("Hikvision", IPSET_PASSWORD_BASE64), std::pair("hikvision", IPSET_PASSWORD_PLAIN),
          std::pair("Dahua ", IPSET_PASSWORD_PLAIN), std::pair("", IPSET_PASSWORD_PLAIN)}) {
        records::setText(device.HostName, name);
        const SDK_IPSetCfg request = remote::addressChange(2, 1, device, "admin", "secret");
        EXPECT_EQ(request.PasswordType, type) << name;
        // Six letters make two groups of three, so the encoded form has 2 x 4 = 8 characters. Only
        // that many are compared, and nothing is claimed about the bytes behind them.
        EXPECT_EQ(std::string(request.Password, type == IPSET_PASSWORD_PLAIN ? 6 : 8),
                  type == IPSET_PASSWORD_PLAIN ? "secret" : "c2VjcmV0");
        EXPECT_EQ(std::tuple(request.Channel, request.DevType), std::tuple(2, 1));
    }

    // The newer struct is turned into the older one. Of the 40 letters put into the MAC, 34 must
    // arrive, so a longer text is cut and does not run into the next field. The port, the extra
    // value and the name must come over unchanged.
    tagHalden_NetworkCommon_V2 found{};
    records::setText(found.MAC, std::string(40, 'm'));
    records::setText(found.HostName, "cam");
    found.TcpPort = 34567;
    found.ExtraValue2 = 2;
    tagHalden_NetworkCommon shorter{};
    ConvNetComm(shorter, found);
    EXPECT_EQ(records::textOf(shorter.MAC), std::string(34, 'm'));
    EXPECT_EQ(std::tuple(shorter.TcpPort, shorter.ExtraValue2, records::textOf(shorter.HostName)),
              std::tuple(34567, 2, std::string_view("cam")));
}

TEST(RemoteDevicesTest, SearchAnswersListEachDeviceOnce)
{
    // The struct lets make_unique put the list on the heap and set it to zero. The slots that are
    // not filled below therefore all hold address 0 and port 0.
    struct Older {
        LocalDeviceList list;
    };
    auto answer = std::make_unique<Older>();
    LocalDeviceList* older = &answer->list;
    const char* addresses[] = {"192.168.1.200", "192.168.2.1", "192.168.1.200"};
    for (int index = 0; index < 3; ++index) {
        (*older)[index * 7].HostIP = inet_addr(addresses[index]);
        (*older)[index * 7].TcpPort = index;
    }
    QStringList listed;
    for (const tagHalden_NetworkCommon& device : remote::olderSearchList(*older))
        listed << remote::addressText(device.HostIP) + ':' + QString::number(device.TcpPort);
    // Slots 0, 7 and 14 are filled, the first and last with the same address. Of those two the
    // later one stays, with port 2, and all the empty slots become one zero entry. The order is
    // that of the raw numbers in network byte order: on a little-endian machine the address ending
    // in 2.1 is 0x0102A8C0, which comes before 0xC801A8C0 for the one ending in 1.200.
    EXPECT_THAT(listed, ElementsAre("0.0.0.0:0", "192.168.2.1:1", "192.168.1.200:2"));

    auto newer = std::make_unique<SDK_NetDevList>();
    newer->Count = 300;
    // The count of 300 is held down by what was received. A full list gives its 256 places. A
    // length of 4 + 3 x 404 + 100 has room for the count and three whole devices, and the 100
    // bytes of a fourth are dropped. Two bytes do not even hold the count, so they give none.
    const int lengths[][2] = {{sizeof(SDK_NetDevList), 256}, {4 + 3 * 404 + 100, 3}, {2, 0}};
    for (const auto& [length, count] : lengths)
        EXPECT_EQ(remote::searchList(*newer, length).size(), std::size_t(count)) << length;
    // The other way round, a full length does not make devices out of a count of 0.
    newer->Count = 0;
    EXPECT_TRUE(remote::searchList(*newer, sizeof(SDK_NetDevList)).empty());
}

TEST_F(DigitalChannelTest, StatusFollowsTheChannelsAndAFailedReadEmptiesIt)
{
    select(recorder, -1);
    open("Channel Status");
    QTableView* status = table(page(), "tableViewDigitalChannelStatus");
    // This page numbers the digital channels by themselves: D01 is the recorder's channel 5 and
    // D04 its channel 8.
    EXPECT_THAT(columnTexts(status, 0), ElementsAre("D01", "D02", "D03", "D04"));
    EXPECT_THAT(columnTexts(status, 3), ElementsAre("Connected", "Connected", "Connected", "Offline"));
    EXPECT_THAT(rowTexts(status, 3), ElementsAre("D04", "UnKnown", "UnKnown", "Offline"));
    EXPECT_EQ(CDigitalChannelStatusConfig::statusText("Unknown"), "Unknown");

    changeRecorder("offline_channels = 5, 8\n");
    // Channel 5 is the first row here. The setting takes effect with a delay, so the page is
    // refreshed in every round, and the inner wait lets the answer come in before the table is
    // read. value(0) gives an empty text for an empty table where an index would be out of range.
    ASSERT_TRUE(waitUntil([&] {
        frame->onUpdateCurrentConfigPage();
        return waitUntil([&] { return page().isEnabled(); }) && columnTexts(status, 3).value(0) == "Offline";
    }));
    changeRecorder("offline_channels = 8\n");
    ASSERT_TRUE(waitUntil([&] {
        frame->onUpdateCurrentConfigPage();
        return waitUntil([&] { return page().isEnabled(); }) && columnTexts(status, 3).value(0) == "Connected";
    }));
    // The order matters: first the reads must be failing, then old notices are thrown away, and
    // only then is the page refreshed. The next notice is thus the one of the failed read.
    failReading<SDK_NetDecorderChnStatusAll>(DCC_CHANNEL_STATUS, 102);
    takeNotices();
    frame->onUpdateCurrentConfigPage();
    EXPECT_EQ(nextNotice(), "Channel Status Get Config Timeout");
    EXPECT_EQ(status->model()->rowCount(), 0);
    EXPECT_FALSE(status->isEnabled());
    EXPECT_FALSE(findButton(*frame, "Apply"));
    clickButton(*frame, "Cancel");
    EXPECT_TRUE(showsMenu());
}

TEST_F(DigitalChannelTest, AChannelModeTakesEffectAfterARestart)
{
    select(recorder, -1);
    open("Channel Mode");
    QTableView* modes = table(page(), "tableViewChannelMode");
    const QAbstractItemModel& model = *modes->model();
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    // Each kind of channel takes two columns, one for a tick and one for the number of channels. A
    // "." stands where the mode has none of that kind.
    EXPECT_THAT(headers, ElementsAre(" ", "AHDH", " ", "1080P"));
    EXPECT_THAT(rowTexts(modes, 1), ElementsAre("", "8", "", "."));
    EXPECT_TRUE(isTicked(modes, 0));
    EXPECT_FALSE(model.index(0, 2).flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(child<QLabel>(page(), "labelPlsybackNum")->text(), "8");

    // The click falls on the last column, not on the tick, and must still choose the row. Modes
    // exclude each other, so the tick of row 0 goes.
    clickRow(modes, model.index(2, 3));
    EXPECT_FALSE(isTicked(modes, 0));
    EXPECT_TRUE(isTicked(modes, 2));
    // The answerer must exist before OK is pressed, because the question about the restart comes
    // up during that press.
    Answering yes("Yes");
    clickButton(*frame, "OK");
    ASSERT_TRUE(waitUntil([&] { return yes.dialogCount() == 1; }));
    EXPECT_THAT(yes.questions().value(0).toStdString(), testing::HasSubstr("restart"));
    // The channel counts follow after the recorder has restarted, so they are waited for. Row 2 is
    // the mode without analog channels, and its row number is what the record keeps as
    // CurrentMode.
    ASSERT_TRUE(
        waitUntil([&] { return stored(recorder).analogChannels == 0 && stored(recorder).digitalChannels == 8; }));
    EXPECT_EQ(read<CHANNEL_MODE_CONFIG>(recorder, -1, DCC_CHANNEL_MODE)->ChannelModes.CurrentMode, 2);
}

TEST_F(DigitalChannelTest, AChannelModeReadThatFailsDisablesTheTable)
{
    failReading<CHANNEL_MODE_CONFIG>(DCC_CHANNEL_MODE, 103);
    select(recorder, -1);
    takeNotices();
    clickButton(*frame, "Channel Mode");
    EXPECT_EQ(nextNotice(), "Channel Mode Get Config Timeout");
    EXPECT_EQ(table(page(), "tableViewChannelMode")->model()->rowCount(), 0);
    // With no record read there is nothing to send, so apply() has to answer false and not store
    // an empty record.
    EXPECT_FALSE(page().apply());
}

TEST_F(DigitalChannelTest, ASearchedCameraBecomesTheActiveSourceAndStaysSo)
{
    const auto before = channels();
    select(recorder, 5);
    open("Digital Channel");
    QTableView* sources = table(page(), "tableViewNetConfigList");
    // With one channel selected, the list shows that channel and is locked. It can be changed when
    // the recorder itself is selected.
    EXPECT_FALSE(list("comboBoxChannel")->isEnabled());
    EXPECT_EQ(list("comboBoxChannel")->currentText(), "6");
    ASSERT_EQ(sources->model()->rowCount(), 1);
    EXPECT_TRUE(isTicked(sources, 0));
    EXPECT_EQ(rowTexts(sources, 0).value(3), "192.168.254.102");

    QString searched;
    inNextDialog<CRemoteChannelDlg>([&](CRemoteChannelDlg& dialog) {
        ASSERT_TRUE(waitUntil([&] { return findButton(dialog, "OK")->isEnabled(); }));
        // The channel has one source, so the dialog proposes the name for the second.
        EXPECT_EQ(own<QLineEdit>(dialog, "lineEditCfgName")->text(), "chConfig2");
        const int dome = search(dialog, "127.0.0.21");
        searched = columnTexts(table(dialog, "tableViewDevice"), 1).join(',');
        ASSERT_GE(dome, 0);
        pick(dialog, dome);
        EXPECT_EQ(own<CMyIpAddrEdit>(dialog, "lineEditIPAddress")->text(), "127.0.0.21");
        EXPECT_EQ(own<QLineEdit>(dialog, "lineEditPortNum")->text(), "34567");
        // This simulated camera takes an empty password, so the proposed one has to go for the
        // channel to connect later.
        own<QLineEdit>(dialog, "lineEditPassword")->clear();
        clickButton(dialog, "OK");
    });
    // This returns once the dialog has closed, so the steps above have run and the searched names
    // are filled in.
    clickButton(*frame, "Add");
    EXPECT_THAT(searched.toStdString(), testing::HasSubstr("Dome"));
    ASSERT_EQ(sources->model()->rowCount(), 2);
    EXPECT_THAT(rowTexts(sources, 1), ElementsAre("2", "chConfig2", "IPC", "127.0.0.21", "1"));

    // Outside touring, a channel has one active source, so ticking the second unticks the first.
    tick(sources, 1, true);
    EXPECT_FALSE(isTicked(sources, 0));
    EXPECT_EQ(apply(), "Digital Channel Success");

    // The expected record is the old one with just the changes wanted, and comparing all bytes
    // shows that no other channel or field was touched. CurrentConfig counts from 1, so 2 means
    // Configs[1]. That entry is taken from what was stored, as the dialog fills in many of its
    // fields, and the ones that matter are checked separately.
    auto expected = std::make_unique<DIGIT_CHANNEL_CONFIG_INFO>(*before);
    tagHalden_NetDecorderChannelV3& second = expected->RemoteChannels.channels[1];
    second.CurrentConfig = 2;
    second.Configs[1] = channels()->RemoteChannels.channels[1].Configs[1];
    EXPECT_EQ(records::textOf(second.Configs[1].Address), "127.0.0.21");
    // The remote channel is shown from 1 and stored from 0, so the "1" in the table is 0 here.
    EXPECT_EQ(std::tuple(second.Configs[1].Port, second.Configs[1].RemoteChannel, second.Configs[1].Protocol),
              std::tuple(34567, 0, int(SOURCE_PRIVATE)));
    EXPECT_TRUE(bytesOf(*channels()) == bytesOf(*expected));

    restartClient();
    select(recorder, -1);
    open("Channel Status");
    EXPECT_EQ(rowTexts(table(page(), "tableViewDigitalChannelStatus"), 1).value(3), "Connected");
    clickButton(*frame, "Cancel");
    select(recorder, 5);
    open("Digital Channel");
    EXPECT_TRUE(isTicked(table(page(), "tableViewNetConfigList"), 1));
}

TEST_F(DigitalChannelTest, TicksDeletesAndAllEditTheRightEntries)
{
    // A channel whose sources have a gap, and whose active one is the last.
    change<DIGIT_CHANNEL_CONFIG_INFO>(recorder, -1, DCC_DIGITAL_CHANNEL, [](DIGIT_CHANNEL_CONFIG_INFO& record) {
        tagHalden_NetDecorderChannelV3& first = record.RemoteChannels.channels[0];
        // The sources now lie in entries 0, 2 and 4, shown as rows 0, 1 and 2. The mark in the
        // reserved bytes differs from entry to entry, so the comparison of bytes notices an entry
        // that was mixed up or built anew.
        for (int entry : {2, 4}) {
            first.Configs[entry] = first.Configs[0];
            records::setText(first.Configs[entry].ConfigName, "cam" + std::to_string(entry));
            first.Configs[entry].reserved2[0] = std::uint8_t(entry);
        }
        // CurrentConfig counts from 1: 5 is entry 4, the third row.
        first.CurrentConfig = 5;
    });
    const auto before = channels();
    select(recorder, -1);
    open("Digital Channel");
    EXPECT_THAT(items("comboBoxChannel"), ElementsAre("5", "6", "7", "8", "All"));
    EXPECT_EQ(list("comboBoxChannel")->currentText(), "All");
    QTableView* sources = table(page(), "tableViewNetConfigList");
    EXPECT_THAT(columnTexts(sources, 1).mid(1), ElementsAre("cam2", "cam4"));
    EXPECT_TRUE(isTicked(sources, 2));

    choose("comboBoxChannel", "5");
    tick(sources, 1, true); // entry 2
    EXPECT_FALSE(isTicked(sources, 2));
    clickRow(sources, sources->model()->index(0, 1));
    clickButton(*frame, "Delete");
    // The first column now reads 2 and 3, which are not the places in the record: the sources have
    // moved up to entries 1 and 3. Code that needs the entry must not take it from this text.
    EXPECT_THAT(columnTexts(sources, 0), ElementsAre("2", "3"));

    // Another digital channel: what was done to the first is kept.
    choose("comboBoxChannel", "7");
    // Channel "7" is channels[2]. It is enabled at first, so the click turns it off.
    box("checkBoxEnable")->click();
    choose("comboBoxChannel", "5");
    EXPECT_EQ(apply(), "Digital Channel Success");

    auto expected = std::make_unique<DIGIT_CHANNEL_CONFIG_INFO>(*before);
    tagHalden_NetDecorderChannelV3& first = expected->RemoteChannels.channels[0];
    // Deleting entry 0 moves the 31 entries behind it up by one, gaps included, and leaves the
    // last one empty. std::copy allows the overlap because it copies towards the front.
    std::copy(first.Configs + 1, first.Configs + 32, first.Configs);
    first.Configs[31] = {};
    first.CurrentConfig = 2; // entry 2 moved up to 1
    expected->RemoteChannels.channels[2].Enable = 0;
    EXPECT_TRUE(bytesOf(*channels()) == bytesOf(*expected));

    // All copies the first channel into the others, once the operator agrees.
    choose("comboBoxChannel", "All");
    {
        // The block ends the life of this answerer before the one that says "Yes" is made, so the
        // two do not compete for the same question.
        Answering no("No");
        clickButton(*frame, "Apply");
        ASSERT_TRUE(waitUntil([&] { return no.dialogCount() == 1; }));
    }
    EXPECT_FALSE(showsMenu());
    EXPECT_TRUE(bytesOf(*channels()) == bytesOf(*expected));
    Answering yes("Yes");
    EXPECT_EQ(apply(), "Digital Channel Success");
    // The third channel was turned off above, and it too must now equal the first one, which shows
    // that the copy replaces the whole channel.
    for (int index = 1; index < 4; ++index) {
        EXPECT_TRUE(bytesOf(channels()->RemoteChannels.channels[index])
                    == bytesOf(expected->RemoteChannels.channels[0]))
            << index;
    }
}

// The edit of a digital channel other than the one first shown, kept while the save of it was lost and shown again once
// the sheet is opened anew, is stored on that channel by the next Apply, and on no other. The save is lost as the
// device refuses it, or as the device goes away while it is on its way.
TEST_F(DigitalChannelTest, AKeptEditShownAgainIsStoredOnItsOwnChannel)
{
    const auto roads = waysToLoseASave("Digital Channel", "channel 7");
    for (const auto& [road, loseTheSave] : roads) {
        SCOPED_TRACE(road);
        // After the first round the sheet is still open from its successful Apply, and a fresh one
        // is needed.
        if (!showsMenu())
            clickButton(*frame, "Cancel");
        // The record is read again in each round, because the Apply of the round before has
        // changed it.
        auto expected = channels();
        select(recorder, -1);
        open("Digital Channel");
        ASSERT_EQ(list("comboBoxChannel")->currentText(), "All");
        choose("comboBoxChannel", "7");
        box("checkBoxEnable")->click();
        // Each round flips the value that the round before stored, so the new state is read from
        // the box and not assumed.
        const bool enabled = box("checkBoxEnable")->isChecked();
        takeNotices();
        loseTheSave();
        ASSERT_TRUE(showsMenu());
        open("Digital Channel");
        // The recorder itself is selected, which normally shows "All". Coming back to "7" shows
        // that the edit was kept together with its channel.
        EXPECT_EQ(list("comboBoxChannel")->currentText(), "7");
        EXPECT_EQ(box("checkBoxEnable")->isChecked(), enabled);
        takeNotices();
        EXPECT_EQ(apply(), "Digital Channel Success");

        expected->RemoteChannels.channels[2].Enable = enabled;
        EXPECT_TRUE(bytesOf(*channels()) == bytesOf(*expected));
    }
}

TEST_F(DigitalChannelTest, TheDialogRefusesBadInputAndA33rdSource)
{
    select(recorder, 4);
    open("Digital Channel");
    openDialog(0);
    // This name hides the fixture's box() helper for the rest of the test.
    CRemoteChannelDlg& box = dialog();
    auto* address = own<CMyIpAddrEdit>(box, "lineEditIPAddress");
    // The address control is made of one line edit for each number.
    QList<QLineEdit*> octets = address->findChildren<QLineEdit*>();
    const struct {
        const char* address;
        const char* port;
        const char* remoteChannel;
        const char* refusal;
    } cases[] = {
        {"", "34567", "1", "Please enter a whole IP address, four numbers from 0 to 255"},
        {"10.1", "34567", "1", "Please enter a whole IP address, four numbers from 0 to 255"},
        {"127.0.0.21", "0", "1", "The port must be a number from 1 to 65535"},
        {"127.0.0.21", "65536", "1", "The port must be a number from 1 to 65535"},
        {"127.0.0.21", "34567", "0", "The remote channel must be a number of 1 or more"},
        {"127.0.0.21", "34567", "x", "The remote channel must be a number of 1 or more"},
    };
    for (const auto& c : cases) {
        // The numbers of the case before must be cleared first, since "10.1" fills just two fields
        // and would otherwise be completed by old ones.
        address->setText({});
        const QStringList parts = QString(c.address).split('.');
        for (int index = 0; index < parts.size() && index < octets.size(); ++index)
            octets[index]->setText(parts[index]);
        own<QLineEdit>(box, "lineEditPortNum")->setText(c.port);
        own<QLineEdit>(box, "lineEditRemoteChannel")->setText(c.remoteChannel);
        takeNotices();
        clickButton(box, "OK");
        EXPECT_EQ(nextNotice(), c.refusal) << c.address << " " << c.port << " " << c.remoteChannel;
        EXPECT_TRUE(box.isVisible());
    }

    // The search is a read like any other, with the search type as block and as flag. Its failure
    // must leave the table usable and the dialog open.
    failReading<SDK_NetDevList>(DCC_REMOTE_DEVICE_SEARCH, SEARCH_PRIVATE, SEARCH_PRIVATE);
    takeNotices();
    clickButton(box, "Search");
    EXPECT_EQ(nextNotice(), "Digital Channel Get Config Timeout") << "as a failed read of the page";
    EXPECT_TRUE(table(box, "tableViewDevice")->isEnabled());
    EXPECT_EQ(box.foundCount(), 0);
    clickButton(box, "Cancel");

    change<DIGIT_CHANNEL_CONFIG_INFO>(recorder, -1, DCC_DIGITAL_CHANNEL, [](DIGIT_CHANNEL_CONFIG_INFO& record) {
        tagHalden_NetDecorderChannelV3& first = record.RemoteChannels.channels[0];
        // All 32 entries are filled with copies of the first, which leaves no free place. The
        // value is a reference into the array being filled, which does no harm, as the first step
        // assigns the entry to itself.
        std::fill(std::begin(first.Configs), std::end(first.Configs), first.Configs[0]);
    });
    frame->onUpdateCurrentConfigPage();
    ASSERT_TRUE(waitUntil(
        [&] { return page().isEnabled() && table(page(), "tableViewNetConfigList")->model()->rowCount() == 32; }));
    takeNotices();
    // Made after the channel dialog was closed, this reports any dialog that opens from here on.
    // Add has to refuse before it opens one.
    Answering none([](QWidget&) { ADD_FAILURE() << "a dialog opened"; });
    clickButton(*frame, "Add");
    EXPECT_EQ(nextNotice(), "A digital channel takes at most 32 sources");
    EXPECT_EQ(none.dialogCount(), 0);
}

TEST_F(DigitalChannelTest, NetSetMovesOnlyTheDeviceShownAndOnlyWithItsPassword)
{
    select(recorder, 4);
    open("Digital Channel");
    openDialog(0);
    CRemoteChannelDlg& box = dialog();
    const int dome = search(box, "127.0.0.21");
    ASSERT_GE(dome, 0);
    pick(box, dome);
    ASSERT_TRUE(findButton(box, "NetConfig")->isEnabled());

    // The steps run later, inside the click on NetConfig, so they copy the two pointers. They also
    // expect the dialog to start with the camera's first address, so the helper fits as long as
    // the camera has not moved.
    const auto setAddress = [&](const char* address, const char* password) {
        inNextDialog<CRemoteNetSetDlg>([=](CRemoteNetSetDlg& netSet) {
            EXPECT_EQ(child<QLineEdit>(netSet, "lineEditIPAddress")->text(), "127.0.0.21");
            child<QLineEdit>(netSet, "lineEditIPAddress")->setText(address);
            child<QLineEdit>(netSet, "lineEditUserName")->setText("admin");
            child<QLineEdit>(netSet, "lineEditPassword")->setText(password);
            clickButton(netSet, "OK");
        });
        takeNotices();
        clickButton(box, "NetConfig");
        return nextNotice();
    };
    inNextDialog<CRemoteNetSetDlg>([&](CRemoteNetSetDlg& netSet) {
        for (const char* typo : {"127.0.0.300", "10.1"}) {
            child<QLineEdit>(netSet, "lineEditIPAddress")->setText(typo);
            takeNotices();
            clickButton(netSet, "OK");
            EXPECT_EQ(nextNotice(), "IP address must be four numbers from 0 to 255, such as 192.168.1.10");
            EXPECT_TRUE(netSet.isVisible()) << typo;
            EXPECT_EQ(child<QLineEdit>(netSet, "lineEditIPAddress")->text(), typo) << "what was typed stays";
        }
        clickButton(netSet, "Cancel");
    });
    clickButton(box, "NetConfig");
    // After a refusal a new search must still find the camera at its old address and in the same
    // row.
    EXPECT_EQ(setAddress("127.0.0.40", "wrong"), "Modify Device IP failed!");
    EXPECT_EQ(search(box, "127.0.0.21"), dome);
    EXPECT_FALSE(findButton(box, "NetConfig")->isEnabled()); // until a found device is picked again

    pick(box, dome);
    EXPECT_EQ(setAddress("127.0.0.40", ""), "Modify Device IP Success!");
    // The row and the address field follow the move without a new search. The two searches after
    // that ask the network again and confirm that the old address is gone.
    EXPECT_EQ(rowTexts(table(box, "tableViewDevice"), dome).value(3), "127.0.0.40");
    EXPECT_EQ(own<CMyIpAddrEdit>(box, "lineEditIPAddress")->text(), "127.0.0.40");
    EXPECT_EQ(search(box, "127.0.0.21"), -1);
    EXPECT_GE(search(box, "127.0.0.40"), 0);
    clickButton(box, "Cancel");
}

TEST_F(DigitalChannelTest, ATouringChannelKeepsItsTicksAndTourTime)
{
    change<DIGIT_CHANNEL_CONFIG_INFO>(recorder, -1, DCC_DIGITAL_CHANNEL, [](DIGIT_CHANNEL_CONFIG_INFO& record) {
        tagHalden_NetDecorderChannelV3& third = record.RemoteChannels.channels[2];
        // The second source is stored as disabled. While the channel tours, the ticks show each
        // source's own Enable, so this row must come up unticked.
        third.Configs[1] = third.Configs[0];
        third.Configs[1].Enable = 0;
        third.TourTime = 30;
    });
    const auto before = channels();
    select(recorder, 6);
    open("Digital Channel");
    EXPECT_FALSE(edit("lineEditTourTime")->isVisible());
    choose("comboBoxMode", "MulLink");
    EXPECT_TRUE(edit("lineEditTourTime")->isVisible());
    QTableView* sources = table(page(), "tableViewNetConfigList");
    EXPECT_TRUE(isTicked(sources, 0));
    EXPECT_FALSE(isTicked(sources, 1));
    tick(sources, 1, true);
    EXPECT_TRUE(isTicked(sources, 0)); // ticks are free while the channel tours

    // Too large a time is cut to 600 while typing. Too small a one is raised to 10 only when
    // editing ends, since a 5 may be the start of 50. The signal is emitted by hand to stand for
    // leaving the field.
    type("lineEditTourTime", "700");
    EXPECT_EQ(edit("lineEditTourTime")->text(), "600");
    type("lineEditTourTime", "5");
    emit edit("lineEditTourTime")->editingFinished();
    EXPECT_EQ(edit("lineEditTourTime")->text(), "10");
    EXPECT_EQ(apply(), "Digital Channel Success");

    auto expected = std::make_unique<DIGIT_CHANNEL_CONFIG_INFO>(*before);
    tagHalden_NetDecorderChannelV3& third = expected->RemoteChannels.channels[2];
    third.ConnectMode = CONNECT_MULTI_LINK;
    third.TourTime = 10;
    third.Configs[1].Enable = 1;
    EXPECT_TRUE(bytesOf(*channels()) == bytesOf(*expected));

    // An analog channel of the same recorder has no digital channel to save.
    select(recorder, 2);
    // The selection changes while the sheet is open, and the page stays. It must show no channel,
    // or an Apply could store the earlier one again.
    ASSERT_FALSE(showsMenu());
    EXPECT_EQ(list("comboBoxChannel")->currentIndex(), -1);
    EXPECT_FALSE(box("checkBoxEnable")->isEnabled());
    EXPECT_FALSE(page().apply());
}

TEST_F(DigitalChannelTest, FailedReadsAreToldAndLeaveOnlyCancel)
{
    failReading<DIGIT_CHANNEL_CONFIG_INFO>(DCC_DIGITAL_CHANNEL, DeviceBlock::DigitalChannels);
    select(recorder, 5);
    takeNotices();
    clickButton(*frame, "Digital Channel");
    EXPECT_EQ(nextNotice(), "Digital Channel Get Config Timeout");
    EXPECT_FALSE(box("checkBoxEnable")->isEnabled());
    EXPECT_EQ(table(page(), "tableViewNetConfigList")->model()->rowCount(), 0);
    EXPECT_FALSE(page().apply());
    clickButton(*frame, "Cancel");

    changeRecorder("");
    // The failure has been taken back, but the recorder notices later. The page may be opened only
    // once a read works again.
    ASSERT_TRUE(waitUntil([&] {
        DIGIT_CHANNEL_CONFIG_INFO record{};
        return logic().getDeviceConfig_By_Sync(recorder, -1, DCC_DIGITAL_CHANNEL, reinterpret_cast<char*>(&record),
                                               sizeof record, -1)
               > 0;
    }));
    open("Digital Channel");
    // Without a block number, every read fails. The page has loaded by then, so what is told below
    // comes from the dialog's own read.
    changeRecorder("fail = get:-4\n");
    ASSERT_TRUE(waitUntil([&] {
        DIGIT_CHANNEL_CONFIG_INFO record{};
        return logic().getDeviceConfig_By_Sync(recorder, -1, DCC_DIGITAL_CHANNEL, reinterpret_cast<char*>(&record),
                                               sizeof record, -1)
               <= 0;
    }));
    takeNotices();
    dialog().setDigitalInfo(nullptr, 1, &frame->link(), recorder, 1);
    dialog().show();
    EXPECT_EQ(nextNotice(), "Remote Channel Config Timeout");
    EXPECT_FALSE(own<QLineEdit>(dialog(), "lineEditCfgName")->isEnabled());
    EXPECT_FALSE(findButton(dialog(), "OK")->isEnabled());
    clickButton(dialog(), "Cancel");
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(DigitalChannelTest, NetSetOfAStoredSourceMovesTheDeviceThatItsChannelShows)
{
    change<DIGIT_CHANNEL_CONFIG_INFO>(recorder, -1, DCC_DIGITAL_CHANNEL, [](DIGIT_CHANNEL_CONFIG_INFO& record) {
        tagHalden_NetDecorderConfigV3& source = record.RemoteChannels.channels[1].Configs[0];
        // The stored source now points at the simulated camera, with the empty password that it
        // accepts.
        records::setText(source.Address, "127.0.0.21");
        records::setText(source.Password, "");
    });
    select(recorder, 5);
    open("Digital Channel");
    QString moved;
    inNextDialog<CRemoteChannelDlg>([&](CRemoteChannelDlg& dialog) {
        ASSERT_TRUE(waitUntil([&] { return findButton(dialog, "OK")->isEnabled(); }));
        EXPECT_EQ(own<CMyIpAddrEdit>(dialog, "lineEditIPAddress")->text(), "127.0.0.21");
        const int dome = search(dialog, "127.0.0.21");
        ASSERT_GE(dome, 0);
        pick(dialog, dome);
        // The inner steps are set up from within the outer ones, just before the click that opens
        // the second dialog. They run in its modal loop, on top of that of the first dialog.
        inNextDialog<CRemoteNetSetDlg>([](CRemoteNetSetDlg& netSet) {
            EXPECT_EQ(child<QLineEdit>(netSet, "lineEditIPAddress")->text(), "127.0.0.21");
            child<QLineEdit>(netSet, "lineEditIPAddress")->setText("127.0.0.42");
            child<QLineEdit>(netSet, "lineEditUserName")->setText("admin");
            child<QLineEdit>(netSet, "lineEditPassword")->clear();
            clickButton(netSet, "OK");
        });
        takeNotices();
        clickButton(dialog, "NetConfig");
        moved = nextNotice();
        EXPECT_GE(search(dialog, "127.0.0.42"), 0);
        clickButton(dialog, "Cancel");
    });
    // The double click opens the stored source for editing and returns when the dialog is closed,
    // so the notice can be checked after it.
    doubleClickRow(table(page(), "tableViewNetConfigList"),
                   table(page(), "tableViewNetConfigList")->model()->index(0, 1));
    EXPECT_EQ(moved, "Modify Device IP Success!");
}

TEST_F(DigitalChannelTest, NetSetOfASourceThatIsNotShownMovesThatSourcesDevice)
{
    change<DIGIT_CHANNEL_CONFIG_INFO>(recorder, -1, DCC_DIGITAL_CHANNEL, [](DIGIT_CHANNEL_CONFIG_INFO& record) {
        tagHalden_NetDecorderChannelV3& channel = record.RemoteChannels.channels[1];
        records::setText(channel.Configs[0].Address, "127.0.0.77");
        channel.Configs[1] = channel.Configs[0];
        records::setText(channel.Configs[1].Address, "127.0.0.21");
        records::setText(channel.Configs[1].Password, "");
        // The first source is the active one, at an address where the camera is not. The second,
        // inactive source is the camera, so Net Set must go by the source being edited and not by
        // the one in use.
        channel.CurrentConfig = 1;
    });
    select(recorder, 5);
    open("Digital Channel");
    QTableView* sources = table(page(), "tableViewNetConfigList");
    ASSERT_EQ(sources->model()->rowCount(), 2);
    QString told;
    inNextDialog<CRemoteChannelDlg>([&](CRemoteChannelDlg& dialog) {
        ASSERT_TRUE(waitUntil([&] { return findButton(dialog, "OK")->isEnabled(); }));
        const int dome = search(dialog, "127.0.0.21");
        ASSERT_GE(dome, 0);
        pick(dialog, dome);
        inNextDialog<CRemoteNetSetDlg>([](CRemoteNetSetDlg& netSet) {
            child<QLineEdit>(netSet, "lineEditIPAddress")->setText("127.0.0.44");
            child<QLineEdit>(netSet, "lineEditUserName")->setText("admin");
            child<QLineEdit>(netSet, "lineEditPassword")->clear();
            clickButton(netSet, "OK");
        });
        takeNotices();
        clickButton(dialog, "NetConfig");
        told = nextNotice();
        EXPECT_GE(search(dialog, "127.0.0.44"), 0);
        clickButton(dialog, "Cancel");
    });
    doubleClickRow(sources, sources->model()->index(1, 1));
    EXPECT_EQ(told, "Modify Device IP Success!");
}

TEST_F(DigitalChannelTest, TheDialogOffersWhatTheRecorderTakes)
{
    const auto itemsOf = [](const QComboBox* list) {
        QStringList texts;
        for (int index = 0; index < list->count(); ++index)
            texts << list->itemText(index);
        return texts.join(',');
    };
    // Each row pairs what the recorder says it supports with what the dialog must offer. The
    // version counts as well: the first has every protocol flag set and still gets "TCP" alone.
    // NAT appears among the protocols but not among the search types, and "All" closes every
    // search list.
    const struct {
        const char* version;
        bool onvif, mac, nat, setIp, nvr;
        const char *protocols, *searchTypes;
        bool protocolEnabled;
    } cases[] = {
        {"V4.02.R09", true, true, true, true, false, "TCP", "Private,ONVIF,MAC,All", false},
        {"V4.02.R11", false, true, false, false, true, "Private,ONVIF,MAC", "Private,ONVIF,MAC,All", true},
        {"V4.02.R11", false, false, true, true, false, "Private,ONVIF,NAT", "Private,ONVIF,All", true},
        {"V4.02.R11", false, false, false, true, false, "Private,ONVIF", "Private,ONVIF,All", false},
    };
    // One dialog serves all cases, so each must replace the lists and the visibility left by the
    // one before. It has no link, and the answer of the recorder is handed to it directly.
    CRemoteChannelDlg dialog;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocols);
        DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO can{};
        records::setText(can.SoftwareVersion, c.version);
        can.SupportOnvifClient = c.onvif;
        can.SupportProtocolMac = c.mac;
        can.SupportProtocolNat = c.nat;
        can.SupportSetIP = c.setIp;
        can.SupportNVR = c.nvr;
        dialog.setDigitalInfo(nullptr, 2, nullptr, 0, 0);
        dialog.show();
        // Even when the dialog was in use before, OK must wait for the new answer.
        EXPECT_FALSE(findButton(dialog, "OK")->isEnabled());
        dialog.onUpdateDeviceCofnig(can);
        EXPECT_EQ(itemsOf(own<QComboBox>(dialog, "comboBoxProtocol")), c.protocols);
        EXPECT_EQ(own<QComboBox>(dialog, "comboBoxProtocol")->isEnabled(), c.protocolEnabled);
        EXPECT_EQ(itemsOf(own<QComboBox>(dialog, "comboBoxProtocol1")), c.searchTypes);
        EXPECT_EQ(findButton(dialog, "NetConfig") != nullptr, c.setIp);
        EXPECT_EQ(own<QComboBox>(dialog, "comboBoxStream")->isVisible(), !c.nvr);
        EXPECT_EQ(own<QLineEdit>(dialog, "lineEditCfgName")->text(), "chConfig3");
        EXPECT_EQ(own<QLineEdit>(dialog, "lineEditRemoteChannel")->text(), "1");
        EXPECT_EQ(own<QLineEdit>(dialog, "lineEditUserName")->text(), "admin");
        dialog.hide();
    }

    // A NAT source: its serial number in the plain field, no port and no search.
    DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO can{};
    can.SupportProtocolNat = true;
    tagHalden_NetDecorderConfigV3 entry{};
    records::setText(entry.Address, "SN0123456789");
    records::setText(entry.ConfigName, "far");
    entry.Protocol = SOURCE_NAT;
    entry.Port = 1234;
    // The list has no item for this type, so it shows none selected, and the 3 must still come
    // back unchanged. The same holds for the two reserved bytes.
    entry.DevType = 3;
    entry.reserved1[0] = 7;
    entry.reserved2[255] = 9;
    dialog.setDigitalInfo(&entry, 0, nullptr, 0, 0);
    // The dialog changes the entry passed to it: for a NAT source the port of 1234 is replaced by
    // the default one. A caller should therefore pass an entry that may be changed.
    EXPECT_EQ(QString::number(entry.Port), CMainIni::DeviceDefaultPort());
    dialog.show();
    dialog.onUpdateDeviceCofnig(can);
    EXPECT_EQ(own<QLabel>(dialog, "labelIPAddress")->text(), "SeriesID");
    EXPECT_EQ(own<QLineEdit>(dialog, "lineEditOtherAddress")->text(), "SN0123456789");
    EXPECT_FALSE(own<QLineEdit>(dialog, "lineEditPortNum")->isVisible());
    EXPECT_FALSE(findButton(dialog, "Search"));
    EXPECT_EQ(own<QComboBox>(dialog, "comboBoxDevType")->currentIndex(), -1);
    EXPECT_FALSE(own<QComboBox>(dialog, "comboBoxProtocol")->isEnabled());
    own<QLineEdit>(dialog, "lineEditCfgName")->setText("near");
    clickButton(dialog, "OK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The edited source is read after OK has accepted the dialog. Apart from the name, what was
    // put in must come out again, including what the dialog cannot show.
    const tagHalden_NetDecorderConfigV3 edited = dialog.getNetDecorderConfig();
    EXPECT_EQ(std::tuple(edited.DevType, edited.Protocol, records::textOf(edited.Address)),
              std::tuple(3, int(SOURCE_NAT), std::string_view("SN0123456789")));
    EXPECT_EQ(std::tuple(edited.reserved1[0], edited.reserved2[255]), std::tuple(7, 9));
    EXPECT_EQ(records::textOf(edited.ConfigName), "near");
}

} // namespace
