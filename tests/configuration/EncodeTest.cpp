#include "RecordingDevice.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr int kDigitalChannel = 3;
constexpr int kD1Pixels = 704 * 576;
constexpr int kExtraStreamPower = 352 * 288 * 10;

class Encode : public testing::Test {
protected:
    int read(int channel)
    {
        device.login();
        return Ostrel_GetEncodeConfigInfo(info.get(), channel, device.id());
    }

    int ask(int channel, int stream = ENCODE_MAIN)
    {
        return Ostrel_GetCodeStreamValue(info.get(), channel, stream, list, device.id());
    }
    std::vector<int> rates() const { return {list, list + kQualityCount}; }
    SDK_VIDEO_FORMAT& main(int channel) { return records::encodeSlot(*info, channel).settings().MainFormat[0].Video; }

    std::vector<int> offered(const std::int32_t (&flags)[kResolutionCount]) const
    {
        std::vector<int> indexes;
        for (int index = 0; index < kResolutionCount; ++index) {
            if (flags[index])
                indexes.push_back(index);
        }
        return indexes;
    }

    RecordingDevice device;
    CONFIG_EncodeAbility& ability = device.block<CONFIG_EncodeAbility>(DeviceBlock::EncodeAbility);
    std::unique_ptr<ENCODE_CONFIG_INFO> info = newRecord<ENCODE_CONFIG_INFO>();
    int list[kBitRateListSize] = {};
};

TEST_F(Encode, BitRateFollowsTableAndFrameRate)
{
    const struct {
        bool low, fisheye;
        int compression, resolution, fps, rate;
    } cases[] = {
        {false, false, COMPRESSION_H264, RESOLUTION_D1, 25, 2560},
        {false, false, COMPRESSION_H264, RESOLUTION_D1, 12, 1431},
        {false, false, COMPRESSION_H265, RESOLUTION_D1, 25, 1664},
        {false, true, COMPRESSION_H265, RESOLUTION_720P, 25, 6096},
        {true, true, COMPRESSION_H264, RESOLUTION_720P, 25, 3072},
        {false, false, COMPRESSION_H264, 21, 25, 0},
    };
    for (const auto& row : cases) {
        device.functions().LowBitrate = row.low;
        device.functions().FisheyeBitrate = row.fisheye;
        ASSERT_EQ(read(1), 1);
        main(1) = {row.compression, row.resolution, BITRATE_VBR, 6, row.fps, 1, 2};
        EXPECT_EQ(ask(1), row.rate) << &row - cases;
        EXPECT_EQ(list[5], row.rate);
        EXPECT_EQ(main(1).BitRate, row.rate);
    }
}

TEST_F(Encode, AConstantRateIsRescaledOrKept)
{
    ASSERT_EQ(read(1), 1);
    const SDK_VIDEO_FORMAT previous = main(1);
    main(1).FPS = 12;
    EXPECT_EQ(Ostrel_FrameChange(info.get(), 1, previous, ENCODE_MAIN, list, device.id()), 1145);
    list[kBitRateListKeepCurrent] = 1;
    EXPECT_EQ(ask(1), 1145);
    list[kBitRateListKeepCurrent] = 0;
    EXPECT_EQ(ask(1), 1431);
}

TEST_F(Encode, TheFirstRequestAfterReadingChannelZeroLeavesTheRecordAlone)
{
    ASSERT_EQ(read(0), 1);
    EXPECT_EQ(ask(0), 2560);
    EXPECT_EQ(main(0).BitRate, 2048);
    EXPECT_EQ(ask(0), 2560);
    EXPECT_EQ(main(0).BitRate, 2560);
}

TEST_F(Encode, OtherChannelsLimitTheBitRate)
{
    ability.MaxBitrate = 2048 + 1000;
    ASSERT_EQ(read(1), 1);
    main(1).BitRateControl = BITRATE_VBR;
    std::fill_n(list, kQualityCount, -7);
    EXPECT_EQ(ask(1), 1000);
    EXPECT_THAT(rates(), ElementsAre(512, 768, -7, -7, -7, -7));
}

TEST_F(Encode, OtherChannelsLimitFrameRateAndResolutions)
{
    const int others = kD1Pixels * 25 + 2 * kExtraStreamPower; // and this channel's extra stream
    const std::vector<int> upToD1 = {RESOLUTION_D1, RESOLUTION_CIF};
    const std::vector<int> all = {RESOLUTION_D1, RESOLUTION_CIF, RESOLUTION_720P};
    const struct {
        int power, cap, shareMode, maxFps;
        std::vector<int> offered;
    } cases[] = {
        {others + 40 * kD1Pixels, 0, 0, 25, all},
        {others + 2 * kD1Pixels, 0, 0, 2, upToD1},
        {others + kD1Pixels - 1, 0, 0, -1, all},              // not even one picture
        {1000, 0, 0, 25, upToD1},                             // overdrawn
        {1000, 7 * kD1Pixels + kExtraStreamPower, 0, 7, all}, // overdrawn, with a cap
        {40 * kD1Pixels + 2 * kExtraStreamPower, 0, 0, 15, all},
        {20 * kD1Pixels + 2 * kExtraStreamPower, 0, 1, 10, all}, // an equal share
    };
    ability.ImageSizePerChannel[0] = resolutionMask(RESOLUTION_D1, RESOLUTION_CIF, RESOLUTION_720P);
    for (const auto& row : cases) {
        ability.MaxEncodePower = row.power;
        ability.ChannelMaxPower[1] = row.cap;
        ability.PowerShareMode = row.shareMode;
        ASSERT_EQ(read(1), 1);
        EXPECT_EQ(info->mainMaxFps, row.maxFps) << &row - cases;
        EXPECT_EQ(offered(info->mainResolutionEnable), row.offered) << &row - cases;
    }
}

