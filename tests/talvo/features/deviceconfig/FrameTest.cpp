/*
 * Tests the frame around the configuration pages: which entries its menu offers, how it passes
 * answers from the devices on to pages and callers, and what it tells the operator when a read or
 * save fails or a device goes away. Most tests select a device or channel, open a page by its
 * button and then look at the notices, the page or the stored record. The recorder's behaviour is
 * set through changeRecorder(), with failures, delays or being offline, and takes effect some time
 * later, hence the many waits. Other tests call the frame's slots directly, to fix the order or
 * the content of what arrives.
 */
#include "ConfigPageTest.h"
#include "QueuedSpy.h"

#include <records/config/Results.h>

#include <QSignalSpy>

using testing::ElementsAre;

namespace {

using FrameTest = ConfigPageTest;

TEST(ConfigMenuTest, OffersEachSelectionItsPages)
{
    SDK_SystemFunction everything;
    // Sets every byte to 1, which makes each capability flag non-zero whatever its name.
    std::memset(&everything, 1, sizeof everything);
    SDK_SystemFunction nothing{};
    const struct {
        int deviceClass;
        int channel;
        bool connected;
        SDK_SystemFunction* functions;
        // The ids of the offered rows, in the order of ConfigMenu::rows(), so a changed order
        // fails as well as a missing row.
        const char* offered;
    } cases[] = {
        {DeviceClass::IpCamera, 0, true, &everything, "30 17 18 20 40 19 31 23 22 24 25 27 28 29 33 34 35"},
        {DeviceClass::IpCamera, 0, true, &nothing, "30 17 18 20 40 31 22 27 28 33 34 35"},
        {DeviceClass::Dvr, -1, false, &everything, "30 17 40 31 22 24 27 37 38 39 33 34 35"},
        {DeviceClass::Dvr, 3, true, &everything, "18 40 19 23 28 29"},
        {DeviceClass::Dvr, 4, true, &everything, "18 40 19 23 28 29 37 39"},
        {DeviceClass::Dvr, 4, true, &nothing, "40 28 37 39"},
        {DeviceClass::Dvr, 5, false, &everything, "28 37 39"},
    };
    for (const auto& c : cases) {
        const int channels = c.deviceClass == DeviceClass::IpCamera ? 1 : 4;
        const ConfigCommonInfo info{1, {}, c.deviceClass, c.channel, channels, channels - 1, 2, 1, c.functions, {}};
        const ConfigMenu::Facts facts(info, c.connected);
        QStringList offered;
        for (const ConfigMenu::Row& row : ConfigMenu::rows()) {
            // A row without a capability rule of its own is judged by the selection alone.
            if ((row.withCapabilities ? row.withCapabilities : row.atSelection)(facts))
                offered << QString::number(row.id);
        }
        EXPECT_EQ(offered.join(' '), c.offered) << "channel " << c.channel;
    }
}

TEST_F(FrameTest, TheMenuFollowsTheTree)
{
    // With nothing selected the button is there but disabled. Further down, an entry that doesn't
    // suit the selection isn't found at all, and findButton() gives null.
    EXPECT_FALSE(findButton(*frame, "Overlay")->isEnabled());
    frame->selectDevice(recorder);
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    EXPECT_TRUE(findButton(*frame, "Disk Manager"));
    EXPECT_FALSE(findButton(*frame, "Encode Config"));

    select(recorder, 7);
    EXPECT_FALSE(findButton(*frame, "Overlay"));
    select(recorder, 4);
    open("Encode Config");
    // The encode page has no entry for the recorder itself, so moving there from the channel has
    // to lead back to the menu.
    select(recorder, -1);
    EXPECT_TRUE(showsMenu());
}

TEST_F(FrameTest, ApplyOnAnUntouchedPageSendsWhatCame)
{
    QByteArray came;
    QObject::connect(&frame->link(), &ConfigLink::answered, [&](int command, long, int, char* data, int result) {
        // Keeps the last record that was read successfully. The capabilities are skipped, as they
        // are no page's record and would overwrite the one to compare with.
        if (result > 0 && command != DCC_SYSTEM_FUNCTION)
            came = QByteArray(data, configRecordSize(command));
    });
    // Channel -1 stands for the device itself.
    const std::tuple<long, int, const char*> cases[] = {
        {camera, 0, "Encode Config"},   {camera, 0, "Camera Param"},    {camera, 0, "Overlay"},
        {camera, 0, "Abnormality"},     {recorder, -1, "Overlay"},      {recorder, -1, "Abnormality"},
        {recorder, 2, "Encode Config"}, {recorder, 5, "Encode Config"}, {recorder, 2, "Overlay"},
        {recorder, 5, "Overlay"},       {recorder, -1, "Channel Mode"}, {recorder, 5, "Digital Channel"}};
    for (const auto& [device, channel, button] : cases) {
        SCOPED_TRACE(testing::Message() << button << " of channel " << channel);
        select(device, channel);
        open(button);
        auto [notice, sent, command] = applyCatchingTheSave();
        // These two are made for the occasion, and never read from the device.
        if (command == DCC_OUTPUT_MODE)
            records::clear(reinterpret_cast<OUTPUT_MODE_CONFIG_INFO*>(sent.data())->titleDots);
        if (command == DCC_ENCODE)
            records::clear(reinterpret_cast<ENCODE_CONFIG_INFO*>(sent.data())->streamIsH265);
        EXPECT_TRUE(notice.endsWith(" Success"));
        // The notice is the page's name followed by " Success", so a leading space means that the
        // name was empty.
        EXPECT_FALSE(notice.startsWith(' ')) << "a page without a name: " << notice.toStdString();
        // Compared byte for byte: fields that the page doesn't show must also go back as they
        // came.
        EXPECT_TRUE(sent == came);
        clickButton(*frame, "Cancel");
    }
}

TEST_F(FrameTest, FailuresAreToldAndCancelAlwaysWorks)
{
    select(recorder, -1);
    open("Abnormality");
    changeRecorder("fail = set:-15, get:-4\n");
    // Applying is repeated because the recorder takes up its new settings some time after the
    // call; saves made before that may still succeed.
    ASSERT_TRUE(waitUntil([&] { return apply() == "Exception Save Config No power"; }));

    // Reading again now fails with the -4 set above. After that the page has no valid record, so
    // its fields and OK are disabled and apply() refuses.
    frame->onUpdateCurrentConfigPage();
    EXPECT_EQ(nextNotice(), "Exception Get Config Timeout");
    EXPECT_FALSE(box("checkBoxEnable")->isEnabled());
    EXPECT_FALSE(findButton(*frame, "OK")->isEnabled());
    EXPECT_FALSE(page().apply());

    frame->onUpdateCurrentConfigPage(); // behind the spinner
    clickButton(*frame, "Cancel");
    EXPECT_TRUE(showsMenu());
}

TEST_F(FrameTest, ALateAnswerDoesNotReachTheRecord)
{
    // The camera gets a name of its own, by which a record overwritten with the recorder's can be
    // told at the end.
    change<OUTPUT_MODE_CONFIG_INFO>(camera, 0, DCC_OUTPUT_MODE,
                                    [](auto& info) { records::setText(info.channelNames.names[0], "Mine"); });
    select(camera, 0);
    open("Overlay");
    bool recorderAnswered = false;
    QObject::connect(&logic(), &CGlobalLogic::deviceConfigUpdated, frame.get(), [&](long device, int, int command) {
        recorderAnswered |= device == recorder && command == DCC_OUTPUT_MODE;
    });
    changeRecorder("delay_ms = 100\n");
    // The recorder is left again at once, and with its delay of 100 ms its answer arrives when the
    // camera's page is already showing.
    click(recorder, 1);
    select(camera, 0);
    // Without this wait the checks below could pass simply because the late answer had not come
    // yet.
    ASSERT_TRUE(waitUntil([&] { return recorderAnswered; }));

    QStringList pictures;
    const QObject receiver;
    frame->link().capture(&receiver, [&](const QString& path) { pictures << path; });
    // One picture is from another device and one from another channel of the selected device;
    // neither may reach the receiver.
    frame->onCapturePictureByDeviceConfig(recorder, 0, -1, "other.jpg");
    frame->onCapturePictureByDeviceConfig(camera, 1, -1, "other.jpg");
    EXPECT_FALSE(pictures.contains("other.jpg"));

    // Saving sends the record that the page holds. Had the recorder's answer got into it, the
    // camera would now be given the recorder's names.
    apply();
    EXPECT_STREQ(read<OUTPUT_MODE_CONFIG_INFO>(camera, 0, DCC_OUTPUT_MODE)->channelNames.names[0], "Mine");
}

// A save that the recorder answers as offline (as it does for a channel whose camera is away) is a plain Apply's
// refusal, and leaves the recorder online: once it has answered again, so that it has stayed, and goes away later,
// the operator is told so.
TEST_F(FrameTest, ASaveAnsweredOfflineByADeviceThatStaysIsNoLossOfIt)
{
    select(recorder, 2);
    open("Record Config");
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    changeRecorder("fail = set:-3\n");
    const QString refused = "Record Config Save Config " + CGlobalLogic::parseError(ClientResult::Offline);
    QString told;
    // Repeated until the refusal takes effect. The wait also ends on a notice that puts a device
    // in front, so that the check below fails with its message rather than the wait running out.
    EXPECT_TRUE(waitUntil([&] { return (told = apply()) == refused || told.endsWith(": " + refused); }));
    EXPECT_EQ(told, refused) << "named as if the recorder were lost";
    EXPECT_FALSE(showsMenu());
    // This read succeeds and shows that the recorder has stayed; the refused save before it must
    // not affect how the later loss is told.
    frame->onUpdateCurrentConfigPage();
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));

    changeRecorder("online = false\n");
    EXPECT_EQ(nextNotice(), "Office Offline");
    EXPECT_TRUE(showsMenu());

    // Back while another device is chosen, and chosen again: its loss is over.
    select(camera, 0);
    // The new settings no longer say that the recorder is offline, so it comes back, still
    // refusing saves. The wait is for its login, as the channel can't be used before.
    changeRecorder("fail = set:-3\n");
    ASSERT_TRUE(waitUntil([&] {
        Halden_DeviceInfo info;
        return logic().getDeviceInfo(recorder, &info) > 0 && info.loginHandle > 0;
    }));
    select(recorder, 2);
    open("Record Config");
    EXPECT_EQ(apply(), refused) << "named as if the recorder were still lost";
}

