/*
 * Drives the device configuration widget as an operator would, against devices described by a site
 * file that tests rewrite while the client runs. The starting or restarting of the client ends in
 * showFrame(), which looks up the device ids and builds the widget that the other helpers work on.
 * Answers come in later than the clicks that ask for them, so the helpers poll with waitUntil()
 * and look up page() afresh, as a click may put another page in view. The page table tests add a
 * third device and go from select() to openRow(), then to another tab and back.
 */
#include "ConfigPageTest.h"

#include "CDeviceTreeWidget.h"
#include "CNet3GConfig.h"
#include "CNetARSPConfig.h"
#include "CNetAlarmCenterConfig.h"
#include "CNetDASConfig.h"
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

#include <records/client/Results.h>

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

constexpr char kCamera[] = "[Dome]\naddress = 127.0.0.21\nstored = true\nmain = h264 1280x720 10\n";
// Last, as changeRecorder() adds to its section.
constexpr char kRecorder[] = "[Office]\nkind = hybrid\naddress = 127.0.0.20\nstored = true\nanalog = 4\ndigital = 4\n"
                             "offline_channels = 8\ndisks = 2000, 1000\nboot_ms = 200\n";

} // namespace

void ConfigPageTest::SetUp()
{
    // moreDevices() is virtual and is called here rather than in a constructor, so a derived
    // fixture's devices are in the site from the start.
    start(kCamera + moreDevices() + kRecorder);
    showFrame();
}

void ConfigPageTest::TearDown()
{
    // The widget goes before the base class takes down what it runs on, the reverse of the order
    // in SetUp().
    frame.reset();
    InstallationTest::TearDown();
}

void ConfigPageTest::showFrame()
{
    // Looked up on each call, since restartClient() comes through here too.
    recorder = idOf("Office");
    camera = idOf("Dome");
    // Channels 0 to 3 are the analog ones, so 4 is the first digital one; the widget is built only
    // once that channel has a status.
    ASSERT_TRUE(waitUntil([this] { return models().getDecoderStatusByIDAndChannelNo(recorder, 4) != 0; }));
    frame = std::make_unique<CDeviceConfigWidget>(pages());
    frame->resize(1080, 640);
    frame->show();
}

void ConfigPageTest::changeRecorder(const QByteArray& lines)
{
    // The whole file is written anew, so the lines replace those of an earlier call instead of
    // adding to them: changeRecorder({}) brings back the plain recorder.
    writeSite(kCamera + moreDevices() + kRecorder + lines);
}

void ConfigPageTest::removeRecorder()
{
    writeSite(kCamera + moreDevices());
}

void ConfigPageTest::changeCamera(const QByteArray& lines)
{
    // The lines follow the camera's section directly; further down they would fall into another
    // device's section.
    writeSite(kCamera + lines + moreDevices() + kRecorder);
}

std::vector<ConfigPageTest::LostSave> ConfigPageTest::waysToLoseASave(const QString& button, const QString& refusedFor)
{
    // The steps run after this function has returned, so they hold copies of the two strings,
    // while the device ids are read through the fixture when a step runs.
    return {
        {"refused",
         [this, refusedFor] {
             refuseSaves(recorder, true);
             Answering yes("Yes");
             click(camera, 0);
             EXPECT_TRUE(nextNotice().contains(refusedFor));
             // The refused save has left the page open with its edit, so OK tries the save once
             // more and is refused too, this time ending on the menu.
             clickButton(*frame, "OK");
             EXPECT_TRUE(nextNotice().contains("Save Config"));
             refuseSaves(recorder, false);
         }},
        {"the device went away",
         [this, button] {
             // Its answer, which would refuse the save anyway, comes too late for the device to be there.
             refuseSaves(recorder, true, "delay_ms = 4000\n");
             {
                 Answering yes("Yes");
                 click(camera, 0);
                 EXPECT_EQ(yes.questions().size(), 1);
             }
             // This also drops the refusal and the delay from the recorder's section, as only the
             // new line is written.
             changeRecorder("online = false\n");
             const auto offered = [this, button] {
                 const QAbstractButton* shown = findButton(*frame, button);
                 return shown && shown->isEnabled();
             };
             // The loss has to be seen first. Without this wait, the one for the button's return
             // could pass at once, before the client had noticed that the device was gone.
             ASSERT_TRUE(waitUntil([&] { return showsMenu() && !offered(); }));
             changeRecorder({});
             ASSERT_TRUE(waitUntil(offered));
         }},
    };
}

