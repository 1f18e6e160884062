#include "CRecordSettings.h"

#include "CGlobalLogic.h"
#include "CMessageBox.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "UserSettings.h"
#include "Volumes.h"

#include <QTimeEdit>

namespace {

constexpr int kAllWindows = -1;
constexpr int kListedWindows = 25;
constexpr int kDiskColumns = 6;
constexpr int kDefaultPacketMinutes = 30;

QTime timeOfDay(std::int64_t seconds)
{
    return QTime(0, 0).addSecs(static_cast<int>(std::clamp<std::int64_t>(seconds, 0, kLastSecondOfDay)));
}

int secondsOfDay(const QTimeEdit* edit)
{
    return QTime(0, 0).secsTo(edit->time());
}

bool holds(const RecordSettings& settings, const QString& disk)
{
    return std::find(settings.disks.begin(), settings.disks.end(), disk.toStdString()) != settings.disks.end();
}

} // namespace

CRecordSettings::CRecordSettings(QWidget* parent)
    : CDropWidget(parent)
{
    setObjectName("MainWidget_CRecordSettingsWidget");
    setFocusPolicy(Qt::ClickFocus);
    m_ui.setupUi(this);
    readRanges();

    connect(m_ui.comboBoxWindow, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRecordSettings::onCurrentWindow);
    connect(m_ui.m_ckbEveryDay, &QCheckBox::toggled, this, &CRecordSettings::onCheckEveryDay);
    connect(m_ui.m_btnApply, &QToolButton::clicked, this, &CRecordSettings::onApply);
    connect(m_ui.m_btnDefault, &QToolButton::clicked, this, &CRecordSettings::onDefault);
    // Loading an entry sets these too, and forgets it at its end.
    connect(m_ui.m_ckbEnable, &QCheckBox::toggled, this, [this] { m_set.enable = true; });
    for (QTimeEdit* edit : {m_ui.m_teStart, m_ui.m_teEnd})
        connect(edit, &QTimeEdit::timeChanged, this, [this] { m_set.period = true; });
}

void CRecordSettings::readRanges()
{
    const SettingsFile user = CGlobalLogic::Instance()->userSettings();
    QSpinBox* space = m_ui.m_sbLeaveSpace;
    space->setRange(user.value(UserSettings::kMinLeaveSpace), user.value(UserSettings::kMaxLeaveSpace));
    m_ui.labelReseveSpace->setText(QString("%1-%2(MB)").arg(space->minimum()).arg(space->maximum()));

    QSpinBox* length = m_ui.m_sbPackageTime;
    length->setRange(user.value(UserSettings::kMinPackageTime), user.value(UserSettings::kMaxPackageTime));
    m_ui.labelPacketTime->setText(QString("%1-%2(%3)").arg(length->minimum()).arg(length->maximum()).arg(tr("minute")));
}

void CRecordSettings::showEvent(QShowEvent* event)
{
    if (event->spontaneous())
        return;
    updateDiskInfo();
    updateSettings();
    updateWindows();
}

void CRecordSettings::updateDiskInfo()
{
    qDeleteAll(m_disks);
    m_disks.clear();

    const QMap<QString, QString> volumes = Volumes::writable();
    for (auto volume = volumes.begin(); volume != volumes.end(); ++volume) {
        QCheckBox* box = form::checkBox(volume.key(), QString(volume.value()).replace('&', "&&"));
        box->setToolTip(volume.key());
        m_ui.diskGrid->addWidget(box, m_disks.size() / kDiskColumns, m_disks.size() % kDiskColumns);
        box->show();
        m_disks.insert(volume.key(), box);
    }
}

void CRecordSettings::updateSettings()
{
    RecordSettings settings;
    CGlobalLogic::Instance()->getRecordSetting(&settings);
    m_ui.m_sbLeaveSpace->setValue(settings.reserveMB);
    m_ui.m_sbPackageTime->setValue(settings.packetMinutes);
    (settings.overwrite ? m_ui.m_rbRecover : m_ui.m_rbStopRec)->setChecked(true);
    for (auto disk = m_disks.cbegin(); disk != m_disks.cend(); ++disk)
        disk.value()->setChecked(holds(settings, disk.key()));
}

void CRecordSettings::updateWindows()
{
    m_ui.comboBoxWindow->clear();
    m_ui.comboBoxWindow->addItem(tr("All"), kAllWindows);
    for (int window = 0; window < kListedWindows; ++window)
        m_ui.comboBoxWindow->addItem(QString::number(window + 1), window);
}

void CRecordSettings::onCurrentWindow(int index)
{
    if (index < 0)
        return;

    // "All" shows the plan of the first window.
    CronvidUnit plan;
    CGlobalLogic::Instance()->getWindowRecordPlan(std::max(m_ui.comboBoxWindow->itemData(index).toInt(), 0), &plan);
    m_ui.m_ckbEnable->setChecked(plan.enable);
    m_ui.m_teStart->setTime(timeOfDay(plan.startSecond));
    m_ui.m_teEnd->setTime(timeOfDay(plan.endSecond));
    m_ui.m_ckbEveryDay->setChecked(plan.everyDay);
    for (std::size_t day = 0; day < m_ui.weekDays.size(); ++day)
        m_ui.weekDays[day]->setChecked(plan.everyDay || plan.weekDays[day]);
    m_set = {};
}

