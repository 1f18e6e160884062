/*
 * Drives the encode page and the snapshot page through their widgets against a camera and a
 * recorder, and checks what the devices then hold. Most tests follow one path: write a known
 * record with change(), open the page, wait until the bit rate answers are in, edit, then save or
 * cancel and compare. The waiting matters because the bit rate lists are filled from answers that
 * come after the edit that asked for them. The last test needs no window: it feeds StreamLimits
 * hand-made records and checks the arithmetic of the encoding power.
 */
#include "CEncodeMediaConfig.h"
#include "CEncodeSnapShotConfig.h"
#include "ConfigPageTest.h"
#include "StreamLimits.h"

#include <QSignalSpy>

using testing::ElementsAre;

namespace {

class EncodeTest : public ConfigPageTest {
protected:
    // The snapshot page is added to the usual set here, so that the frame has a page to show for
    // ConfigMenu::Snapshot.
    ConfigPageRegistry pages() const override
    {
        ConfigPageRegistry pages = allConfigPages();
        pages.add<CEncodeSnapShotConfig>(ConfigMenu::Snapshot);
        return pages;
    }

    static SDK_CONFIG_ENCODE settingsOf(long device, int channel)
    {
        // The settings are copied out while the record read for them still exists; a reference
        // returned from here would dangle.
        return records::encodeSlot(*read<ENCODE_CONFIG_INFO>(device, channel, DCC_ENCODE), channel).settings();
    }

    // Does something that asks for bit rates, and waits for as many answers.
    void withAnswers(int count, const std::function<void()>& action)
    {
        // The spy has to be there before the action, or an answer given during the action would go
        // uncounted. More answers than asked for also satisfy the wait. A failed ASSERT leaves
        // this helper, not the test that called it.
        const QSignalSpy answers(&frame->link(), &ConfigLink::bitRatesAnswered);
        action();
        ASSERT_TRUE(waitUntil([&] { return answers.size() >= count; }));
    }

