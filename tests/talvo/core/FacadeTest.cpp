/*
 * Checks what CGlobalLogic announces when groups, devices, tours and searches change or fail. The
 * fixture turns four of its signals into short strings in one list, with a leading minus for a
 * removal, so that a test can compare the order across signals. take() empties that list, which
 * separates one step's events from the next.
 */
#include "FixedText.h"
#include "LoggedIn.h"

using testing::ElementsAre;

namespace {

struct Facade : LoggedIn {
    void SetUp() override
    {
        LoggedIn::SetUp();
        // Connected only after the login, so that whatever the login itself announces stays out of
        // the list.
        QObject::connect(logic, &CGlobalLogic::groupAdded, [this](const Halden_DeviceGroupInfo& group) {
            events << "group " + QString::number(group.groupId);
        });
        QObject::connect(logic, &CGlobalLogic::groupRemoved, [this](long) { events << "-group"; });
        QObject::connect(logic, &CGlobalLogic::deviceAdded,
                         [this](const Halden_DeviceInfo& device) { events << FixedText::read(device.deviceName); });
        QObject::connect(logic, &CGlobalLogic::deviceRemoved, [this](const Halden_DeviceInfo& device) {
            events << '-' + FixedText::read(device.deviceName);
        });
    }

    QStringList take() { return std::exchange(events, {}); }

    QStringList events;
};

TEST_F(Facade, GroupsComeBeforeTheirDevicesAndGoAfterThem)
{
    const long yard = logic->addGroup("Yard");
    const QString yardEvent = "group " + QString::number(yard);
    addRecorder("A", yard, "127.0.0.31");
    addRecorder("B", kDefaultGroupId, "127.0.0.32");
    addRecorder("C", yard, "127.0.0.33");
    EXPECT_THAT(take(), ElementsAre(yardEvent, "A", "B", "C"));

    // A refresh announces everything again, group by group and without removals: B, added second,
    // now comes first because its group 0 does.
    logic->updateDeviceList();
    EXPECT_THAT(take(), ElementsAre("group 0", "B", yardEvent, "A", "C"));

    EXPECT_GT(logic->removeGroup(yard), 0);
    EXPECT_THAT(take(), ElementsAre("-A", "-C", "-group"));
}

TEST_F(Facade, WhatTheLibraryRefusesIsNotAnnounced)
{
    addRecorder("A");
    logic->addGroup("Yard");
    take();

    // The address is a new one, so that only the name can be the reason for the refusal.
    EXPECT_EQ(addRecorder("A", kDefaultGroupId, "127.0.0.32"), ClientResult::DeviceNameExists);
    EXPECT_EQ(logic->addGroup("Yard"), ClientResult::GroupExists);
    EXPECT_EQ(logic->removeDevice(999), ClientResult::DeviceNotExist);
    EXPECT_LE(logic->removeGroup(999), 0);
    EXPECT_FALSE(logic->removeUser("admin"));
    EXPECT_THAT(take(), testing::IsEmpty());
}

TEST_F(Facade, ToursAreListedAndFoundByTheirExactName)
{
    QList<int> ids;
    QObject::connect(logic, &CGlobalLogic::projectAdded,
                     [&](const Halden_ProjectInfo& project) { ids << project.projectId; });
    for (const char* name : {"Night", "Day"}) {
        Halden_ProjectInfo project;
        FixedText::write(project.projectName, name);
        project.stayTime = 5;
        project.windowCount = 4;
        ASSERT_GT(logic->appendTourProject(&project), 0);
    }
    // projectAdded reports both a new tour and a listed one. The ids are taken out here, so that
    // the listing fills an empty list, which must match in order as well.
    const QList<int> appended = std::exchange(ids, {});
    logic->getTourProjectList();
    EXPECT_EQ(ids, appended);
    EXPECT_TRUE(logic->isExistTourProjectName("Day"));
    EXPECT_FALSE(logic->isExistTourProjectName("day"));
}

TEST_F(Facade, ASearchThatFindsNothingSaysSo)
{
    QList<int> results;
    QObject::connect(logic, &CGlobalLogic::recordSearched,
                     [&](long, long, const Halden_RecordInfo&, int result) { results << result; });
    const QDateTime now = QDateTime::currentDateTime();
    // The recorder is new and has no recordings, so the search must send a single result of -1
    // instead of staying silent.
    logic->queryLocalRecordByChannel(addRecorder(), 0, now.addDays(-1), now, RecordType::All);
    EXPECT_THAT(results, ElementsAre(-1));
}

} // namespace