void CRecordSettings::onCheckEveryDay(bool checked)
{
    m_ui.m_weekFrame->setEnabled(!checked);
    for (QCheckBox* day : m_ui.weekDays)
        day->setChecked(checked || day->isChecked());
}

// Nothing, and a word to the operator, when a chosen disk has no room beyond its reserve, even with all of this
// computer's recordings on it deleted, as recycling may do: a disk in use is held at its reserve.
std::optional<RecordSettings> CRecordSettings::editedSettings()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    RecordSettings settings;
    settings.overwrite = m_ui.m_rbRecover->isChecked();
    settings.reserveMB = m_ui.m_sbLeaveSpace->value();
    settings.packetMinutes = m_ui.m_sbPackageTime->value();
    for (auto disk = m_disks.cbegin(); disk != m_disks.cend(); ++disk) {
        if (!disk.value()->isChecked())
            continue;
        // The recordings are counted only where the free room alone falls short, as that reads the index, and no more
        // of them than would make the room with none free.
        const int neededGiB = settings.reserveMB / 1024 + 1;
        const auto hasRoomWith = [&](qint64 deletable) { return Volumes::roomGiB(disk.key(), deletable) >= neededGiB; };
        if (!hasRoomWith(0) && !hasRoomWith(logic->recordedBytes(disk.key(), qint64{neededGiB} << 30))) {
            FancyMessageBox::showMessage(
                tr("disk %1 was not enough free space, the free space must be more than 5GB").arg(disk.key()));
            return std::nullopt;
        }
        settings.disks.push_back(disk.key().toStdString());
    }
    return settings;
}

// The window keeps what the operator did not set as it holds it now, its day flags included, so that a recording that
// its pane's button started or stopped meanwhile stays so.
int CRecordSettings::storeSetPlan(int window, bool withPeriod)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    CronvidUnit held;
    logic->getWindowRecordPlan(window, &held);
    CronvidUnit plan = held;
    plan.window = window;
    plan.valid = 1;
    if (m_set.enable)
        plan.enable = m_ui.m_ckbEnable->isChecked();
    if (m_set.period && withPeriod) {
        plan.startSecond = secondsOfDay(m_ui.m_teStart);
        plan.endSecond = secondsOfDay(m_ui.m_teEnd);
    }
    if (plan.enable == held.enable && plan.startSecond == held.startSecond && plan.endSecond == held.endSecond)
        return ClientResult::Success;
    return logic->setWindowRecordPlan(plan);
}

// "All" gives a set period to the listed windows, and a set switch to every window of the page.
int CRecordSettings::storeSetPlans()
{
    const int chosen = m_ui.comboBoxWindow->currentData().toInt();
    if (chosen != kAllWindows)
        return storeSetPlan(chosen, true);

    int worst = ClientResult::Success;
    for (int window = 0; window < kWindowsPerPage; ++window)
        worst = std::min(worst, storeSetPlan(window, window < kListedWindows));
    return worst;
}

void CRecordSettings::onApply()
{
    const std::optional<RecordSettings> settings = editedSettings();
    if (!settings)
        return;

    // The disks come first, since a plan may start to record at once.
    int result = CGlobalLogic::Instance()->setRecordSetting(*settings);
    if (result > 0)
        result = storeSetPlans();
    if (result <= 0) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
        return;
    }
    // The windows hold what was set; a later Apply gives them only what is set after it.
    m_set = {};

    if (m_ui.m_teStart->time() < m_ui.m_teEnd->time())
        FancyMessageBox::showMessage(tr("Success!"));
    else
        CMessageBox::warning(
            this, tr("warning"),
            tr("the start time is larger than or equal to the end time,please select the right time!"));
}

void CRecordSettings::onDefault()
{
    if (!CMessageBox::confirm(this, tr("Do you want to delete the record plan?")))
        return;

    CGlobalLogic* logic = CGlobalLogic::Instance();
    CronvidUnit deleted;
    deleted.valid = 0;
    deleted.endSecond = 0;
    int worst = ClientResult::Success;
    for (deleted.window = 0; deleted.window < kWindowsPerPage; ++deleted.window)
        worst = std::min(worst, logic->setWindowRecordPlan(deleted));

    RecordSettings defaults;
    defaults.packetMinutes = kDefaultPacketMinutes;
    defaults.overwrite = true;
    worst = std::min(worst, logic->setRecordSetting(defaults));
    if (worst <= 0)
        FancyMessageBox::showMessage(CGlobalLogic::parseError(worst));

    updateSettings();
    onCurrentWindow(m_ui.comboBoxWindow->currentIndex());
}
