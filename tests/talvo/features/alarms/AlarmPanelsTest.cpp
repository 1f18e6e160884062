#include "CALarmSetWidget.h"
#include "CAlarmConfigNewPlanWidget.h"
#include "CAlarmConfigPanel.h"
#include "CAlarmDefinedPanel.h"
#include "CAlarmDefinedTable.h"
#include "CAlarmLinkPanel.h"
#include "CModelManager.h"
#include "ClickableTreeView.h"
#include "Clipping.h"
#include "FullDisk.h"
#include "Interaction.h"
#include "Languages.h"
#include "LoggedInWithTrees.h"
#include "NewPlanPages.h"

#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// A recorder of four channels with two alarm inputs and outputs, and a camera.
constexpr char kArmingSite[] = "[recorder]\nkind = dvr\naddress = 127.0.0.20\nanalog = 4\nalarm_inputs = 2\n"
                               "alarm_outputs = 2\nmain = h264 320x240 5\n"
                               "[camera]\naddress = 127.0.0.21\nmain = h264 320x240 5\n";

struct AlarmPanels : LoggedInWithTrees {
    void SetUp() override
    {
        LoggedInWithTrees::SetUp();
        useSite(kArmingSite);
        CMainIni::EnableMotionDetect(true);
        CMainIni::EnableIOAlarm(true);
    }

    static void press(CAlarmConfigPanel& panel, long deviceId)
    {
        const QStandardItem* device = CModelManager::Instance()->findDeviceItem(MT_ALARM_TREE, deviceId);
        ASSERT_TRUE(device);
        emit child<QTreeView>(panel)->pressed(device->index());
    }

    static CAlarmChnlDefinedUint* row(CAlarmConfigPanel& panel, const QString& key)
    {
        return panel.definedPanel()->rows().value(key);
    }

    // "type|channel" of each alarm that started, as the alarm list shows it.
    static QStringList listedAlarms()
    {
        QStringList alarms;
        const QAbstractItemModel* list = CModelManager::Instance()->getModel(MT_ALARM_LIST);
        for (int row = 0; row < list->rowCount(); ++row) {
            const QString type = list->index(row, AlarmColumn::Type).data().toString();
            if (type.contains("Happen"))
                alarms << type.section(' ', 0, 0) + '|' + list->index(row, AlarmColumn::Channel).data().toString();
        }
        return alarms;
    }

    Halden_AlarmArmConfig stored(long deviceId, int channel, int kind)
    {
        Halden_AlarmArmConfig record;
        EXPECT_GT(logic->getAlarmArmConfig(deviceId, channel, kind, &record), 0);
        return record;
    }

    Toasts toasts;
};

TEST_F(AlarmPanels, DisarmedAlarmsNoLongerReachTheListAndStayDisarmedAfterARestart)
{
    const long recorder = connect("Gate", "127.0.0.20");
    std::optional<CAlarmConfigPanel> panel(std::in_place);
    panel->show();
    press(*panel, recorder);
    EXPECT_THAT(panel->definedPanel()->rows().keys(), ElementsAre("0-0", "0-1", "0-2", "0-3", "1-0", "1-1"));
    EXPECT_EQ(row(*panel, "0-0")->text(), "Video Channel 1");
    EXPECT_EQ(row(*panel, "1-1")->text(), "IO Alarm Channel 2");

    row(*panel, "0-0")->units()[CAlarmDefinedUnit::MotionDetect]->updateDefined(0);
    row(*panel, "1-1")->units()[CAlarmDefinedUnit::IoAlarm]->updateDefined(0);
    press(*panel, recorder); // the same device again keeps the edits
    clickButton(*panel, "Apply");
    EXPECT_THAT(toasts.take(), ElementsAre("Success!"));

    writeFile(sitePath(), QByteArray(kArmingSite)
                              .replace("analog = 4\n", "analog = 4\nalarms = motion:1, motion:2, "
                                                       "input:1, input:2\n"));
    ASSERT_TRUE(waitUntil([] { return listedAlarms().size() >= 2; }));
    EXPECT_THAT(listedAlarms(), UnorderedElementsAre("Motion|2", "Exteranl|1"));

    panel.reset();
    restartLibrary();
    CAlarmConfigPanel again;
    again.show();
    press(again, recorder);
    const auto choice = [&](const QString& key, int unit) {
        return row(again, key)->units()[unit]->findChild<QComboBox*>()->currentText();
    };
    EXPECT_EQ(choice("0-0", CAlarmDefinedUnit::MotionDetect), "Disarm");
    EXPECT_EQ(choice("0-0", CAlarmDefinedUnit::CameraMasking), "Arm");
    EXPECT_EQ(choice("0-1", CAlarmDefinedUnit::MotionDetect), "Arm");
    EXPECT_EQ(choice("1-0", CAlarmDefinedUnit::IoAlarm), "Arm");
    EXPECT_EQ(choice("1-1", CAlarmDefinedUnit::IoAlarm), "Disarm");
}