// A save on its way when its device goes away is named, as lost with its device, whichever comes first: the save's
// answer, the word that the device is lost, or the library logging the device out, by which a page tells a loss from a
// refusal. The frame hears the library's answer and word only as the test hands them on, one step at a time.
TEST_F(FrameTest, ASaveWhoseDeviceGoesAwayIsNamedWhicheverComesFirst)
{
    // The values index the names below, so both lists have to keep the same order.
    enum Step { Answer, Word, LogOut };
    // All six orders of the three steps, each run with both ways of saving: twelve rounds.
    const std::vector<Step> orders[] = {{Answer, Word, LogOut}, {Answer, LogOut, Word}, {Word, Answer, LogOut},
                                        {Word, LogOut, Answer}, {LogOut, Answer, Word}, {LogOut, Word, Answer}};
    const char* const names[] = {"the save's answer", "the word of the loss", "the logout"};
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Yes to a click in the tree", [this] { click(camera, 0); }},
        {"Apply", [this] { clickButton(*frame, "Apply"); }},
    };
    const auto loggedIn = [this] {
        Halden_DeviceInfo info;
        return logic().getDeviceInfo(recorder, &info) > 0 && info.loginHandle > 0;
    };
    for (const auto& [way, save] : ways) {
        for (const std::vector<Step>& order : orders) {
            SCOPED_TRACE(testing::Message()
                         << way << ": " << names[order[0]] << ", " << names[order[1]] << ", " << names[order[2]]);
            select(recorder, 0);
            open("Record Config");
            // Gives a value that differs from the present one and stays within 0 to 29, for
            // example 5 becomes 6 and 29 becomes 0. Without an edit, the click in the tree would
            // have nothing to ask about.
            type("lineEditPreRecord", QString::number((edit("lineEditPreRecord")->text().toInt() + 1) % 30));
            // Taken before the save, because the subject follows the selection and the click in
            // the tree moves that to the camera.
            const QString named = frame->link().subject() + ": Record Config Save Config "
                                  + CGlobalLogic::parseError(ClientResult::Offline);
            // Cuts the frame off from the library's own answer and word, so that the direct calls
            // below alone decide the order of the steps.
            QObject::disconnect(&logic(), &CGlobalLogic::deviceConfigSaved, frame.get(),
                                &CDeviceConfigWidget::onDeviceConfigSaved);
            QObject::disconnect(&logic(), &CGlobalLogic::updateDeviceDisconnectStatus, frame.get(),
                                &CDeviceConfigWidget::onUpdateDeviceDisconnectStatus);
            takeNotices();
            {
                Answering yes("Yes");
                save();
            }
            for (const Step step : order) {
                if (step == Answer) {
                    frame->onDeviceConfigSaved(recorder, 0, DCC_RECORD, ClientResult::Offline);
                } else if (step == Word) {
                    frame->onUpdateDeviceDisconnectStatus(recorder, DeviceStatus::Lost);
                } else {
                    changeRecorder("online = false\n");
                    ASSERT_TRUE(waitUntil([&] { return !loggedIn(); }));
                }
            }
            // Delivers what the steps have queued, so that notices posted for later are counted
            // too.
            QCoreApplication::sendPostedEvents();
            const QStringList notices = takeNotices();
            ASSERT_FALSE(notices.isEmpty());
            EXPECT_EQ(notices.last(), named) << notices.join(" | ").toStdString();
            EXPECT_FALSE(notices.contains("Office Offline")) << notices.join(" | ").toStdString();
            EXPECT_TRUE(showsMenu());
            // The recorder is brought back and the client restarted, so that the next round
            // doesn't inherit the cut connections or the loss.
            changeRecorder({});
            restartClient();
        }
    }
}

