/*
 * Shows the week schedule of one planned channel at a time and stores it for that channel and for
 * others ticked as copy targets. m_saved is the schedule as last loaded or stored, m_edited the
 * one being worked on, and their difference decides whether a switch of channel asks to save.
 * Choosing a channel runs onRecordChannelChanged, which loads m_saved, copies it to m_edited,
 * redraws the day lines and rebuilds the copy list. CCronvidPeriodWidget returns its edits into
 * m_edited, and Save and Default write that through CGlobalLogic. Filling the channel list fires
 * the same signal, so m_loaded holds the handler back meanwhile.
 */
#include "CCronvidTimeSetWidget.h"

#include "CCheckCombox.h"
#include "CCronvidPeriodWidget.h"
#include "CGlobalLogic.h"
#include "CMessageBox.h"
#include "CStyleManager.h"
#include "CronvidTimeLines.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"

#include <QApplication>
#include <QShowEvent>

namespace {

// The same bit as kNormal in CCronvidPeriodWidget.cpp; they must agree for the default plan to
// appear there as Normal.
constexpr int kNormalType = 4;
constexpr int kDayLineHeight = 42;

QString channelText(const tagHalden_CronvidDevice& channel)
{
    // Both names go in through one arg() call, so a device name that itself contains "%2" is not
    // expanded again.
    return QString("%1:%2").arg(FixedText::read(channel.deviceName), FixedText::read(channel.channelName));
}

// Stops at the first difference. The times count even where the type is 0, so moving the bounds of
// a period without a type is a change too.
bool samePeriods(const tagHalden_CronvidTime& one, const tagHalden_CronvidTime& other)
{
    for (std::size_t day = 0; day < std::size(one.days); ++day) {
        for (std::size_t period = 0; period < std::size(one.days[day].periods); ++period) {
            const auto& a = one.days[day].periods[period];
            const auto& b = other.days[day].periods[period];
            if (a.typeMask != b.typeMask || a.startSecond != b.startSecond || a.endSecond != b.endSecond)
                return false;
        }
    }
    return true;
}

// The legend of the day lines' colours; ticking it changes nothing.
QString legendSheet(const QString& picture)
{
    return QString("QCheckBox{spacing: 5px;}QCheckBox::indicator{width: 15px; height: 15px;}"
                   "QCheckBox::indicator:unchecked{image:url(%1/icons/%2);}"
                   "QCheckBox::indicator:checked{image:url(%1/icons/%2);}"
                   "QCheckBox::indicator:checked:disabled{image:url(%1/icons/%2);}")
        .arg(CStyleManager::styleDir(), picture);
}

} // namespace