TEST_F(AlarmPanels, UnknownAndNeverConnectedDevicesGiveNoRows)
{
    const long yard = addRecorder("Yard", kDefaultGroupId, "127.0.0.99");
    CAlarmDefinedPanel panel;
    for (const long device : {yard, 999L}) {
        panel.setDevice(device);
        EXPECT_THAT(panel.rows(), IsEmpty());
        EXPECT_TRUE(panel.SaveConfig());
    }
    EXPECT_EQ(stored(yard, 0, AlarmRowKind::Video).armConfigs[0].armed, 1) << "nothing was written";
}

TEST_F(AlarmPanels, LinksAreAddedFromTheTreeWithinTheirLimitsAndStored)
{
    const long recorder = connect("Gate", "127.0.0.20");
    const long camera = connect("Door", "127.0.0.21");
    CAlarmConfigPanel panel;
    panel.show();
    press(panel, recorder);
    CAlarmChnlDefinedUint* first = row(panel, "0-0");
    emit first->pressed(first);
    CAlarmLinkPanel* links = panel.definedPanel()->linkPanel();
    ASSERT_TRUE(links->isVisible());

    auto* tree = child<QTreeView>(*links, "m_deviceTree");
    auto* list = child<QTableWidget>(*links, "m_linkList");
    CModelManager* models = CModelManager::Instance();
    const auto doubleClick = [&](const QStandardItem* item) { emit tree->doubleClicked(item->index()); };
    const auto shown = [&](int row) {
        QStringList cells;
        for (int column = 0; column < CAlarmLinkPanel::DeleteColumn; ++column)
            cells << list->item(row, column)->text();
        return cells.join(' ');
    };

    doubleClick(models->findDeviceItem(MT_DEVICE_TREE, camera));
    doubleClick(models->findChannelItem(MT_DEVICE_TREE, recorder, 2, NODE_CHANNEL));
    doubleClick(models->findChannelItem(MT_DEVICE_TREE, recorder, 2, NODE_CHANNEL));
    doubleClick(models->findDeviceItem(MT_DEVICE_TREE, recorder));
    doubleClick(models->findGroupItem(MT_DEVICE_TREE, kDefaultGroupId));
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(shown(0), "Door 1 1 None 20");
    EXPECT_EQ(shown(1), "Gate 3 2 None 20");

    list->item(1, CAlarmLinkPanel::PresetColumn)->setText("7");
    list->item(1, CAlarmLinkPanel::StayColumn)->setText("45");
    child<QComboBox>(*links, "m_cmbAlarmType")->setCurrentIndex(2); // the motion links go into the record
    child<QComboBox>(*links, "m_cmbAlarmType")->setCurrentIndex(0);
    qobject_cast<QToolButton*>(list->cellWidget(0, CAlarmLinkPanel::DeleteColumn))->click();
    ASSERT_EQ(list->rowCount(), 1);
    CAlarmChnlDefinedUint* second = row(panel, "0-1");
    emit second->pressed(second);
    EXPECT_EQ(list->rowCount(), 0);
    clickButton(panel, "Apply");

    const Halden_ArmConfig motion = stored(recorder, 0, AlarmRowKind::Video).armConfigs[0];
    ASSERT_EQ(motion.linkCount, 1);
    EXPECT_EQ(motion.links[0].deviceId, recorder);
    EXPECT_EQ(motion.links[0].channel, 2);
    EXPECT_EQ(motion.links[0].window, 1);
    EXPECT_EQ(motion.links[0].presetPoint, 7);
    EXPECT_EQ(motion.links[0].stayTime, 45);
}