// The device goes away, offline or with its section removed from the site, while the operator is asked whether to save
// the edits before another device is chosen, and the answer is Yes: the save's notice names the device, its channel and
// the entry, and says that the device is offline, as for a device that goes during the save. The edit is kept for the
// device's return.
TEST_F(FrameTest, ASaveAnsweredYesToAfterItsDeviceWentNamesIt)
{
    const struct {
        int channel;
        const char* button;
        const char* field;
        const char* entry; // as the notice names it
    } pages[] = {{0, "Record Config", "lineEditPreRecord", ""}, {-1, "Alarm Input", "lineEditInterval", ", input 1"}};
    const QString offline = CGlobalLogic::parseError(ClientResult::Offline);
    const std::pair<const char*, std::function<void()>> goings[] = {
        {"offline", [this] { changeRecorder("online = false\n"); }},
        {"its section removed", [this] { removeRecorder(); }},
    };
    for (const auto& [going, goAway] : goings) {
        for (const auto& shown : pages) {
            SCOPED_TRACE(testing::Message() << shown.button << ", " << going);
            select(recorder, shown.channel);
            open(shown.button);
            const QString edited = QString::number((edit(shown.field)->text().toInt() + 1) % 30);
            type(shown.field, edited);
            // Put together while the recorder is still selected. The entry is empty for a page of
            // a channel, while the alarm page adds the input it shows.
            const QString named =
                frame->link().subject() + shown.entry + ": " + shown.button + " Save Config " + offline;
            takeNotices();
            {
                // Runs while the question is open: the device goes, the frame falls back to its
                // menu, and then comes the Yes, when the page that asked is no longer showing.
                Answering goneThenYes([this, goAway = goAway](QWidget& dialog) {
                    goAway();
                    ASSERT_TRUE(waitUntil([this] { return showsMenu(); }));
                    clickButton(dialog, "Yes");
                });
                click(camera, 0);
                QStringList told;
                EXPECT_TRUE(waitUntil([&] {
                    // Taking the notices removes them, so they are gathered over the rounds of the
                    // wait; otherwise one taken too early would be lost.
                    told << takeNotices();
                    return goneThenYes.dialogCount() > 0 && told.contains(named);
                })) << told.join(" | ").toStdString();
            }
            changeRecorder({});
            // The button may be missing or disabled until the recorder is back, so both are
            // checked before the page is opened again.
            ASSERT_TRUE(waitUntil([&] {
                const QAbstractButton* button = findButton(*frame, shown.button);
                return showsMenu() && button && button->isEnabled();
            }));
            select(recorder, shown.channel);
            open(shown.button);
            EXPECT_EQ(edit(shown.field)->text(), edited) << "the edit was not kept";
            // Saves the kept edit, which shows that it can still be written; the next round then
            // counts on from this value.
            EXPECT_EQ(apply(), QString(shown.button) + " Success");
            clickButton(*frame, "Cancel");
        }
    }
}

