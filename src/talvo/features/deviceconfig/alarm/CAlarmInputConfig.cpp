#include "CAlarmInputConfig.h"

#include "EntryChooser.h"
#include "Form.h"

namespace {

bool hasFlag(ConfigFlag flag)
{
    return (flag & 1) != 0;
}

} // namespace

CAlarmInputConfig::CAlarmInputConfig(QWidget* parent)
    : ConfigPage("CAlarmInputConfig", parent)
    , m_channel(form::comboBox("comboBoxChannel"))
    , m_type(new EntryChooser("comboBoxAlarmType", bindings(), EntryChooser::KeepEdits))
    , m_enable(form::checkBox("checkBoxEnable", tr("Enable")))
    , m_mobileMsg({form::label(tr("MobileMsg"), "labelMobileMsg"), form::switchBox("comboBoxMobileMsg")})
    , m_multiMedia({form::label(tr("MultiMedia"), "labelMultiMedia"), form::switchBox("comboBoxMultiMedia")})
{
    const auto blocks = [this]() -> Blocks& { return this->blocks(); };
    m_type->setEntryArray(blocks);
    const auto linkage = m_type->field(blocks, &AlarmInBlock::linkage);
    m_linkage = new AlarmLinkageRows(
        bindings(), linkage, [this] { return AlarmLinkageRows::offerOf(record(), selection().isCamera()); }, "Second",
        this);
    m_linkage->setPeriodModeless(true);

    QLabel* typeLabel = form::label(tr("AlarmType"), "labelAlarmType");
    QComboBox* sensor = form::comboBox("comboBoxType", {tr("Normal Close"), tr("Normal Open")});
    QLineEdit* interval = alarmForm::intervalEdit();
    QLabel* sensorLabel = form::label(tr("Type"), "labelType");
    QLabel* periodLabel = form::label(tr("Period"), "labelPeriod");
    QLabel* intervalLabel = form::label(tr("Interval"), "label");
    QLabel* seconds = form::label(tr("Seconds"), "label_2");
    QGridLayout* grid = form::grid({
        {form::label(tr("Channel"), "labelChannel"), m_channel},
        {typeLabel, m_type},
        {{}},
        {form::span(m_enable, 2)},
        {sensorLabel, sensor},
        {periodLabel, m_linkage->periodButton()},
        {intervalLabel, form::row({interval, seconds, form::stretch})},
    });
    m_linkage->addRows(grid);
    AlarmLinkageRows::addNotices(grid, "horizontalLayout_3",
                                 {m_linkage->writeLog, m_linkage->showMessage, m_linkage->sendEmail},
                                 "horizontalLayout_4", {m_linkage->buzzer, m_linkage->ftp, m_mobileMsg});
    QHBoxLayout* last = form::row({m_linkage->phoneReport.label, m_linkage->phoneReport.box, form::space(12),
                                   m_multiMedia.label, m_multiMedia.box, form::stretch});
    last->setObjectName("horizontalLayout_5");
    form::addRow(grid, {form::span(last, 3)});
    grid->setVerticalSpacing(15);
    setForm(grid);
    // The device's texts messages are only shown as they came.
    for (QWidget* unused : {static_cast<QWidget*>(m_mobileMsg.label), static_cast<QWidget*>(m_mobileMsg.box),
                            static_cast<QWidget*>(m_multiMedia.label), static_cast<QWidget*>(m_multiMedia.box)})
        unused->hide();

    Widgets followers = m_linkage->widgets();
    followers << sensor << sensorLabel << periodLabel << intervalLabel << seconds;
    bind(m_enable, m_type->field(blocks, &AlarmInBlock::enable)).enables(followers);
    bind(sensor, m_type->field(blocks, &AlarmInBlock::sensorType));
    bind(interval, [linkage] {
        AlarmLinkage* shown = linkage();
        return shown ? &shown->interval : nullptr;
    });
    // A camera's alarm can be switched only while the camera is connected.
    enableWhen({m_enable}, [this] {
        return m_type->entry() == kLocalBlock || (m_type->entry() >= 0 && hasFlag(record().ipcChannelConnected));
    });
    enableWhen({m_type, typeLabel}, [this] { return m_type->entry() >= 0; });

    connect(m_channel, qOverload<int>(&QComboBox::currentIndexChanged), this, &CAlarmInputConfig::onChannelSelected);
    connect(m_type, &EntryChooser::entryShown, this, &CAlarmInputConfig::showUnused);
}