void ConfigPageTest::refuseSaves(long device, bool refuse, const QByteArray& more)
{
    // Taking saves again needs no line of its own: leaving out the fail line is enough.
    const QByteArray lines = (refuse ? "fail = set:-4\n" : "") + more;
    if (device == camera)
        changeCamera(lines);
    else if (device == recorder)
        changeRecorder(lines);
    else
        writeSite(kCamera + moreDevices() + lines + kRecorder);
    // In force once a save of the system settings, which hold the clock and so are always written, is answered so.
    ASSERT_TRUE(waitUntil([&] {
        GENERAL_CONFIG_INFO general{};
        auto* record = reinterpret_cast<char*>(&general);
        // The probe saves back the record it has just read, so it brings in no values of its own.
        // With refuse set it waits for Timeout, otherwise for any other result; a failed read just
        // means another try.
        return logic().getDeviceConfig_By_Sync(device, 0, DCC_GENERAL, record, sizeof general, -1) > 0
               && (logic().saveDeviceConfig_By_Sync(device, 0, DCC_GENERAL, record, sizeof general)
                   == ClientResult::Timeout)
                      == refuse;
    }));
}

void ConfigPageTest::restartClient()
{
    frame.reset();
    restart();
    showFrame();
}

void ConfigPageTest::click(long device, int channel)
{
    // The operator's click reaches the tree through the event loop, after whatever was posted before it: the handling
    // of a save's answer that has been told already, say, which ends the wait that a click during the save joins.
    QCoreApplication::sendPostedEvents();
    // The signal is emitted directly, so the device needs no visible row in the tree to be hit
    // with the mouse.
    emit child<CDeviceTreeWidget>(*frame)->channelClicked(device, channel);
}

void ConfigPageTest::select(long device, int channel)
{
    click(device, channel);
    ASSERT_TRUE(waitUntil([this] { return page().isLoaded(); }));
}

void ConfigPageTest::open(const QString& button)
{
    // The page may still be waiting for an answer to an earlier step; the second wait below is for
    // the page that the button opens.
    ASSERT_TRUE(waitUntil([this] { return page().isEnabled(); }));
    clickButton(*frame, button);
    ASSERT_FALSE(showsMenu());
    ASSERT_TRUE(waitUntil([this] { return page().isEnabled(); }));
}

QString ConfigPageTest::apply()
{
    // Drops notices left from earlier steps, so that the one returned belongs to this click.
    takeNotices();
    clickButton(*frame, "Apply");
    return nextNotice();
}

ConfigPageTest::Applied ConfigPageTest::applyCatchingTheSave()
{
    Applied applied;
    // The connection ends with this object on return, so the lambda cannot run later with a
    // dangling reference to the local result.
    const QObject receiver;
    QObject::connect(&page(), &CConfigPageBase::saveConfig, &receiver, [&](int command, char* data, int length) {
        applied.command = command;
        // Copies the bytes, as the pointer need not outlive the signal. When nothing is sent, this
        // stays empty and the command stays -1.
        applied.sent = QByteArray(data, length);
    });
    applied.notice = apply();
    return applied;
}

QString ConfigPageTest::nextNotice()
{
    QStringList notices;
    // Notices that arrive together are joined with a bar, hence the callers' contains(). On a
    // timeout the failure is recorded and the result is empty.
    EXPECT_TRUE(waitUntil([&] { return !(notices += takeNotices()).isEmpty(); }));
    return notices.join('|');
}

CConfigPageBase& ConfigPageTest::page() const
{
    // The menu is a page of this kind too, which is what showsMenu() relies on. Pages on hidden
    // tabs do not count as visible and are passed over.
    for (CConfigPageBase* page : frame->findChildren<CConfigPageBase*>()) {
        if (page->isVisible())
            return *page;
    }
    qFatal("No page is shown");
}

