// The pages of a recorder's digital channels: their sources, the modes of the recorder and the state of the channels.
#include "CChannelModeConfig.h"
#include "CDigitalChannelConfig.h"
#include "CDigitalChannelStatusConfig.h"
#include "CMyIpAddrEdit.h"
#include "CRemoteChannelDlg.h"
#include "CRemoteNetSetDlg.h"
#include "ConfigPageTest.h"
#include "RemoteDevices.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>

#include <arpa/inet.h>

using testing::ElementsAre;

namespace {

class DigitalChannelTest : public ConfigPageTest {
protected:
    // Runs the steps in the next modal dialog of that class, once it is open; a dialog that they leave open is closed.
    template <class Dialog>
    static void inNextDialog(std::function<void(Dialog&)> steps)
    {
        QTimer::singleShot(0, [steps = std::move(steps)] {
            QPointer<Dialog> dialog;
            ASSERT_TRUE(waitUntil([&] { return dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()); }));
            steps(*dialog);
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
        return view->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    static void tick(QTableView* view, int row, bool ticked)
    {
        auto* model = qobject_cast<QStandardItemModel*>(view->model());
        model->item(row, 0)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        clickRow(view, model->index(row, 1));
    }

    CRemoteChannelDlg& dialog() const { return *child<CRemoteChannelDlg>(page()); }
    // Opens the dialog for a new source of the digital channel, as Add does, without its modal loop.
    void openDialog(int digitalIndex)
    {
        dialog().setDigitalInfo(nullptr, 1, &frame->link(), recorder, digitalIndex);
        dialog().show();
        ASSERT_TRUE(waitUntil([&] { return findButton(dialog(), "OK")->isEnabled(); }));
    }
    // Searches from the open dialog, and answers the row of the device at that address.
    static int search(CRemoteChannelDlg& dialog, const QString& address)
    {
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
    void failReading(DeviceConfigCommand command, int block)
    {
        changeRecorder(QByteArray("fail = get") + QByteArray::number(block) + ":-4\n");
        ASSERT_TRUE(waitUntil([&] {
            Record record{};
            return logic().getDeviceConfig_By_Sync(recorder, -1, command, reinterpret_cast<char*>(&record),
                                                   sizeof record, -1)
                   <= 0;
        }));
    }

    std::unique_ptr<DIGIT_CHANNEL_CONFIG_INFO> channels() const
    {
        return read<DIGIT_CHANNEL_CONFIG_INFO>(recorder, -1, DCC_DIGITAL_CHANNEL);
    }
};

TEST(RemoteDevicesTest, AddressesAndPasswordsTakeTheirWireForms)
{
    EXPECT_EQ(remote::addressText(inet_addr("192.168.1.10")), "192.168.1.10");
    EXPECT_EQ(remote::parseAddress("10.0.5.255"), std::optional<NetworkIPv4>(inet_addr("10.0.5.255")));
    for (const char* typo : {"127.0.0.300", "10.1", "", "...", "1.2.3.4.5", "1.2.3.-4", "1.2. 3.4", "a.b.c.d"})
        EXPECT_FALSE(remote::isAddress(typo)) << typo;

    const struct {
        const char* input;
        const char* encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}};
    for (const auto& c : cases) {
        unsigned char out[16];
        Base64Encode(reinterpret_cast<const unsigned char*>(c.input), int(std::strlen(c.input)), out);
        EXPECT_STREQ(reinterpret_cast<const char*>(out), c.encoded);
    }

    tagHalden_NetworkCommon device{};
    for (const auto& [name, type] : {std::pair("Hikvision", IPSET_PASSWORD_BASE64), std::pair("hikvision", IPSET_PASSWORD_PLAIN),
                                     std::pair("Dahua ", IPSET_PASSWORD_PLAIN), std::pair("", IPSET_PASSWORD_PLAIN)}) {
        records::setText(device.HostName, name);
        const SDK_IPSetCfg request = remote::addressChange(2, 1, device, "admin", "secret");
        EXPECT_EQ(request.PasswordType, type) << name;
        EXPECT_EQ(std::string(request.Password, type == IPSET_PASSWORD_PLAIN ? 6 : 8),
                  type == IPSET_PASSWORD_PLAIN ? "secret" : "c2VjcmV0");
        EXPECT_EQ(std::tuple(request.Channel, request.DevType), std::tuple(2, 1));
    }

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

TEST_F(DigitalChannelTest, StatusFollowsTheChannelsAndAFailedReadEmptiesIt)
{
    select(recorder, -1);
    open("Channel Status");
    QTableView* status = table(page(), "tableViewDigitalChannelStatus");
    EXPECT_THAT(columnTexts(status, 0), ElementsAre("D01", "D02", "D03", "D04"));
    EXPECT_THAT(columnTexts(status, 3), ElementsAre("Connected", "Connected", "Connected", "Offline"));
    EXPECT_THAT(rowTexts(status, 3), ElementsAre("D04", "UnKnown", "UnKnown", "Offline"));
    EXPECT_EQ(CDigitalChannelStatusConfig::statusText("Unknown"), "Unknown");

    changeRecorder("offline_channels = 5, 8\n");
    ASSERT_TRUE(waitUntil([&] {
        frame->onUpdateCurrentConfigPage();
        return waitUntil([&] { return page().isEnabled(); }) && columnTexts(status, 3).value(0) == "Offline";
    }));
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
    EXPECT_THAT(headers, ElementsAre(" ", "AHDH", " ", "1080P"));
    EXPECT_THAT(rowTexts(modes, 1), ElementsAre("", "8", "", "."));
    EXPECT_TRUE(isTicked(modes, 0));
    EXPECT_FALSE(model.index(0, 2).flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(child<QLabel>(page(), "labelPlsybackNum")->text(), "8");

    clickRow(modes, model.index(2, 3));
    EXPECT_FALSE(isTicked(modes, 0));
    EXPECT_TRUE(isTicked(modes, 2));
    Answering yes("Yes");
    clickButton(*frame, "OK");
    ASSERT_TRUE(waitUntil([&] { return yes.dialogCount() == 1; }));
    EXPECT_THAT(yes.questions().value(0).toStdString(), testing::HasSubstr("restart"));
    ASSERT_TRUE(waitUntil([&] { return stored(recorder).analogChannels == 0 && stored(recorder).digitalChannels == 8; }));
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
    EXPECT_FALSE(page().apply());
}

} // namespace