CAlarmInputConfig::Blocks& CAlarmInputConfig::blocks()
{
    static_assert(offsetof(Record, localAlarm) == offsetof(Record, ipcAlarms) + sizeof(Record::ipcAlarms));
    return *reinterpret_cast<Blocks*>(record().ipcAlarms);
}

void CAlarmInputConfig::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && !hasEdits())
        m_input = -1; // the menu was shown in between, and the selection is read again
    ConfigPage::showEvent(event);
}

int CAlarmInputConfig::inputShown() const
{
    return m_input >= 0 ? m_input : std::max(selection().channel, 0);
}

QStringList CAlarmInputConfig::editedEntries() const
{
    return {tr("input %1", "the number of an alarm input").arg(inputShown() + 1)};
}

// The blocks that the answer offers: the local input's, and that of the camera behind the channel.
void CAlarmInputConfig::prepare()
{
    const Record& info = record();
    const int input = inputShown();
    const int camera = input - info.analogChannelCount;
    m_ipcIndex = input >= info.analogChannelCount && camera < kConfigChannels ? camera : -1;

    m_channel->clear();
    for (int number = 0; number < std::max(m_ipcIndex, info.alarmInCount); ++number)
        m_channel->addItem(QString::number(number + 1));
    m_channel->setCurrentIndex(input < m_channel->count() ? input : -1);

    QStringList names;
    QList<int> entries;
    if (info.alarmInCount != 0 && input < info.alarmInCount) {
        names << tr("Local Alarm");
        entries << kLocalBlock;
    }
    if (info.digitalChannelCount != 0 && m_ipcIndex >= 0) {
        names << tr("IPC Alarm");
        entries << m_ipcIndex;
    }
    m_type->setEntries(names, entries);
    m_fetched.clear();
    for (const int entry : entries)
        m_fetched.append(reinterpret_cast<const char*>(&blocks()[entry]), sizeof(AlarmInBlock));
}

void CAlarmInputConfig::fill()
{
    m_type->setVisible(hasFlag(record().supportIPCAlarm));
    findChild<QLabel*>("labelAlarmType")->setVisible(m_type->isVisibleTo(this));
    m_linkage->showOffer();
    showUnused();
}

void CAlarmInputConfig::showUnused()
{
    if (const AlarmLinkage* shown = m_type->field([this]() -> Blocks& { return blocks(); }, &AlarmInBlock::linkage)()) {
        m_mobileMsg.box->setCurrentIndex(shown->mobileMsg & 1);
        m_multiMedia.box->setCurrentIndex(shown->multiMedia & 1);
    }
}

// What a save writes besides the edits goes to each block that was shown or changed.
bool CAlarmInputConfig::store()
{
    if (m_type->entry() < 0)
        return false;
    for (int item = 0; item < m_type->count(); ++item) {
        const int entry = m_type->itemData(item).toInt();
        AlarmInBlock& block = blocks()[entry];
        const QByteArray fetched = m_fetched.mid(item * int(sizeof block), sizeof block);
        if (entry == m_type->entry() || fetched != QByteArray(reinterpret_cast<const char*>(&block), sizeof block))
            AlarmLinkageRows::markSaved(block.linkage);
    }
    return true;
}

// Another input is read into the record, once the operator has said what becomes of the edits of the one shown, and
// the device has stored what was to be saved; until it comes, nothing is saved.
void CAlarmInputConfig::onChannelSelected(int index)
{
    if (isFilling() || index < 0 || index == inputShown() || !link())
        return;
    m_picked = index; // while a save is on its way, a later pick takes the place of an earlier one
    if (!hasEdits()) {
        readInput(index);
        return;
    }
    const int shown = inputShown();
    {
        const QSignalBlocker quiet(m_channel);
        m_channel->setCurrentIndex(shown);
    }
    askToSaveEdits([this, shown, index](bool leave) {
        if (!leave) {
            if (m_picked == index) // the pick that was turned down stands for nothing later
                m_picked = shown;
            return;
        }
        if (inputShown() != shown || !isVisible())
            return;
        if (hasUnsentEdits()) // edited again while the save was on its way: those are asked about first
            onChannelSelected(m_picked);
        else
            readInput(m_picked);
    });
}

void CAlarmInputConfig::readInput(int index)
{
    m_input = index;
    awaitRecord();
    link()->readChannel(index, DCC_ALARM_IN, buffer(), sizeof(Record));
}

CAlarmInputSheet::CAlarmInputSheet(QWidget* parent)
    : ConfigSheet(new CAlarmInputConfig, parent)
{
}

void CAlarmInputSheet::onOk()
{
    currentPage()->apply(CConfigPageBase::Then::Leave);
    emit returnToMainPanel();
}
