// The parts of the model manager, each on its own.

#include "CStyleManager.h"
#include "FixedText.h"
#include "InstallationTest.h"
#include "models/AlarmList.h"
#include "models/DeviceTables.h"
#include "models/DeviceTrees.h"
#include "models/RequestBlocks.h"
#include "models/SearchResults.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

Halden_DeviceInfo makeDevice(long id, int deviceClass, int analog, int digital)
{
    Halden_DeviceInfo device;
    device.deviceId = id;
    device.deviceClass = deviceClass;
    device.analogChannels = analog;
    device.digitalChannels = digital;
    FixedText::write(device.deviceName, QString("Device %1").arg(id));
    return device;
}

class DeviceTreesTest : public testing::Test {
protected:
    DeviceTreesTest()
    {
        CStyleManager::loadStyles();
        trees.addGroup(kDefaultGroupId, "Default");
    }

    Halden_DeviceInfo addConnected(long id, int deviceClass, int analog, int digital)
    {
        const Halden_DeviceInfo device = makeDevice(id, deviceClass, analog, digital);
        trees.addDevice(device);
        trees.setConnected(device);
        return device;
    }

    // For each tree: -1 without the device, else the number of its channel items.
    std::vector<int> channelCounts(long id) const
    {
        std::vector<int> counts;
        for (int type = MT_DEVICE_TREE; type <= MT_ALARM_TREE; ++type) {
            const QStandardItem* item = trees.deviceItem(static_cast<ModelType>(type), id);
            counts.push_back(item ? item->rowCount() : -1);
        }
        return counts;
    }

    DeviceTrees trees;
};

} // namespace

TEST_F(DeviceTreesTest, EachKindOfDeviceAppearsInItsTrees)
{
    const struct {
        Halden_DeviceInfo device;
        std::vector<int> added, connected, lost;
    } cases[] = {
        {makeDevice(1, DeviceClass::Dvr, 4, 2), {0, 6, -1, -1, 0}, {6, 6, -1, 4, 0}, {0, 6, -1, 4, 0}},
        {makeDevice(2, DeviceClass::Nvr, 0, 8), {0, 8, -1, -1, 0}, {8, 8, -1, -1, 0}, {0, 8, -1, -1, 0}},
        {makeDevice(3, DeviceClass::IpCamera, 1, 0), {0, 0, -1, -1, 0}, {0, 0, -1, 0, 0}, {0, 0, -1, 0, 0}},
        {makeDevice(4, DeviceClass::Decoder, 0, 16), {0, 16, -1, -1, 0}, {16, 16, 0, -1, 0}, {0, 16, 0, -1, 0}},
    };
    for (const auto& [device, added, connected, lost] : cases) {
        SCOPED_TRACE(device.deviceName);
        trees.addDevice(device);
        EXPECT_EQ(channelCounts(device.deviceId), added);
        for (int round = 0; round < 2; ++round) {
            trees.setConnected(device);
            trees.setConnected(device);
            EXPECT_EQ(channelCounts(device.deviceId), connected);
            trees.setDisconnected(device.deviceId);
            EXPECT_EQ(channelCounts(device.deviceId), lost);
        }
    }
    const QStandardItem* decoder = trees.deviceItem(MT_DECODER_TREE, 4);
    EXPECT_EQ(decoder->data(ROLE_NAME).toString(), "Device 4");
    EXPECT_EQ(decoder->data(ROLE_MODEL_INDEX).toInt(), MT_DECODER_TREE);
}

TEST_F(DeviceTreesTest, IconsFollowStreamsSourcesAndConnections)
{
    const Halden_DeviceInfo recorder = addConnected(1, DeviceClass::Dvr, 1, 2);
    const auto channel = [this](int number) { return trees.channelItem(MT_DEVICE_TREE, 1, number); };
    trees.setPlayedStream(1, 1, PLAY_STREAM_SUB);
    trees.setChannelSources(1, 1, {true, false});
    trees.setConnected(recorder);
    EXPECT_TRUE(showsIcon(channel(0), "Channel_Disconnected"));
    EXPECT_TRUE(showsIcon(channel(1), "Channel_Connected"));
    EXPECT_TRUE(showsIcon(channel(2), "Channel_NoSource"));

    // The regular poll must not disturb the views while nothing has changed.
    const QSignalSpy changes(trees.model(MT_DEVICE_TREE), &QStandardItemModel::dataChanged);
    trees.setChannelSources(1, 1, {true, false});
    trees.setChannelNames(1, childTexts(trees.deviceItem(MT_DEVICE_TREE, 1)));
    EXPECT_EQ(changes.size(), 0);

    addConnected(2, DeviceClass::IpCamera, 1, 0);
    const QStandardItem* camera = trees.deviceItem(MT_DEVICE_TREE, 2);
    trees.setPlayedStream(2, 0, PLAY_STREAM_MAIN);
    EXPECT_TRUE(showsIcon(camera, "IPC_RealPlayed"));
    trees.setDisconnected(2);
    trees.setPlayedStream(2, 0, PLAY_STREAM_NONE);
    EXPECT_TRUE(showsIcon(camera, "IPC_Disconnected"));
}