TEST_F(FrameTest, ALostDeviceIsToldAndSelectedAgain)
{
    select(recorder, 2);
    open("Encode Config");
    changeRecorder("online = false\n");
    EXPECT_EQ(nextNotice(), "Office Offline");
    EXPECT_TRUE(showsMenu());
    EXPECT_FALSE(findButton(*frame, "Encode Config")->isEnabled());

    changeRecorder({});
    ASSERT_TRUE(waitUntil([&] {
        // Nothing is clicked after the loss, so channel 2 being selected below is the frame's own
        // doing.
        const QAbstractButton* encode = findButton(*frame, "Encode Config"); // hidden until the channel is up again
        return encode && encode->isEnabled();
    }));
    EXPECT_EQ(frame->link().selection().channel, 2);
}

TEST_F(FrameTest, RestoringTheWindowKeepsEdits)
{
    select(camera, 0);
    open("Overlay");
    type("lineEditChannelName", "Half typed");
    QShowEvent restored;
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored. Here it must not start a new read, which would replace the half typed name.
    QSpontaneKeyEvent::setSpontaneous(&restored);
    qApp->notify(&page(), &restored);
    EXPECT_TRUE(page().isLoaded());
    EXPECT_EQ(edit("lineEditChannelName")->text(), "Half typed");

    // Another main tab, and back: the edits wait on their page.
    frame->hide();
    frame->show();
    ASSERT_FALSE(showsMenu());
    EXPECT_EQ(edit("lineEditChannelName")->text(), "Half typed");

    clickButton(*frame, "Cancel");
    open("Overlay");
    EXPECT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    EXPECT_EQ(edit("lineEditChannelName")->text(), "Entrance") << "Cancel drops the edits";
    // The same hide and show as above, but with no edits on the page this time: now the frame
    // returns to its menu.
    frame->hide();
    frame->show();
    EXPECT_TRUE(showsMenu());
}