TEST_F(AlarmPanels, AStoredListOfMoreThanNineShowsNineAndTakesNoTenth)
{
    const long recorder = connect("Gate", "127.0.0.20");
    const long camera = connect("Door", "127.0.0.21");
    Halden_AlarmArmConfig record = stored(recorder, 1, AlarmRowKind::Video);
    record.armConfigs[1].linkCount = 12;
    for (int link = 0; link < 9; ++link)
        record.armConfigs[1].links[link] = {recorder, link % 4, 0, link, 0, 30};
    ASSERT_GT(logic->setAlarmArmConfig(recorder, 1, AlarmRowKind::Video, &record), 0);

    CAlarmConfigPanel panel;
    panel.show();
    press(panel, recorder);
    CAlarmChnlDefinedUint* masking = row(panel, "0-1");
    emit masking->pressed(masking);
    CAlarmLinkPanel* links = panel.definedPanel()->linkPanel();
    child<QComboBox>(*links, "m_cmbAlarmType")->setCurrentIndex(1);
    auto* list = child<QTableWidget>(*links, "m_linkList");
    EXPECT_EQ(list->rowCount(), 9);
    emit child<QTreeView>(*links, "m_deviceTree")
        ->doubleClicked(CModelManager::Instance()->findDeviceItem(MT_DEVICE_TREE, camera)->index());
    EXPECT_EQ(list->rowCount(), 9);

    emit masking->pressed(masking);
    EXPECT_FALSE(links->isVisible());
    emit masking->pressed(masking);
    EXPECT_TRUE(links->isVisible());

    // Another device deletes the rows; the link panel must not write into the one it showed.
    panel.updateDefindInfo(0);
    EXPECT_THAT(panel.definedPanel()->rows(), IsEmpty());
    clickButton(panel, "Apply");
    EXPECT_EQ(stored(recorder, 1, AlarmRowKind::Video).armConfigs[1].linkCount, 12);
}

TEST_F(AlarmPanels, AFailedStoreShowsNoSuccess)
{
    const long recorder = connect("Gate", "127.0.0.20");
    CAlarmConfigPanel panel;
    panel.show();
    press(panel, recorder);
    row(panel, "0-2")->units()[CAlarmDefinedUnit::VideoLoss]->updateDefined(0);
    onFullDisk([&] { clickButton(panel, "Apply"); });
    EXPECT_THAT(toasts.take(), IsEmpty());
    EXPECT_EQ(stored(recorder, 2, AlarmRowKind::Video).armConfigs[2].armed, 1);
}

TEST_F(AlarmPanels, TheNewPlanDialogStepsThroughItsPages)
{
    CAlarmConfigNewPlanWidget dialog;
    dialog.show();
    auto* tabs = child<QTabWidget>(dialog);
    const auto buttons = [&] {
        QStringList shown;
        for (const char* text : {"Previous", "Next", "Save", "Cancel"}) {
            if (findButton(dialog, text))
                shown << text;
        }
        return shown;
    };
    EXPECT_THAT(buttons(), ElementsAre("Next", "Cancel"));
    tabs->setCurrentIndex(CAlarmConfigNewPlanWidget::TimeStep);
    EXPECT_THAT(buttons(), ElementsAre("Previous", "Save", "Cancel"));
    clickButton(dialog, "Save");
    EXPECT_EQ(tabs->currentIndex(), CAlarmConfigNewPlanWidget::TimeStep);
    clickButton(dialog, "Previous");
    EXPECT_EQ(tabs->currentIndex(), CAlarmConfigNewPlanWidget::LinkageStep);
    clickButton(dialog, "Previous");
    EXPECT_THAT(buttons(), ElementsAre("Next", "Cancel"));
    clickButton(dialog, "Next");
    EXPECT_EQ(tabs->currentIndex(), CAlarmConfigNewPlanWidget::LinkageStep);

    child<QLineEdit>(dialog, "lineEditPlanName")->setText("Night");
    clickButton(dialog, "Cancel");
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    EXPECT_EQ(child<QLineEdit>(dialog, "lineEditPlanName")->text(), "Night");
    EXPECT_EQ(tabs->currentIndex(), CAlarmConfigNewPlanWidget::LinkageStep);
    for (auto* linkage : std::initializer_list<QWidget*>{child<CNewPlanLinkageChannel>(dialog),
                                                         child<CNewPlanLinkageAlarmOutput>(dialog)}) {
        const QAbstractItemModel* table = child<QTableView>(*linkage)->model();
        EXPECT_EQ(table->columnCount(), 6);
        EXPECT_EQ(table->rowCount(), 0);
    }
}

TEST_F(AlarmPanels, ThePanelsAndTheNewPlanDialogShowEveryTextWhole)
{
    inEachLanguageAndSkin([&] {
        CAlarmConfigPanel panel;
        panel.resize(1080, 620);
        panel.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_THAT(clippedControls(panel), IsEmpty());

        CAlarmConfigNewPlanWidget dialog;
        dialog.show();
        auto* tabs = child<QTabWidget>(dialog);
        for (int step = 0; step < tabs->count(); ++step) {
            tabs->setCurrentIndex(step);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            EXPECT_THAT(clippedControls(dialog), IsEmpty()) << "on the step " << step;
        }
    });
}