    void openEncode(long device, int channel)
    {
        // Selecting comes first, since the page opens for whatever is selected. Opening it brings
        // two bit rate answers, and an edit made before both are in could be overtaken by the
        // later one.
        select(device, channel);
        withAnswers(2, [this] { open("Encode Config"); });
    }
};

TEST_F(EncodeTest, AChangeReachesOnlyItsChannelAndLasts)
{
    const auto allChannels = [this] {
        QByteArrayList all;
        for (int channel = 0; channel < 7; ++channel)
            all << bytesOf(settingsOf(recorder, channel));
        return all;
    };
    // The expectation starts from what all seven channels hold before the first edit, so a save
    // that touches a neighbour shows up as a difference there.
    QByteArrayList expected = allChannels();
    for (const int channel : {1, 5}) {
        SDK_CONFIG_ENCODE settings = settingsOf(recorder, channel);
        openEncode(recorder, channel);
        // A new main frame rate asks for the main rates once more. The answer has to be in before
        // the bit rate is read from the list below, as that rate is what the save will write.
        withAnswers(1, [this] { choose("comboBoxFPSMain", "7"); });
        choose("comboBoxIFrameInterExtra", "5");
        box("checkBoxVideoExtra")->click();
        EXPECT_FALSE(list("comboBoxResolutionExtra")->isEnabled());

        settings.MainFormat[0].Video.FPS = 7;
        settings.MainFormat[0].Video.BitRate = list("comboBoxBitRateMain")->currentText().toInt();
        settings.ExtraFormat[0].Video.GOP = 5;
        // Switching the extra video off is expected to clear its audio flag too, though the test
        // clicks one box.
        settings.ExtraFormat[0].VideoEnable = settings.ExtraFormat[0].AudioEnable = 0;
        expected[channel] = bytesOf(settings);
        clickButton(*frame, "OK");
        EXPECT_EQ(nextNotice(), "Encode Success");
    }
    // The comparison is made by a restarted client and after both saves, so it also catches the
    // save of channel 5 undoing that of channel 1.
    restartClient();
    const QByteArrayList stored = allChannels();
    for (int channel = 0; channel < stored.size(); ++channel)
        EXPECT_EQ(QString(stored[channel].toHex()), QString(expected[channel].toHex())) << "channel " << channel;
}

TEST_F(EncodeTest, BitRateListsShowTheStoredRateUntilTheStreamChanges)
{
    change<ENCODE_CONFIG_INFO>(camera, 0, DCC_ENCODE, [](ENCODE_CONFIG_INFO& info) {
        // 777 and 333 are set so that each list has to show a particular stored rate; the two
        // streams also differ in rate control, and under constant bit rate the main quality list
        // is disabled.
        SDK_VIDEO_FORMAT& video = info.encodeAll.channels[0].MainFormat[0].Video;
        video.BitRateControl = BITRATE_CBR;
        video.BitRate = 777;
        SDK_VIDEO_FORMAT& extra = info.encodeAll.channels[0].ExtraFormat[0].Video;
        extra.BitRateControl = BITRATE_VBR;
        extra.BitRate = 333;
    });
    openEncode(camera, 0);
    EXPECT_EQ(list("comboBoxBitRateMain")->currentText(), "777");
    EXPECT_EQ(list("comboBoxBitRateExtra")->currentText(), "333");
    EXPECT_GE(list("comboBoxBitRateMain")->count(), kQualityCount);
    EXPECT_FALSE(list("comboBoxQualityMain")->isEnabled());

    // The real answer is awaited first, so that it can't arrive later and replace the made-up ones
    // handed in below.
    withAnswers(1, [this] { choose("comboBoxFPSMain", "5"); });
    auto& encode = static_cast<CEncodeMediaConfig&>(page());
    // The rates end at the first zero: of 2048, 2560, 0, 4096 the list shows the first two, and
    // 4096 is dropped. The suggested 3000 is not among them, and the selection lands on 2560.
    encode.onBitRates({ENCODE_MAIN, {2048, 2560, 0, 4096, 0, 0}, 3000, false});
    EXPECT_THAT(items("comboBoxBitRateMain"), ElementsAre("2048", "2560"));
    EXPECT_EQ(list("comboBoxBitRateMain")->currentText(), "2560");

    // An answer without a single rate must not end in a stored bit rate of 0.
    encode.onBitRates({ENCODE_MAIN, {0, 0, 0, 0, 0, 0}, 0, false});
    apply();
    EXPECT_GT(settingsOf(camera, 0).MainFormat[0].Video.BitRate, 0);
}

TEST_F(EncodeTest, TheExtraStreamFollowsTheMainOne)
{
    openEncode(camera, 0);
    // A new main compression brings two answers, where a new main frame rate brings one: the extra
    // stream changes along with it.
    withAnswers(2, [this] { choose("comboBoxCompressionMain", "H.265"); });
    int requests = 0;
    // Declared after the counter, and so destroyed before it: the connection ends while the
    // counter it writes to still exists.
    const QObject receiver;
    QObject::connect(&frame->link(), &ConfigLink::bitRatesRequested, &receiver,
                     [&](int, bool afterFrameRate) { requests += afterFrameRate ? 0 : 1; });
    withAnswers(2, [this] { choose("comboBoxResolutionMain", "CIF"); });
    EXPECT_EQ(requests, 2);
    EXPECT_THAT(items("comboBoxResolutionExtra"), ElementsAre("CIF", "QCIF"));

    box("checkBoxSmartH264Enable")->click();
    EXPECT_FALSE(list("comboBoxIFrameInterMain")->isEnabled());
    choose("comboBoxStaticEncodeMain", "baseline");
    EXPECT_EQ(apply(), "Encode Success");

    const auto info = read<ENCODE_CONFIG_INFO>(camera, 0, DCC_ENCODE);
    const SDK_VIDEO_FORMAT& extra = info->encodeAll.channels[0].ExtraFormat[0].Video;
    // None of these four was chosen for the extra stream in this test; they follow from the edits
    // to the main stream and the smart encoding box.
    EXPECT_THAT((std::array{extra.Compression, extra.Resolution, extra.BitRateControl, extra.GOP}),
                ElementsAre(COMPRESSION_H265, RESOLUTION_CIF, BITRATE_VBR, 2));
    EXPECT_TRUE(info->smartH264[0]);
    EXPECT_EQ(info->staticEncoderParam[0].profile, 1);
    EXPECT_EQ(info->staticEncoderParam[0].level, 51);
}

// A new frame rate scales the rate that the list shows, be it the stored one or the operator's choice; the change is
// an edit that the tree asks about.
TEST_F(EncodeTest, AFrameRateScalesTheBitRateShownAndIsAskedAbout)
{
    const auto store = [this](int rate) {
        change<ENCODE_CONFIG_INFO>(recorder, 1, DCC_ENCODE, [rate](ENCODE_CONFIG_INFO& info) {
            SDK_VIDEO_FORMAT& video = records::encodeSlot(info, 1).settings().MainFormat[0].Video;
            video.Resolution = RESOLUTION_D1;
            video.FPS = 25;
            video.BitRateControl = BITRATE_CBR;
            video.BitRate = rate;
        });
    };
    // The rate shown after 12 fps, with the stored rate and the one picked before.
    const auto scaled = [&](int stored, std::optional<int> picked) {
        store(stored);
        openEncode(recorder, 1);
        // The pick has to come before the frame rate, since the rate shown at that moment is what
        // gets scaled.
        if (picked)
            choose("comboBoxBitRateMain", QString::number(*picked));
        withAnswers(1, [this] { choose("comboBoxFPSMain", "12"); });
        const int shown = list("comboBoxBitRateMain")->currentText().toInt();
        // Cancel drops the edit, so the next run starts from the stored rate again.
        clickButton(*frame, "Cancel");
        return shown;
    };
    const int fromStored = scaled(1536, std::nullopt);
    const int fromPicked = scaled(1536, 2048);
    // No scaled value is written down here. Picking 2048 over a stored 1536 must give the same as
    // storing 2048, and more than 1536 gives.
    EXPECT_EQ(fromPicked, scaled(2048, std::nullopt));
    EXPECT_GT(fromPicked, fromStored);

    store(1536);
    openEncode(recorder, 1);
    withAnswers(1, [this] { choose("comboBoxFPSMain", "12"); });
    {
        // Cancel keeps channel 1 and its edit on the page; No, further down, drops the edit, so
        // that coming back shows the stored 25 and 1536.
        Answering cancel("Cancel");
        click(recorder, 2);
        EXPECT_THAT(cancel.questions(), ElementsAre("Save the changes of Encode first?"));
    }
    EXPECT_EQ(list("comboBoxFPSMain")->currentText(), "12");
    {
        Answering no("No");
        click(recorder, 2);
        ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
        select(recorder, 1);
    }
    EXPECT_EQ(list("comboBoxFPSMain")->currentText(), "25");
    EXPECT_EQ(list("comboBoxBitRateMain")->currentText(), "1536");
}

// A rate picked in the list is written only by a save, and is an edit all the same.
TEST_F(EncodeTest, ABitRatePickedAloneIsAskedAbout)
{
    change<ENCODE_CONFIG_INFO>(recorder, 1, DCC_ENCODE, [](ENCODE_CONFIG_INFO& info) {
        SDK_VIDEO_FORMAT& video = records::encodeSlot(info, 1).settings().MainFormat[0].Video;
        video.Resolution = RESOLUTION_D1;
        video.FPS = 25;
        video.BitRateControl = BITRATE_CBR;
        video.BitRate = 1536;
    });
    openEncode(recorder, 1);
    choose("comboBoxBitRateMain", "2048");
    {
        Answering cancel("Cancel");
        click(recorder, 2);
        EXPECT_THAT(cancel.questions(), ElementsAre("Save the changes of Encode first?"));
    }
    EXPECT_EQ(list("comboBoxBitRateMain")->currentText(), "2048");
}

TEST_F(EncodeTest, SnapshotSettingsOfferNoLargerSize)
{
    change<ENCODE_CONFIG_INFO>(camera, 0, DCC_ENCODE, [](ENCODE_CONFIG_INFO& info) {
        info.encodeAll.channels[0].MainFormat[0].Video.Resolution = RESOLUTION_D1;
    });
    select(camera, 0);
    // The page is opened by its id and not by a button, so the test waits for its record itself.
    frame->onFunctionSelected(ConfigMenu::Snapshot);
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    EXPECT_EQ(list("comboBoxResolution")->currentText(), "D1(704x576)");
    EXPECT_THAT(items("comboBoxResolution"), testing::Not(testing::Contains("720P(1280*720)")));
    EXPECT_EQ(list("comboBoxInterval")->currentText(), "5");
    EXPECT_EQ(list("comboBoxInterval")->itemData(116), -300);
}

TEST(StreamLimitsTest, SharesThePowerThatIsLeft)
{
    constexpr int kD1 = 405504;
    constexpr int kCif = 101376;
    constexpr std::uint32_t kSmall = resolutionMask(RESOLUTION_CIF, RESOLUTION_QCIF);
    constexpr std::uint32_t kAll = kSmall | resolutionMask(RESOLUTION_D1, RESOLUTION_HD1);
    // What channel 0 uses in every case: D1 at 10 fps for its main stream and CIF at 10 fps for
    // its extra one. Channel 1, the one examined, gets the rest.
    constexpr int kOtherChannel = 10 * kD1 + 10 * kCif;
    const struct {
        std::uint32_t power, channelCap;
        int shareMode, mainFps, extraFps;
        std::uint32_t extraResolutions;
    } cases[] = {
        {100 * kD1, 0, 0, 25, 25, kAll},
        {kOtherChannel + 10 * kD1 + kCif, 0, 0, 10, 1, kSmall},
        {100 * kD1, 12 * kD1, 0, 12, 8, kAll},
        {kOtherChannel + kD1 / 2, 0, 0, -1, 10, kSmall},
        {kOtherChannel + 10 * kD1 + 60 * kCif, 0, 1, 25, 25, kAll},
    };
    for (const auto& c : cases) {
        // make_unique zeroes the record, so whatever is not set below counts as 0.
        const auto info = std::make_unique<ENCODE_CONFIG_INFO>();
        info->analogCount = 2;
        info->encodeAbility.MaxEncodePower = c.power;
        info->encodeAbility.PowerShareMode = c.shareMode;
        info->encodeAbility.ChannelMaxPower[1] = c.channelCap;
        // All bits are set, so that with a D1 main stream the power, and not this table, decides
        // which extra sizes remain.
        info->encodeAbility.ExtraImageSize[1][RESOLUTION_D1] = ~0U;
        for (const int channel : {0, 1}) {
            SDK_CONFIG_ENCODE& settings = info->encodeAll.channels[channel];
            settings.MainFormat[0] = {{0, RESOLUTION_D1, 0, 0, 10, 0, 0}, {}, 1, 0, {}};
            settings.ExtraFormat[0] = {{0, RESOLUTION_CIF, 0, 0, 10, 0, 0}, {}, 1, 0, {}};
        }
        const StreamLimits limits(*info, records::encodeSlot(*info, 1));
        EXPECT_EQ(std::tuple(limits.ofMain().fps, limits.ofExtra().fps, limits.extraResolutions()),
                  std::tuple(c.mainFps, c.extraFps, c.extraResolutions));
    }
}

} // namespace