QString ConfigPageTest::subjectShown() const
{
    for (const QLabel* subject : frame->findChildren<QLabel*>("ConfigSheetSubject")) {
        if (subject->isVisible())
            return subject->text();
    }
    return {};
}

QStringList ConfigPageTest::items(const QString& listName) const
{
    QStringList texts;
    for (int index = 0; index < list(listName)->count(); ++index)
        texts << list(listName)->itemText(index);
    return texts;
}

void ConfigPageTest::choose(const QString& listName, const QString& text) const
{
    ASSERT_TRUE(list(listName)->isEnabled()) << qPrintable(listName);
    // Choosing a text that a fixed list lacks would silently leave the old choice in place, so it
    // is checked first.
    ASSERT_THAT(items(listName), testing::Contains(text));
    list(listName)->setCurrentText(text);
}

void ConfigPageTest::type(const QString& editName, const QString& text) const
{
    edit(editName)->selectAll();
    // The first key typed replaces the selection, but an empty text sends no key at all, so the
    // old content has to be deleted explicitly.
    if (text.isEmpty())
        QTest::keyClick(edit(editName), Qt::Key_Delete);
    QTest::keyClicks(edit(editName), text);
}

ConfigPageRegistry serviceSheet()
{
    // The tab texts serve twice: tabOf() finds the tab by them and testNameOf() builds test names
    // from them, so they must stay distinct even when reduced to letters and digits.
    ConfigPageRegistry pages;
    pages.addTabs(ConfigMenu::Network, "NetworkServices");
    pages.addTab<CNetWifiConfig>(ConfigMenu::Network, "Wi-Fi");
    pages.addTab<CNetNTPConfig>(ConfigMenu::Network, "NTP");
    pages.addTab<CNetUPNPConfig>(ConfigMenu::Network, "UPnP");
    pages.addTab<CNetMobileConfig>(ConfigMenu::Network, "Mobile");
    pages.addTab<CNet3GConfig>(ConfigMenu::Network, "3G");
    pages.addTab<CNetAlarmCenterConfig>(ConfigMenu::Network, "Alarm Center");
    pages.addTab<CNetARSPConfig>(ConfigMenu::Network, "ARSP");
    pages.addTab<CNetDASConfig>(ConfigMenu::Network, "DAS");
    pages.addTab<CNetPMSConfig>(ConfigMenu::Network, "Push");
    pages.addTab<CNetPhoneConfig>(ConfigMenu::Network, "Phone");
    pages.addTab<CNetPhoneMultiMediaMsgConfig>(ConfigMenu::Network, "MMS");
    pages.addTab<CNetKeyBoardConfig>(ConfigMenu::Network, "Keyboard");
    pages.addTab<CNetGodEyeConfig>(ConfigMenu::Network, "GodEye");
    pages.addTab<CNetLocalSDKPlatformConfig>(ConfigMenu::Network, "Platform");
    pages.addTab<CNetVPNConfig>(ConfigMenu::Network, "VPN");
    pages.addTab<CNetDomainServerSetConfig>(ConfigMenu::Network, "Domain");
    pages.addTab<CNetSPVMNConfig>(ConfigMenu::Network, "SPVMN");
    return pages;
}

std::vector<PageRow> pageRows(bool withServiceSheet)
{
    std::vector<PageRow> rows;
    for (const ConfigPageRegistry::Entry& entry : allConfigPages().entries())
        rows.push_back({entry, false});
    if (withServiceSheet) {
        for (const ConfigPageRegistry::Entry& entry : serviceSheet().entries())
            rows.push_back({entry, true});
    }
    return rows;
}

const ConfigMenu::Row& buttonOf(const PageRow& row)
{
    for (const ConfigMenu::Row& button : ConfigMenu::rows()) {
        if (button.id == row.entry.id)
            return button;
    }
    qFatal("The page table has a row for button %d, which the menu lacks", row.entry.id);
}

QString nameOf(const PageRow& row)
{
    QString name = buttonOf(row).text;
    // These tabs sit under the Network button, so its text would mix them up with the program's
    // own rows; NTP becomes "Services / NTP".
    if (row.ofServiceSheet)
        name = "Services";
    if (row.entry.tab)
        name += QString(" / ") + row.entry.tab;
    return name;
}