TEST_F(FrameTest, ASaveThatNeedsARestartOffersOne)
{
    select(recorder, -1);
    const QueuedSpy reboots(&logic(), &CGlobalLogic::notifyRebootResult);
    // Has to exist before the call below, since the question comes up in response to it and needs
    // somebody to answer.
    Answering yes("Yes");
    frame->onDeviceConfigSaved(recorder, 0, DCC_GENERAL, ClientResult::SavedNeedsReboot);
    EXPECT_THAT(yes.questions(),
                ElementsAre("Save ConfigSuccess,Take effect affter reboot device,Whether to restart immediately?"));
    EXPECT_TRUE(waitUntil([&] { return !reboots.isEmpty(); }));
}

TEST_F(FrameTest, AnotherAlarmInputIsReadWithoutLosingTheSelection)
{
    select(recorder, -1);
    QList<int> channels;
    QObject::connect(&frame->link(), &ConfigLink::answered, [&](int, long, int channel) { channels << channel; });
    std::vector<char> record(sizeof(ALARM_IN_CONFIG_INFO));
    // The device itself stays selected while channel 1 is read. The buffer belongs to the test and
    // has to live until the answer has been written into it.
    frame->link().readChannel(1, DCC_ALARM_IN, record.data(), sizeof(ALARM_IN_CONFIG_INFO));
    ASSERT_TRUE(waitUntil([&] { return channels.contains(1); }));
    EXPECT_GT(reinterpret_cast<ALARM_IN_CONFIG_INFO*>(record.data())->alarmInCount, 0);

    frame->onReturnMainPanel();
    // Disk Manager is an entry of the recorder itself, so opening it shows that the selection did
    // not move to channel 1.
    open("Disk Manager");
    EXPECT_TRUE(page().isLoaded());
}