CCronvidTimeSetWidget::CCronvidTimeSetWidget(QWidget* parent)
    : QWidget(parent)
    , m_channelList(form::comboBox("comboBoxRecordChannel"))
    , m_copy(new CCheckCombox)
    , m_default(form::button(tr("Default"), "CommonToolButton"))
    , m_save(form::button(tr("Save"), "CommonToolButton"))
{
    setObjectName("CCronvidTimeSetWidget");
    resize(928, 544);

    m_channelList->setMinimumSize(150, 25);
    QCheckBox* normal = form::checkBox("checkBoxNormal", tr("Normal"));
    QCheckBox* motion = form::checkBox("checkBoxMotion", tr("Motion"));
    QCheckBox* alarm = form::checkBox("checkBoxAlarm", tr("Alarm"));
    normal->setStyleSheet(legendSheet("normal.png"));
    motion->setStyleSheet(legendSheet("motion.png"));
    alarm->setStyleSheet(legendSheet("alarm.png"));
    auto* head = new QGridLayout;
    head->setSpacing(6);
    head->addWidget(form::label(tr("Record Channel"), "labelRecordChannel"), 0, 0);
    head->addWidget(m_channelList, 0, 1);
    head->setColumnStretch(2, 1);
    head->addWidget(normal, 0, 3);
    head->addWidget(motion, 0, 4);
    head->addWidget(alarm, 0, 5);

    auto* periods = form::make<QWidget>("widgetPeriod");
    periods->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* week = new QGridLayout(periods);
    auto* ruler = new QGridLayout;
    ruler->setVerticalSpacing(0);
    QLabel* plan = form::label(tr("Week Plan"));
    plan->setFixedSize(80, 20);
    auto* hours = new CCronvidPeriodTextWidget(this);
    hours->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    hours->setFixedHeight(20);
    ruler->addWidget(plan, 0, 0);
    ruler->addWidget(hours, 0, 1);

    const char* const dayNames[] = {QT_TR_NOOP("Sunday"),    QT_TR_NOOP("Monday"),   QT_TR_NOOP("Tuesday"),
                                    QT_TR_NOOP("Wednesday"), QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"),
                                    QT_TR_NOOP("Saturday")};
    const QString editSheet = QString("QToolButton{border:0px;border-image:url(%1/icons/periodset_normal.png)}"
                                      "QToolButton:hover{border:0px;border-image:url(%1/icons/periodset_over.png)}"
                                      "QToolButton:checked{border:0px;border-image:url(%1/icons/periodset_over.png);"
                                      "color:rgb(250,250,250)}")
                                  .arg(CStyleManager::styleDir());
    for (int day = 0; day < int(std::size(dayNames)); ++day) {
        QLabel* name = form::label(tr(dayNames[day]));
        name->setFixedSize(80, 25);
        auto* line = new CCronvidTimWeekDayWidget(day, this);
        line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        line->setFixedHeight(kDayLineHeight);
        line->iniDlg(&m_saved);
        m_days.append(line);
        auto* edit = form::make<QToolButton>(QString("toolButtonPeriod_%1").arg(day));
        edit->setFixedSize(20, 20);
        edit->setStyleSheet(editSheet);
        edit->setToolTip(tr("Edit the periods of %1").arg(tr(dayNames[day])));
        // The day is captured by value, since the loop variable is gone by the time the button is
        // clicked.
        connect(edit, &QToolButton::clicked, this, [this, day] { onPeriodSetSignalMapper(day); });
        // Sunday shares the ruler's grid, so that the ruler stands right on top of its line.
        QGridLayout* grid = day == 0 ? ruler : week;
        // Sunday takes row 1 of the ruler's grid, below the hour texts. In the week grid row 0 is
        // kept for that whole block, so Monday (1) lands in row 1 and Saturday (6) in row 6.
        grid->addWidget(name, 1 + (day == 0 ? 0 : day - 1), 0);
        grid->addWidget(line, 1 + (day == 0 ? 0 : day - 1), 1);
        grid->addWidget(edit, 1 + (day == 0 ? 0 : day - 1), 2);
    }
    week->addLayout(ruler, 0, 0, 1, 3);
    // rowCount() is 7 at this point, so the stretch goes to the empty row 7, which takes the spare
    // height and keeps the lines together at the top.
    week->setRowStretch(week->rowCount(), 1);

    m_copy->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_copy->setFixedSize(200, 30);
    m_copy->setObjectName("checkComboCopyChannel");
    for (QToolButton* button : {m_default, m_save})
        button->setMinimumSize(80, 25);
    auto* bottom = new QGridLayout;
    bottom->setSpacing(6);
    bottom->addWidget(form::label(tr("Copy"), "labelCopyChannel"), 0, 0);
    bottom->addWidget(m_copy, 0, 1);
    bottom->setColumnStretch(2, 1);
    bottom->addWidget(m_default, 0, 3);
    bottom->addWidget(m_save, 0, 4);

    auto* outer = new QGridLayout;
    outer->setSpacing(10);
    outer->addLayout(head, 0, 0);
    QFrame* line = form::separator();
    line->setObjectName("line");
    outer->addWidget(line, 1, 0);
    outer->addWidget(periods, 2, 0);
    outer->addLayout(bottom, 3, 0);
    form::fill(this, outer, 20);

    // No channel is loaded yet; showDevicesList enables both buttons once there is one to write
    // to.
    m_default->setEnabled(false);
    m_save->setEnabled(false);
    connect(m_channelList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CCronvidTimeSetWidget::onRecordChannelChanged);
    connect(m_default, &QToolButton::clicked, this, &CCronvidTimeSetWidget::onBtnDefault);
    connect(m_save, &QToolButton::clicked, this, &CCronvidTimeSetWidget::onBtnSave);
}