TEST_F(Encode, ResolutionsAreClampedAndShared)
{
    ability.ImageSizePerChannel[1] = resolutionMask(RESOLUTION_HD1, RESOLUTION_BCIF, RESOLUTION_CIF);
    ability.ExtraImageSize[0][RESOLUTION_HD1] = ~0U;
    ability.ExtraImageSize[1][RESOLUTION_HD1] = resolutionMask(RESOLUTION_QCIF);
    ability.PowerShareMode = 2;
    ASSERT_EQ(read(1), 1);
    EXPECT_EQ(main(1).Resolution, RESOLUTION_HD1);
    EXPECT_EQ(main(0).Resolution, RESOLUTION_HD1);
    EXPECT_EQ(info->encodeAll.channels[1].ExtraFormat[0].Video.Resolution, RESOLUTION_QCIF);
    EXPECT_THAT(offered(info->extraResolutionEnable), ElementsAre(RESOLUTION_HD1, RESOLUTION_CIF, RESOLUTION_QCIF));
}

TEST_F(Encode, ADigitalChannelIsEditedAndSavedAtItsSourcesEntryAlone)
{
    ASSERT_EQ(read(kDigitalChannel), 1);
    EXPECT_EQ(info->generalInfo.videoStandard, VIDEO_STANDARD_NTSC);
    EXPECT_TRUE(info->mainCompressionEnable[COMPRESSION_H265]);
    main(kDigitalChannel).FPS = 15;
    EXPECT_EQ(ask(kDigitalChannel), 2560 * 39 / 69);

    device.calls.clear();
    ASSERT_EQ(Ostrel_SaveEncodeConfigInfo(info.get(), device.id()), 1);
    for (const RecordingDevice::Call& call : device.calls)
        EXPECT_FALSE(call.changed && (call.block == DeviceBlock::Encode || call.block == DeviceBlock::SimpleEncode));
    EXPECT_EQ(device.calls.back().size, 5632 + 4);
    const auto& held =
        device.block<SIMPLE_ENCODE_ALL>(DeviceBlock::RemoteEncode, 1).channels[RecordingDevice::kRemoteChannel];
    EXPECT_EQ(held.main.Video.FPS, 15);
    EXPECT_EQ(held.main.Video.BitRate, 2560 * 39 / 69);
}

TEST_F(Encode, TheDevicesFunctionsChooseTheBlocks)
{
    device.functions() = {};
    device.info().deviceType = kDeviceTypeCamera;
    ASSERT_EQ(read(0), 1);
    EXPECT_EQ(main(1).BitRate, 2048);
    info->analogCount = -1;
    EXPECT_EQ(Ostrel_SaveEncodeConfigInfo(info.get(), device.id()), 1);
    EXPECT_EQ(device.takeTrace(), "r179 r10/0 r68 r117 w68/255 w117");
    device.readResults[DeviceBlock::SimpleEncode] = -4;
    EXPECT_EQ(read(0), -4);

    device.functions().SnapConfig = 1;
    records::setText(device.info().softVersion, "V2.00.R00");
    ASSERT_EQ(read(0), 1);
    device.writeResults[DeviceBlock::Encode] = ConfigResult::NeedsRestart;
    EXPECT_EQ(Ostrel_SaveEncodeConfigInfo(info.get(), device.id()), ConfigResult::NeedsRestart);
    EXPECT_EQ(device.takeTrace(), "r179 r10/0 r19 r117 w19/0 w19/1 w19/0 w19/1 w117");
}

TEST_F(Encode, SettingsThatADeviceIsNeverAskedForAreNotOverwritten)
{
    const auto savedUntouched = [&] {
        EXPECT_EQ(read(0), 1);
        device.calls.clear();
        Ostrel_SaveEncodeConfigInfo(info.get(), device.id());
        return device.takeTrace();
    };
    device.functions().SnapConfig = 0;
    records::setText(device.info().softVersion, "V2.00.R00");
    EXPECT_EQ(savedUntouched(), "w117 w54 w50/0 w116 w131 w249");
    device.info().analogChannelCount = 0;
    EXPECT_EQ(savedUntouched(), "w117 w116 w131 w249 w172/0");
}

TEST_F(Encode, ValuesOutOfRangeAreRefused)
{
    EXPECT_EQ(read(-1), -1);
    EXPECT_EQ(read(66), -1);
    for (const int count : {-1, 65}) {
        device.block<REMOTE_ENCODE_ABILITY>(DeviceBlock::RemoteAbility, 1).channelCount = count;
        EXPECT_EQ(read(kDigitalChannel), -1);
        EXPECT_EQ(Ostrel_SaveEncodeConfigInfo(info.get(), device.id()), -1);
    }

    ASSERT_EQ(read(1), 1);
    EXPECT_EQ(ask(1, 3), -1);
    EXPECT_EQ(ask(1, -1), -1);
    EXPECT_EQ(ask(66), -1);
    EXPECT_EQ(ask(2), 0) << "a digital channel that was not read";
    for (const int quality : {0, 7}) {
        main(1).Quality = quality;
        EXPECT_EQ(ask(1), -1);
    }

    constexpr int kHuge = std::numeric_limits<int>::max();
    main(1) = {COMPRESSION_H264, RESOLUTION_D1, BITRATE_CBR, 1, kHuge, kHuge, -9};
    EXPECT_GE(Ostrel_FrameChange(info.get(), 1, {0, 0, 0, 0, 1, 0, 0}, ENCODE_MAIN, list, device.id()), 0);
}

} // namespace
