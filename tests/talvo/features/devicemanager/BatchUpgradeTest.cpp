#include "CBatchUpgradeWidget.h"
#include "InstallationTest.h"

using testing::ElementsAre;

using BatchUpgradeTest = InstallationTest;

TEST_F(BatchUpgradeTest, EachCheckedDeviceShowsItsProgressAndResult)
{
    start("[Good]\naddress=127.0.0.20\nstored=true\n"
          "[Refusing]\naddress=127.0.0.21\nstored=true\nfail=install:-11807\n"
          "[Dark]\naddress=127.0.0.22\nstored=true\nonline=false\n"
          "[Spared]\naddress=127.0.0.23\nstored=true\n");
    QFile firmware(m_folder.filePath("größer.bin"));
    ASSERT_TRUE(firmware.open(QIODevice::WriteOnly));
    firmware.write("[firmware]\nversion=V9.00\n");
    firmware.close();

    CBatchUpgradeWidget page;
    page.show();
    page.setUpgradeFile(QString(257, 'p'));
    clickButton(page, "Upgrade");
    page.setUpgradeFile(firmware.fileName());
    clickButton(page, "Upgrade");
    EXPECT_THAT(takeNotices(), ElementsAre("The upgrade file path is too long!", "Please select one upgrade file",
                                           "Please select one device"));

    QSet<QString> steps;
    QObject::connect(models().getModel(MT_BATCH_UPGRADE), &QStandardItemModel::itemChanged, &page,
                     [&steps](const QStandardItem* item) { steps << item->text(); });
    clickButton(page, "Select All");
    models().findDeviceItem(MT_BATCH_UPGRADE, idOf("Spared"))->setCheckState(Qt::Unchecked);
    clickButton(page, "Upgrade");
    EXPECT_FALSE(findButton(page, "Upgrade")->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return findButton(page, "Upgrade")->isEnabled(); }));

    EXPECT_TRUE(steps.contains({"SendData", "Upgrading"}));
    EXPECT_THAT(column(MT_BATCH_UPGRADE, UpgradeColumn::Progress),
                ElementsAre("Upgrade Success", "Upgrade Failed", "Upgrade Failed", ""));
    EXPECT_THAT(column(MT_BATCH_UPGRADE, UpgradeColumn::Result),
                ElementsAre("", "Invalid hardware", "Device is not connected", ""));
    EXPECT_THAT(takeNotices(), testing::Contains("Device:127.0.0.20 Upgrade Success"));
}

TEST_F(BatchUpgradeTest, ABatchThatDoesNotStartLeavesTheButtonEnabled)
{
    start("[Dome]\naddress=127.0.0.20\nstored=true\n");
    CBatchUpgradeWidget page;
    page.show();
    page.setUpgradeFile(m_folder.filePath("missing.bin"));
    clickButton(page, "Select All");
    clickButton(page, "Upgrade");
    EXPECT_TRUE(waitUntil([&] { return findButton(page, "Upgrade")->isEnabled(); }));
    EXPECT_EQ(takeNotices().size(), 1);
}
