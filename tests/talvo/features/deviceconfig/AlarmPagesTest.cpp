// The video detection, alarm input and alarm output pages.
#include "CAreaSelect.h"
#include "ConfigPageTest.h"
#include "RegionGrid.h"

#include <QTabWidget>

using testing::ElementsAre;

namespace {

using VideoDetectTest = ConfigPageTest;

TEST_F(VideoDetectTest, SavesWhatWasEditedOnTheShownTabOnly)
{
    auto expected = read<MOTION_ALARM_CONFIG_INFO>(recorder, 2, DCC_MOTION_DETECT);
    // Taken before any edit, to show at the end that applying the motion tab left this other
    // record as it was.
    const auto masking = read<SHELTER_ALARM_CONFIG_INFO>(recorder, 2, DCC_BLIND_DETECT);
    select(recorder, 2);
    open("Video Detect");
    auto* tabs = child<QTabWidget>(*frame);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Motion Detect");
    EXPECT_EQ(tabs->tabText(2), "Video Loss");
    // The list starts at sensitivity 1, so the row is the value less one: Highest, stored as 6
    // below, is row 5.
    EXPECT_EQ(list("comboBoxSensitivity")->currentIndex(), expected->motionBlock.sensitivity - 1);

    choose("comboBoxSensitivity", "Highest");
    type("lineEditInterval", "25");
    choose("comboBoxRecordChannel", "Channel4");
    box("checkBoxEnableRecord")->setChecked(true);
    EXPECT_EQ(list("comboBoxRecordChannel")->currentText(), "Channel4 Enable");
    choose("comboBoxShowMessage", "OFF");
    EXPECT_EQ(apply(), "Motion Detect Success");

    restartClient();
    AlarmLinkage& linkage = expected->motionBlock.linkage;
    expected->motionBlock.sensitivity = 6;
    linkage.interval = 25;
    // Channel4 is the fourth channel and so has index 3; ticking its box is expected to set
    // recordAny and saveMark as well.
    linkage.recordMask[3] = linkage.recordAny = linkage.saveMark = 1;
    linkage.showMessage = 0;
    // Comparing whole records also catches a change in a field that the test does not name.
    EXPECT_TRUE(bytesOf(*read<MOTION_ALARM_CONFIG_INFO>(recorder, 2, DCC_MOTION_DETECT)) == bytesOf(*expected));
    EXPECT_TRUE(bytesOf(*read<SHELTER_ALARM_CONFIG_INFO>(recorder, 2, DCC_BLIND_DETECT)) == bytesOf(*masking));
}

} // namespace