// The trees whose channels start over on every connection keep their items, so that views keep their place; a
// site of thousands of devices would otherwise take a time that grows with its square to connect.
TEST_F(DeviceTreesTest, EveryConnectionStartsTheChannelsOverInPlace)
{
    Halden_DeviceInfo recorder = addConnected(1, DeviceClass::Dvr, 2, 1);
    for (const ModelType type : {MT_DEVICE_CHECK_TREE, MT_SOURCE_TREE}) {
        SCOPED_TRACE(type);
        QStandardItem* device = trees.deviceItem(type, 1);
        trees.setChannelNames(1, {"Gate", "Yard", "Roof"});
        trees.setChannelSources(1, 0, {false, false});
        if (type == MT_DEVICE_CHECK_TREE)
            device->child(0)->setCheckState(Qt::Checked);
        const QPersistentModelIndex first = device->child(0)->index();
        const QSignalSpy removals(trees.model(type), &QAbstractItemModel::rowsAboutToBeRemoved);

        trees.setConnected(recorder);
        const QStringList names = type == MT_SOURCE_TREE ? QStringList{"Channel1", "Channel2"}
                                                         : QStringList{"Channel1", "Channel2", "Channel3"};
        EXPECT_EQ(childTexts(device), names);
        for (int row = 0; row < device->rowCount(); ++row) {
            const QStandardItem* channel = device->child(row);
            EXPECT_EQ(channel->checkState(), Qt::Unchecked);
            EXPECT_EQ(channel->toolTip(), names[row]);
            EXPECT_EQ(channel->data(ROLE_CHANNEL_STATUS).toInt(), 1);
            EXPECT_TRUE(showsIcon(channel, "Channel_Disconnected"));
        }
        EXPECT_TRUE(first.isValid());
        EXPECT_EQ(removals.size(), 0);
    }

    // A device may come back with fewer or more channels.
    recorder.analogChannels = 1;
    trees.setConnected(recorder);
    EXPECT_EQ(channelCounts(1), (std::vector<int>{3, 2, -1, 1, 0}));
    recorder.analogChannels = 3;
    recorder.digitalChannels = 2;
    trees.setConnected(recorder);
    EXPECT_EQ(channelCounts(1), (std::vector<int>{3, 5, -1, 3, 0}));
    const QStandardItem* added = trees.channelItem(MT_DEVICE_CHECK_TREE, 1, 4);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->text(), "Channel5");
    EXPECT_TRUE(added->isCheckable());
    EXPECT_EQ(added->data(ROLE_ID).toInt(), 4);
    EXPECT_EQ(added->data(ROLE_OWNER_DEVICE).toInt(), 1);
}

TEST_F(DeviceTreesTest, DevicesMoveWithTheirChannelsAndGoWithTheirGroup)
{
    trees.addGroup(7, "Yard");
    Halden_DeviceInfo device = addConnected(1, DeviceClass::Dvr, 2, 0);
    trees.setChannelNames(1, {"Gate", ""});

    device.groupId = 99;
    trees.updateDevice(device);
    EXPECT_EQ(trees.deviceItem(MT_SOURCE_TREE, 1)->parent()->text(), "Default");
    device.groupId = 7;
    trees.updateDevice(device);
    EXPECT_EQ(trees.deviceItem(MT_SOURCE_TREE, 1)->parent()->text(), "Yard");
    EXPECT_THAT(childTexts(trees.deviceItem(MT_DEVICE_TREE, 1)), ElementsAre("Gate", "Channel2"));

    trees.removeGroup(7);
    EXPECT_THAT(channelCounts(1), testing::Each(-1));
    EXPECT_EQ(trees.model(MT_DEVICE_TREE)->rowCount(), 1);
}

TEST(DeviceTablesTest, FindsRowsAfterSortingAndKnowsCurrentAddresses)
{
    DeviceTables tables("Cloud");
    Halden_DeviceInfo first = makeDevice(1, DeviceClass::Dvr, 4, 0);
    FixedText::write(first.address, "10.0.0.1");
    Halden_DeviceInfo second = makeDevice(2, DeviceClass::Decoder, 0, 4);
    FixedText::write(second.serialNo, "abc");
    tables.addDevice(first, "Default");
    tables.addDevice(second, "Default");
    EXPECT_TRUE(tables.holds("10.0.0.1", "other"));
    EXPECT_TRUE(tables.holds("10.0.0.2", "abc"));
    EXPECT_FALSE(tables.holds("", ""));

    tables.addedDevices()->sort(AddedColumn::Name, Qt::DescendingOrder);
    FixedText::write(first.address, "10.0.0.9");
    tables.updateDevice(first, "Yard");
    tables.removeDevice(2);
    ASSERT_EQ(tables.addedDevices()->rowCount(), 1);
    EXPECT_EQ(tables.addedDevices()->item(0, AddedColumn::Address)->text(), "10.0.0.9:25001");
    EXPECT_EQ(tables.batchUpgrade()->item(0, UpgradeColumn::Group)->text(), "Yard");
    EXPECT_FALSE(tables.holds("10.0.0.1", "abc"));
}