TEST_F(FrameTest, EachAnswerTakesItsOwnRoad)
{
    select(recorder, 1);
    std::map<QByteArray, std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = &ConfigLink::staticMetaObject;
    // Starts at ConfigLink's own methods, leaving out those of QObject, and spies on every signal,
    // so that a signal nobody expected is noticed too.
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        if (const QMetaMethod method = meta->method(index); method.methodType() == QMetaMethod::Signal)
            spies[method.name()] = std::make_unique<QSignalSpy>(&frame->link(), method);
    }
    QStringList imports;
    const QObject receiver;
    frame->link().whenSaved<DCC_CONFIG_EXPORT_IMPORT>(&receiver,
                                                      [&](int result) { imports << QString::number(result); });
    const auto emitted = [&spies, &imports] {
        QByteArrayList names;
        // The map is sorted by name, which fixes the order in the expected strings: "answered
        // readFailed", never the other way round. Each call also clears the spies for the next
        // case.
        for (const auto& [name, spy] : spies) {
            if (!spy->isEmpty())
                names << name;
            spy->clear();
        }
        if (!imports.isEmpty())
            names << "import " + imports.join(' ').toLatin1();
        imports.clear();
        return names.join(' ').toStdString();
    };

    // Those that go to whoever asked reach nobody here, since nobody did.
    const struct {
        int command, channel, lengthError, result;
        const char* road;
    } reads[] = {
        {DCC_PTZ, 1, 0, 1, "answered"},
        {DCC_PTZ, 2, 0, 1, ""},
        {DCC_PTZ, 1, -1, 1, ""},
        {DCC_PTZ, 1, 0, -1, "answered readFailed"},
        {DCC_CHANNEL_MODE, 1, -8, 1, "answered"},
        {DCC_ALARM_IN, 3, 0, -1, "answered"},
        {DCC_ALARM_IN, 3, 0, -2, "answered readFailed"},
        {DCC_NET_DDNS_STATUS, 1, 0, 0, ""},
        {DCC_NET_WIFI_SEARCH, 1, 0, 1, ""},
        {DCC_USER_INFO, 1, 0, 1, ""},
        {DCC_REMOTE_CHANNEL, 6, 0, 1, ""},
        {DCC_REMOTE_DEVICE_SEARCH, -1, -8, 1, ""},
        {DCC_CONFIG_EXPORT_IMPORT, 1, 0, 1, "answered"},
    };
    for (const auto& c : reads) {
        // A zeroed record of exactly the size that the command calls for; lengthError then changes
        // the length reported, not the data.
        const QByteArray data(configRecordSize(c.command), '\0');
        frame->onDeviceConfigUpdate(recorder, c.channel, c.command, data, data.size() + c.lengthError, c.result);
        EXPECT_EQ(emitted(), c.road) << "read " << c.command;
    }

    const std::tuple<int, int, const char*> saves[] = {
        {DCC_PTZ, -4, "saved"},
        {DCC_NET_EMAIL_TEST, 1, ""},
        {DCC_NET_DDNS_APPLY, -100, ""},
        {DCC_NET_PMS_CLEAR_PHONE, 1, ""},
        {DCC_GROUP_DELETE, 1, ""},
        {DCC_REMOTE_DEVICE_NET, 1, ""},
        {DCC_CONFIG_EXPORT_IMPORT, 1, "saved import 1"},
        {DCC_CONFIG_EXPORT_IMPORT, -100, "import -100"},
        {DCC_OUTPUT_MODE, -40, ""},
    };
    for (const auto& [command, result, road] : saves) {
        frame->onDeviceConfigSaved(recorder, 1, command, result);
        EXPECT_EQ(emitted(), road) << "save " << command;
    }
    // One notice from both tables together: the last save's -40 is told to the operator directly
    // and gives no signal.
    EXPECT_THAT(takeNotices(), ElementsAre("channel name is too long"));
}

