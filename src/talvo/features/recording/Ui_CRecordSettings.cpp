/*
 * Builds the widgets of the record settings page: a storage group, a hidden group of weekday
 * boxes, a plan group and a bottom row with Apply and Restore Default. setupUi calls the three
 * group builders; each creates its widgets, keeps those that other code needs in the public
 * members and returns a group box for the page's column. No signal is connected and no range is
 * set here, so the code that calls setupUi has to add both.
 */
#include "Ui_CRecordSettings.h"

#include "DateTimeField.h"
#include "Form.h"

#include <QAbstractItemView>

using namespace form;

namespace {

constexpr char kGroupName[] = "ButtonPanelGroup";
constexpr char kButtonName[] = "CommonToolButton";
constexpr int kFieldWidth = 110;

// The arrow buttons are gone, but the arrow keys and the wheel still change the value, so the
// single step still counts.
QSpinBox* plainSpinBox(const QString& name)
{
    auto* box = make<QSpinBox>(name);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setFixedWidth(kFieldWidth);
    return box;
}

// Creates a TimeField but returns it as a QTimeEdit, so callers depend on the Qt interface alone.
// Without an AM/PM marker in the format, hh runs from 00 to 23.
QTimeEdit* timeEdit(const QString& name)
{
    auto* edit = make<TimeField>(name);
    edit->setDisplayFormat("hh:mm:ss");
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setFixedWidth(kFieldWidth);
    return edit;
}

// Returns its argument, so a widget can be hidden in the middle of a layout expression. An
// explicit hide() also holds when the parent is shown later.
QWidget* hidden(QWidget* widget)
{
    widget->hide();
    return widget;
}

} // namespace

// Must run before any member is used, and once for a page: a second run would point the members at
// a new set of widgets.
void Ui_CRecordSettings::setupUi(QWidget* page)
{
    m_btnApply = primaryButton(tr("Apply"), kButtonName);
    m_btnDefault = button(tr("Restore Default"), kButtonName);
    // The hidden days follow the plan shown; Apply leaves each window's own days as they are.
    fill(page,
         column({storageGroup(), hidden(daysGroup()), planGroup(), stretch, buttonRow({m_btnApply, m_btnDefault})},
                kMargin),
         QMargins(35, 30, 35, 30));
}

QGroupBox* Ui_CRecordSettings::storageGroup()
{
    // Starts empty; being a member, the grid can be filled after setupUi has run.
    diskGrid = grid({});
    diskGrid->setHorizontalSpacing(2 * kMargin);
    m_sbLeaveSpace = plainSpinBox("m_sbLeaveSpace");
    labelReseveSpace = label({}, "labelReseveSpace");
    m_sbPackageTime = plainSpinBox("m_sbPackageTime");
    // One step goes from 10 to 15, for example, while a typed 12 remains possible.
    m_sbPackageTime->setSingleStep(5);
    labelPacketTime = label({}, "labelPacketTime");
    // Radio buttons exclude each other only among children of one parent, so these two must stay
    // in the same container.
    m_rbStopRec = radioButton("m_rbStopRec", tr("Stop recording"));
    m_rbRecover = radioButton("m_rbRecover", tr("Overwrite"));
    QWidget* recordPath =
        box(row({tr("Record Path"), lineEdit("lineEditRecordPaths"), button(tr("Browse")), button(tr("Goto"))}));

    return group(tr("Storage Setting"),
                 rows({
                     {box(row({diskGrid, stretch}), "gridGroupBox")},
                     {hidden(recordPath)},
                     {tr("Disk Reserve Space:"), row({m_sbLeaveSpace, labelReseveSpace, stretch})},
                     {tr("File Packet Time:"), row({m_sbPackageTime, labelPacketTime, stretch})},
                     {tr("When the storage space is full"), row({m_rbStopRec, m_rbRecover, stretch}, kMargin)},
                 }),
                 kGroupName);
}

QGroupBox* Ui_CRecordSettings::daysGroup()
{
    m_ckbEveryDay = checkBox("m_ckbEveryDay", tr("RePlanEveryday"));
    // The order is the index: QDate::dayOfWeek() less 1 finds the box, so Sunday, 7, is at 6.
    weekDays = {
        checkBox("m_ckbMonday", tr("RePlanMonday")),       checkBox("m_ckbTuesday", tr("RePlanTuesday")),
        checkBox("m_ckbWednesday", tr("RePlanWednesday")), checkBox("m_ckbThursday", tr("RePlanThursday")),
        checkBox("m_ckbFriday", tr("RePlanFriday")),       checkBox("m_ckbSaturday", tr("RePlanSaturday")),
        checkBox("m_ckbSunday", tr("RePlanSunday")),
    };
    QHBoxLayout* week = row({});
    for (QCheckBox* day : weekDays)
        week->addWidget(day);
    m_weekFrame = card(week, "m_weekFrame");
    return group(tr("Record Planing"), column({m_ckbEveryDay, m_weekFrame}), kGroupName);
}

QGroupBox* Ui_CRecordSettings::planGroup()
{
    comboBoxWindow = comboBox("comboBoxWindow");
    comboBoxWindow->setFixedWidth(kFieldWidth);
    nameScrollBars(comboBoxWindow->view());
    m_ckbEnable = checkBox("m_ckbEnable", tr("Enable Record"));
    m_teStart = timeEdit("m_teStart");
    m_teEnd = timeEdit("m_teEnd");
    // Wrapped in a box because a layout can't be hidden, only a widget.
    QWidget* copying = box(row({button(tr("Copy Plan"), kButtonName), button(tr("Paste Plan"), kButtonName),
                                button(tr("Copy To Others"), kButtonName), stretch}));

    return group(tr("Record Setting"),
                 rows({
                     {tr("Windows"), row({comboBoxWindow, space(kSpacing), m_ckbEnable, stretch})},
                     {tr("Time Span:"), row({m_teStart, tr("To"), m_teEnd, stretch})},
                     {hidden(copying)},
                 }),
                 kGroupName);
}