// Every showing reads the planned channels afresh and shows the first; what was not saved is dropped.
void CCronvidTimeSetWidget::showEvent(QShowEvent* event)
{
    // A restored window also gets a show event, a spontaneous one; reading afresh then would drop
    // edits in progress.
    if (event->spontaneous())
        return;
    std::array<tagHalden_CronvidDevice, kCronvidSlots> channels{};
    const int count = CGlobalLogic::Instance()->getAllCronvidDevices(channels.data(), 0);
    // The count is also used to copy out of this array, so it is held to the array's size; a
    // negative result counts as no channels.
    showDevicesList(channels.data(), std::clamp(count, 0, kCronvidSlots));
}

int CCronvidTimeSetWidget::showDevicesList(const tagHalden_CronvidDevice* devices, int count)
{
    // The first addItem on an empty combo box selects that item and fires currentIndexChanged.
    // With m_loaded false the handler merely resets, so nothing is loaded from a half-filled list
    // and no save question comes up for the old edits.
    m_loaded = false;
    m_count = std::clamp(count, 0, kCronvidSlots);
    std::copy(devices, devices + m_count, m_channels.begin());
    m_channelList->clear();
    m_channelList->setCurrentIndex(-1);
    for (int index = 0; index < m_count; ++index) {
        const tagHalden_CronvidDevice& channel = m_channels[index];
        // The ids travel as text, "12:3" for channel 3 of device 12, which onRecordChannelChanged
        // splits at the colon.
        m_channelList->addItem(channelText(channel), QString("%1:%2").arg(channel.deviceId).arg(channel.channel));
    }
    m_loaded = true;
    m_currentIndex = -1;
    // Index 0 is already current after the first addItem, and setting it again would fire nothing.
    // The step to -1 makes the next call a real change, which loads the first channel. With an
    // empty list the index stays at -1.
    m_channelList->setCurrentIndex(-1);
    m_channelList->setCurrentIndex(0);
    m_default->setEnabled(m_count > 0);
    m_save->setEnabled(m_count > 0);
    return 1;
}

void CCronvidTimeSetWidget::showEdited()
{
    for (CCronvidTimWeekDayWidget* day : qAsConst(m_days))
        day->iniDlg(&m_edited);
}

void CCronvidTimeSetWidget::onRecordChannelChanged(int index)
{
    if (index < 0 || !m_loaded) {
        // -1 means that no channel is on screen, so the next choice loads without asking about
        // changes.
        m_currentIndex = -1;
        m_copy->clear();
        m_edited = {};
        showEdited();
        return;
    }
    if (index == m_currentIndex)
        return;

    // Must come before m_saved, m_edited and the copy list are replaced below: onBtnSave writes
    // the schedule of the channel being left, under the ids it carries, and to the channels ticked
    // for it. An answer of 0 is the first button, "Yes".
    if (m_currentIndex != -1 && isHasChanged()
        && CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                 tr("Time config has changed!") + tr("Whether to save?"), tr("Yes"), tr("No"), {}, 0,
                                 -1, false)
               == 0)
        onBtnSave();

    const QStringList ids = m_channelList->itemData(index).toString().split(':');
    const long deviceId = ids.value(0).toLong();
    const int channel = ids.value(1).toInt();
    if (CGlobalLogic::Instance()->getCronvidTimeByIDandChannel(&m_saved, deviceId, channel) == 0)
        m_saved = {};
    // Set after either outcome, because an emptied record carries no ids. addCronvidTime gets them
    // with the record, and fillCopyList uses them to leave out the shown channel, so it has to run
    // after m_edited is assigned.
    m_saved.deviceId = deviceId;
    m_saved.channel = channel;
    m_edited = m_saved;
    m_currentIndex = index;
    showEdited();
    fillCopyList();
}