TEST_F(FrameTest, SideRoadsAnswerWhoeverAsked)
{
    select(recorder, -1);
    const QObject receiver;
    ConfigLink& link = frame->link();
    QStringList answers;
    link.request<DCC_USER_INFO>(&receiver, [&](const ConfigLink::Answer<DCC_USER_INFO>& answer) {
        answers << QString("users %1 %2").arg(answer.result).arg(answer.record && answer.record->RightCount > 0);
    });
    link.request<DCC_REMOTE_DEVICE_SEARCH>(
        &receiver, [&](const auto& answer) { answers << QString("search %1").arg(answer.succeeded()); });
    link.request<DCC_NET_DDNS_STATUS>(
        &receiver, [&](const auto& answer) { answers << QString("ddns %1").arg(answer.succeeded()); });
    link.scanWifi(&receiver, [&](const auto& answer) { answers << QString("wifi %1").arg(answer.succeeded()); });
    tagHalden_NetEmailConfig mail{}; // with no server to send through
    // Sent before a server is filled in, so this one has to fail, even though the same record is
    // completed for the second send right after it.
    link.send<DCC_NET_EMAIL_TEST>(mail, &receiver, [&](int result) { answers << QString("mail %1").arg(result > 0); });
    records::setText(mail.serverName, "smtp.example.org");
    mail.port = 25;
    records::setText(mail.recipient, "guard@example.org");
    link.send<DCC_NET_EMAIL_TEST>(mail, &receiver, [&](int result) { answers << QString("mail %1").arg(result > 0); });
    ASSERT_TRUE(waitUntil([&] { return answers.size() == 6; }));
    // The answers come in no fixed order, so they are sorted before the comparison.
    answers.sort();
    EXPECT_THAT(answers, ElementsAre("ddns 1", "mail 0", "mail 1", "search 1", "users 1 1", "wifi 1"));
    EXPECT_THAT(takeNotices(), testing::IsEmpty());
}

TEST_F(FrameTest, ALateSideRoadAnswerReachesNobody)
{
    select(recorder, -1);
    changeRecorder("delay_ms = 100\n");
    bool answered = false;
    const QObject receiver;
    bool recorderAnswered = false;
    QObject::connect(&logic(), &CGlobalLogic::deviceConfigUpdated, frame.get(), [&](long device, int, int command) {
        recorderAnswered |= device == recorder && command == DCC_USER_INFO;
    });
    frame->link().request<DCC_USER_INFO>(&receiver, [&](const auto&) { answered = true; });
    select(camera, 0);
    // Waits until the recorder's answer has really arrived; only then does the unset flag show
    // that it was held back.
    ASSERT_TRUE(waitUntil([&] { return recorderAnswered; }));
    EXPECT_FALSE(answered);
}

TEST_F(FrameTest, ASaveAnsweredAfterItsDeviceWasLeftStandsForNoLaterOne)
{
    select(recorder, -1);
    changeRecorder("delay_ms = 100\n");
    bool recorderAnswered = false;
    QObject::connect(&logic(), &CGlobalLogic::deviceConfigSaved, frame.get(), [&](long device, int, int command) {
        recorderAnswered |= device == recorder && command == DCC_GROUP_DELETE;
    });
    const QObject receiver;
    QStringList answers;
    _USER_GROUP_INFO nobody{};
    records::setText(nobody.Name, "nobody");
    // This save is left without an answer when the camera is selected. If it were still waiting
    // after the return to the recorder, it could take the answer meant for the second save.
    frame->link().send<DCC_GROUP_DELETE>(nobody, &receiver, [&](int) { answers << "first"; });
    select(camera, 0);
    ASSERT_TRUE(waitUntil([&] { return recorderAnswered; }));

    select(recorder, -1);
    frame->link().send<DCC_GROUP_DELETE>(nobody, &receiver, [&](int result) { answers << QString::number(result); });
    ASSERT_TRUE(waitUntil([&] { return !answers.isEmpty(); }));
    // Exactly one answer, and with the result for a group that doesn't exist: the first caller is
    // not heard from, even though its save was answered in the meantime.
    EXPECT_THAT(answers, ElementsAre(QString::number(ConfigResult::NoSuchGroup))) << "each save has its own answer";
}

} // namespace