TEST_F(AlarmPanels, TheSourceTableListsCheckedChannelsWithTheTypeChosenBefore)
{
    const long recorder = connect("Gate", "127.0.0.20");
    CNewPlanSource source;
    source.show();
    QStandardItem* device = CModelManager::Instance()->findDeviceItem(MT_DEVICE_CHECK_TREE, recorder);
    ASSERT_TRUE(device);
    auto* view = child<ClickableTreeView>(source);
    const auto check = [&](Qt::CheckState state) {
        device->setCheckState(state);
        CModelManager::treeItem_checkAllChild(device, state == Qt::Checked);
        emit view->checkChanged(device->index());
    };
    const auto rows = [&] {
        QStringList listed;
        for (int row = 0; row < source.sources()->rowCount(); ++row)
            listed << source.sources()->index(row, 0).data().toString() + ' '
                          + source.sources()->index(row, 1).data().toString() + ' '
                          + source.sources()->index(row, 2).data().toString();
        return listed;
    };

    check(Qt::Checked);
    EXPECT_THAT(rows(), IsEmpty()) << "the type is Null";
    auto* type = child<QComboBox>(source, "comboBoxAlarmType");
    type->setCurrentText("Vdieo Loss");
    EXPECT_THAT(rows(), IsEmpty());
    check(Qt::Checked);
    EXPECT_THAT(rows(), ElementsAre("1 Gate/1 Video Loss", "2 Gate/2 Video Loss", "3 Gate/3 Video Loss",
                                    "4 Gate/4 Video Loss"));
    type->setCurrentText("Cameca Masking");
    EXPECT_EQ(rows().size(), 4) << "rows keep the type they were listed with";
    check(Qt::Unchecked);
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(AlarmPanels, EachLinkPageShowsWhatItsKindUses)
{
    CALarmSetWidget panel;
    panel.show();
    auto* tabs = child<QTabWidget>(panel);
    const std::map<QString, std::pair<bool, bool>> cases = {
        // tab: the ignored time, the port lists
        {"IO Alarm", {true, true}}, {"Motion", {true, false}}, {"Video Analyze", {true, false}},
        {"Loss", {false, false}},   {"Blind", {false, false}},
    };
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QWidget* page = tabs->widget(tab);
        const auto [ignored, ports] = cases.at(tabs->tabText(tab));
        EXPECT_EQ(child(*page, "lineEditIgnoredSecond")->isVisible(), ignored) << tabs->tabText(tab).toStdString();
        EXPECT_EQ(child(*page, "treeViewAlarmPort")->isVisible(), ports) << tabs->tabText(tab).toStdString();
        EXPECT_TRUE(child(*page, "lineEditSoundPath")->isVisible());
    }
    EXPECT_EQ(tabs->count(), 5);
}

TEST_F(AlarmPanels, TheDefinitionTableEditsItsCellsThroughACombo)
{
    CAlarmDefinedTable table;
    table.setRowCount(1);
    table.setItem(0, 1, new QTableWidgetItem);
    auto* delegate = qobject_cast<CAlarmDefinedTableDelegate*>(table.itemDelegate());
    const QModelIndex cell = table.model()->index(0, 1);
    std::unique_ptr<QWidget> editor(delegate->createEditor(table.viewport(), {}, cell));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_TRUE(combo);
    delegate->setEditorData(combo, cell);
    EXPECT_EQ(combo->currentText(), "Alarm.NoDefined");
    for (const auto& [chosen, text] : {std::pair{1, "Alarm.DayTime"}, std::pair{0, "Alarm.NoDefined"}}) {
        combo->setCurrentIndex(chosen);
        delegate->setModelData(combo, table.model(), cell);
        EXPECT_EQ(cell.data(CAlarmDefinedTable::ROLE_DEFINED_STATE).toInt(), chosen);
        EXPECT_EQ(cell.data().toString(), text);
    }
    EXPECT_EQ(delegate->sizeHint({}, cell).height(), 18);
    std::unique_ptr<QWidget> channelEditor(delegate->createEditor(table.viewport(), {}, table.model()->index(0, 0)));
    EXPECT_FALSE(qobject_cast<QComboBox*>(channelEditor.get()));
}

} // namespace