// Every other planned channel, unticked. The shown one is left out by its ids, since two channels may read alike.
void CCronvidTimeSetWidget::fillCopyList()
{
    m_copy->clear();
    if (m_count > 0)
        m_copy->appendItem(tr("All"), false, CCheckCombox::kAllId, CCheckCombox::kAllId);
    for (int index = 0; index < m_count; ++index) {
        const tagHalden_CronvidDevice& channel = m_channels[index];
        if (channel.deviceId == m_edited.deviceId && channel.channel == m_edited.channel)
            continue;
        m_copy->appendItem(channelText(channel), false, channel.deviceId, channel.channel);
    }
}

bool CCronvidTimeSetWidget::isHasChanged() const
{
    // Worked out from the two records on each call, so there is no flag to keep up to date, and an
    // edit put back to its old values counts as no change.
    return m_saved.deviceId != m_edited.deviceId || m_saved.channel != m_edited.channel
           || !samePeriods(m_saved, m_edited);
}

// The change stays in the edited schedule until it is saved.
void CCronvidTimeSetWidget::onPeriodSetSignalMapper(int day)
{
    // The dialog copies m_edited, so Cancel leaves it untouched. After OK the whole week is taken
    // back, since the edited day may have been copied onto others.
    CCronvidPeriodWidget dialog(&m_edited, day);
    if (dialog.exec() == QDialog::Accepted) {
        dialog.getInfo(&m_edited);
        showEdited();
    }
}

// Writes m_edited for the shown channel if asked, then for each ticked one. The first result of 0
// or below is kept while the loop goes on: results of 1, 0 and 1 give 0, yet the third channel is
// still written. With nothing to write the result is 1.
int CCronvidTimeSetWidget::storeForTicked(bool withShown)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    int result = 1;
    if (withShown)
        result = logic->addCronvidTime(&m_edited);
    for (int index = 0; index < m_copy->count(); ++index) {
        const QString data = m_copy->itemData(index).toString();
        // The "All" entry holds kAllId in place of a channel's ids, so it must not be written as a
        // target.
        if (CCheckCombox::isAllItem(data) || !CCheckCombox::isTicked(data))
            continue;
        // The ids are changed on a copy, so m_edited stays bound to the shown channel.
        tagHalden_CronvidTime copy = m_edited;
        copy.deviceId = data.section(':', 0, 0).toLong();
        copy.channel = data.section(':', 1, 1).toInt();
        const int stored = logic->addCronvidTime(&copy);
        if (result > 0)
            result = stored;
    }
    return result;
}

void CCronvidTimeSetWidget::onBtnSave()
{
    if (storeForTicked(true) <= 0) {
        FancyMessageBox::showMessage(tr("Save Failed"));
        return;
    }
    // From here on isHasChanged() is false and leaving the channel asks nothing. The failure path
    // above skips this, so unsaved edits still count as changes.
    m_saved = m_edited;
    FancyMessageBox::showMessage(tr("Save Success"));
}

// Normal recording all day, every day, stored at once.
void CCronvidTimeSetWidget::onBtnDefault()
{
    // The first period of each day gets type 4 from 0 to 86399, that is 00:00:00 to 23:59:59. The
    // others get the same bounds with type 0, so they carry no type.
    for (tagHalden_CronvidTime::Day& day : m_edited.days) {
        for (std::size_t period = 0; period < std::size(day.periods); ++period)
            day.periods[period] = {period == 0 ? kNormalType : 0, 0, 86399};
    }
    if (CGlobalLogic::Instance()->addCronvidTime(&m_edited) <= 0) {
        FancyMessageBox::showMessage(tr("Save Failed"));
        return;
    }
    // The shown channel is stored by now, so it counts as saved before the copies are written. A
    // copy that fails changes the message below but not m_saved.
    m_saved = m_edited;
    showEdited();
    FancyMessageBox::showMessage(storeForTicked(false) > 0 ? tr("Default Success") : tr("Save Failed"));
}