// GoogleTest finds this by argument type and prints the name in place of the row's raw bytes.
void PrintTo(const PageRow& row, std::ostream* out)
{
    *out << nameOf(row).toStdString();
}

std::string testNameOf(const testing::TestParamInfo<PageRow>& info)
{
    QString name = nameOf(info.param);
    // Test names may not hold spaces, slashes or hyphens. A whole run becomes one underscore:
    // "Services / Wi-Fi" turns into "Services_Wi_Fi".
    name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
    return name.toStdString();
}

ConfigPageRegistry PageRowTest::pages() const
{
    return row().ofServiceSheet ? serviceSheet() : allConfigPages();
}

QByteArray PageRowTest::moreDevices() const
{
    return "[Store]\nkind = nvr\naddress = 127.0.0.22\nstored = true\ndigital = 2\n";
}

void PageRowTest::SetUp()
{
    ConfigPageTest::SetUp();
    nvr = idOf("Store");
    ASSERT_TRUE(waitUntil([this] { return models().getDecoderStatusByIDAndChannelNo(nvr, 0) != 0; }));
}

std::vector<PageRowTest::Selection> PageRowTest::selections() const
{
    // Channel -1 stands for the device itself. The recorder's digital channels follow its four
    // analog ones, so 4 is the first; the NVR has no analog ones, so its digital channels start at
    // 0.
    return {{"the camera", camera, 0},          {"the recorder", recorder, -1}, {"an analog channel", recorder, 1},
            {"a digital channel", recorder, 4}, {"the NVR", nvr, -1},           {"a channel of the NVR", nvr, 0}};
}

QTabWidget* PageRowTest::shownTabs() const
{
    for (QTabWidget* shown : frame->findChildren<QTabWidget*>()) {
        if (shown->isVisible())
            return shown;
    }
    return nullptr;
}

namespace {

int tabOf(const QTabWidget& tabs, const char* text)
{
    for (int tab = 0; tab < tabs.count(); ++tab) {
        // The tab may show the table's text as it stands or its translation, so either one counts
        // as a match.
        if (const QString shown = tabs.tabText(tab);
            shown == text || shown == QCoreApplication::translate("ConfigPages", text))
            return tab;
    }
    return -1;
}

} // namespace

bool PageRowTest::openRow()
{
    const QString button = buttonOf(row()).text;
    EXPECT_TRUE(waitUntil([this] { return showsMenu() && page().isEnabled(); }));
    const QAbstractButton* found = findButton(*frame, button);
    if (!found || !found->isEnabled())
        return false;
    open(button);
    if (row().entry.tab) {
        QTabWidget* tabs = shownTabs();
        const int tab = tabs ? tabOf(*tabs, row().entry.tab) : -1;
        if (tab < 0) {
            // Back to the menu, which the next openRow() waits for; the return above needs no such
            // step, as no sheet has been opened yet.
            clickButton(*frame, "Cancel");
            return false;
        }
        tabs->setCurrentIndex(tab);
    }
    // The notices are taken only if the wait fails, so on success they remain for the test to
    // read.
    EXPECT_TRUE(waitUntil([this] { return page().isLoaded(); }))
        << "the page never got its record; notices: " << takeNotices().join(" | ").toStdString();
    return true;
}

bool PageRowTest::showAnotherTab()
{
    QTabWidget* tabs = shownTabs();
    if (!tabs || tabs->count() < 2)
        return false;
    const int own = row().entry.tab ? tabOf(*tabs, row().entry.tab) : tabs->currentIndex();
    // Any tab but the row's will do: a row on tab 0 gets tab 1, a row on tab 2 gets tab 0.
    tabs->setCurrentIndex(own == 0 ? 1 : 0);
    EXPECT_TRUE(waitUntil([this] { return page().isEnabled(); }));
    return true;
}

void PageRowTest::showRowTab()
{
    QTabWidget* tabs = shownTabs();
    ASSERT_TRUE(tabs && row().entry.tab);
    tabs->setCurrentIndex(tabOf(*tabs, row().entry.tab));
    ASSERT_TRUE(waitUntil([this] { return page().isLoaded(); }));
}