TEST(SearchResultsTest, VendorDecidesKeyCloudIdAndWhetherTheAddressIsEditable)
{
    const struct {
        int vendor;
        QString key, cloudId;
        bool editable;
    } cases[] = {{0, "SN_MAC", "SN", true},
                 {1, "SN_SN", "Not Available", false},
                 {3, "", "Not Available", false},
                 {5, "SN_SN", "SN", false},
                 {9, "", "SN", true}};

    Halden_LanDeviceInfo found;
    FixedText::write(found.serialNo, "SN");
    FixedText::write(found.macAddress, "MAC");
    FixedText::write(found.ipAddress, "10.0.0.1");
    FixedText::write(found.hostAddress, "fe80::1");
    SearchResults results("Cloud", vendorBit(VendorKind::Onvif));
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.vendor);
        found.vendorKind = expected.vendor;
        results.clear();
        results.add(found, SEARCH_DEVICE_IPV6);
        EXPECT_EQ(results.model()->item(0)->data(ROLE_DEVICE_KEY).toString(), expected.key);
        EXPECT_EQ(results.model()->item(0, SearchColumn::CloudId)->text(), expected.cloudId);
        EXPECT_EQ(results.model()->item(0, SearchColumn::Address)->isEditable(), expected.editable);
    }
    EXPECT_EQ(results.model()->item(0, SearchColumn::Address)->text(), "fe80::1:34567");
    EXPECT_EQ(results.model()->columnCount(), 6);
    EXPECT_EQ(SearchResults("Cloud", 1).model()->columnCount(), 5);
}

TEST(AlarmListTest, CountsUnprocessedRowsAndChangesThemWithOneNotice)
{
    AlarmList alarms;
    Halden_LogInfo alarm;
    alarm.subType = ALARM_IO;
    alarms.add(alarm, "Gate");
    alarm.status = 1;
    alarm.channel = -1;
    alarms.add(alarm, "Gate");
    alarms.add(alarm, "Gate");
    const auto text = [&](int row, int column) { return alarms.model()->item(row, column)->text(); };
    EXPECT_EQ(text(0, AlarmColumn::Type), "Exteranl Happen ");
    EXPECT_EQ(text(1, AlarmColumn::Type), "Exteranl Stop");
    EXPECT_EQ(text(0, AlarmColumn::Channel), "1");
    EXPECT_EQ(text(1, AlarmColumn::Channel), "");

    for (const int row : {1, 1, 3, -2})
        alarms.setProcessed(row, true);
    EXPECT_EQ(alarms.unprocessedCount(), 2);

    const QSignalSpy changes(alarms.model(), &QStandardItemModel::dataChanged);
    alarms.setProcessed(AlarmList::kAllRows, true);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(text(2, AlarmColumn::Status), "Processed");
    alarms.setProcessed(0, false);
    EXPECT_EQ(alarms.unprocessedCount(), 1);
}

TEST(AlarmListTest, StatusCellsShareOneLookAndChangeItWithTheirState)
{
    AlarmList alarms;
    Halden_LogInfo alarm;
    const auto status = [&](int row) { return alarms.model()->item(row, AlarmColumn::Status); };
    for (int row = 0; row < 3; ++row)
        alarms.add(alarm, "Gate");
    EXPECT_TRUE(status(0)->text().isSharedWith(status(2)->text()));
    EXPECT_EQ(status(1)->foreground().color(), QColor(Qt::white));
    EXPECT_EQ(status(1)->background().color(), QColor(Qt::red));

    alarms.setProcessed(AlarmList::kAllRows, true);
    alarms.setProcessed(1, false);
    EXPECT_TRUE(status(0)->text().isSharedWith(status(2)->text()));
    EXPECT_EQ(status(0)->text(), "Processed");
    EXPECT_EQ(status(0)->foreground().color(), QColor(Qt::black));
    EXPECT_EQ(status(0)->background().color(), QColor(219, 221, 225));
    EXPECT_EQ(status(1)->text(), "Unprocess");
    EXPECT_EQ(status(1)->background().color(), QColor(Qt::red));
}

TEST(RequestBlocksTest, ReadsNoFurtherThanABlockAndItsFields)
{
    RequestBlocks blocks;
    char* names = blocks.lend(kChannelNameBlockSize);
    std::fill_n(names, kChannelNameBlockSize, 'x');
    EXPECT_THAT(RequestBlocks::readNames(names, 100),
                testing::AllOf(testing::SizeIs(64), testing::Each(QString(64, 'x'))));
    EXPECT_TRUE(blocks.takeBack(names));
    EXPECT_FALSE(blocks.takeBack(names));
}
