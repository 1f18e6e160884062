#include "AlarmLinkageRows.h"

#include "CAlarmPeriod.h"
#include "ConfigPage.h"
#include "Fields.h"
#include "Form.h"

#include <QGridLayout>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kTypeRole = Qt::UserRole;
constexpr int kValueRole = Qt::UserRole + 1;
constexpr int kLastPtzValue = 255;

// Where a member of the linkage lies, null while there is no linkage.
template <class Member>
auto memberOf(const AlarmLinkageRows::Locate& linkage, Member AlarmLinkage::*member)
{
    return [linkage, member]() -> Member* {
        AlarmLinkage* shown = linkage();
        return shown ? &(shown->*member) : nullptr;
    };
}

QCheckBox* enableBox(const QString& name)
{
    QCheckBox* box = form::checkBox(name, AlarmLinkageRows::tr("Enable"));
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

QLineEdit* secondsEdit(const QString& name, int maximum)
{
    QLineEdit* edit = form::numberEdit(name, 0, maximum);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setFixedWidth(64);
    return edit;
}

AlarmLinkageRows::Pair switchPair(const QString& caption, const QString& labelName, const QString& boxName)
{
    return {form::label(caption, labelName), form::switchBox(boxName)};
}

bool anySet(const ConfigFlag (&flags)[kLinkageMaskSize])
{
    return std::any_of(std::begin(flags), std::end(flags), [](ConfigFlag flag) { return flag != 0; });
}

} // namespace

AlarmLinkageRows::AlarmLinkageRows(Bindings& bindings, Locate linkage, std::function<Offer()> offer,
                                   const QString& seconds, QWidget* page)
    : QObject(page)
    , showMessage(switchPair(tr("Show Message"), "labelShowMessage", "comboBoxShowMessage"))
    , sendEmail(switchPair(tr("Send Email"), "labelSendEmail", "comboBoxSendEmail"))
    , writeLog(switchPair(tr("Write Log"), "labelWriteLog", "comboBoxWriteLog"))
    , buzzer(switchPair(tr("Buzzer"), "labelBuzzer", "comboBoxBuzzer"))
    , ftp(switchPair(tr("FTP"), "labelFTP", "comboBoxFTP"))
    , phoneReport(switchPair(tr("Phone Report"), "labelPMS", "comboBoxPhoneReport"))
    , m_linkage(std::move(linkage))
    , m_offer(std::move(offer))
    , m_alarmOut(channelRow(tr("AlarmOut"), "AlarmOut"))
    , m_alarmOutDelayLabel(form::label(tr("Delay"), "labelDelayAlarmOut"))
    , m_alarmOutDelay(secondsEdit("lineEditAlarmOutDelay", 3000))
    , m_alarmOutSeconds(form::label(tr("Seconds"), "label" + seconds + "AlarmOut"))
    , m_record(channelRow(tr("Record"), "Record"))
    , m_recordDelayLabel(form::label(tr("Delay"), "labelDelayRecord"))
    , m_recordDelay(secondsEdit("lineEditRecordDelay", 300))
    , m_recordSeconds(form::label(tr("Seconds"), "label" + seconds + "Record"))
    , m_snapshot(channelRow(tr("Snapshot"), "Snapshot"))
    , m_tour(channelRow(tr("Tour"), "Tour"))
    , m_ptzLabel(form::label(tr("PTZ Activation"), "labelPTZLink"))
    , m_ptzChannel(form::comboBox("comboBoxPTZActivitionChannel"))
    , m_ptzAction(form::comboBox("comboBoxPTZActionOpr", {tr("None"), tr("Preset"), tr("Cruise"), tr("Pattern")}))
    , m_ptzValue(secondsEdit("lineEditPTZActivitionParam", kLastPtzValue))
    , m_period(form::button(tr("Setting")))
    , m_periodDialog(new CAlarmPeriod(page))
{
    const auto channels = [this] { return std::min(m_offer().channels, kLinkageMaskSize); };
    const auto outputs = [this] { return std::min(m_offer().alarmOuts, kLinkageMaskSize); };

    // The output delay is looked at first.
    bindings.bindChannels(m_alarmOut.list, m_alarmOut.enable, memberOf(m_linkage, &AlarmLinkage::alarmOutMask),
                          outputs);
    bindings.bind(m_alarmOutDelay, memberOf(m_linkage, &AlarmLinkage::alarmOutDelay))
        .atLeast(10, tr("The time of alarmout delay must be more than the 10!"))
        .atMost(3000, tr("The time of alarmout delay must be less than the 3000!"));
    bindings.bindChannels(m_record.list, m_record.enable, memberOf(m_linkage, &AlarmLinkage::recordMask), channels);
    bindings.bind(m_recordDelay, memberOf(m_linkage, &AlarmLinkage::recordDelay))
        .atLeast(10, tr("The time of record delay must be more than the 10!"))
        .atMost(300, tr("The time of record delay must be less than the 300!"));
    bindings.bindChannels(m_snapshot.list, m_snapshot.enable, memberOf(m_linkage, &AlarmLinkage::snapshotMask),
                          channels);
    bindings.bindChannels(m_tour.list, m_tour.enable, memberOf(m_linkage, &AlarmLinkage::tourMask), channels);
    bindPtz(bindings);

    const std::pair<QComboBox*, ConfigFlag AlarmLinkage::*> switches[] = {{showMessage.box, &AlarmLinkage::showMessage},
                                                                          {sendEmail.box, &AlarmLinkage::sendEmail},
                                                                          {writeLog.box, &AlarmLinkage::writeLog},
                                                                          {phoneReport.box, &AlarmLinkage::phoneReport},
                                                                          {ftp.box, &AlarmLinkage::ftp},
                                                                          {buzzer.box, &AlarmLinkage::buzzer}};
    for (const auto& [box, field] : switches)
        bindings.bind(box, memberOf(m_linkage, field)).asFlag();

    bindings.add(
        m_period,
        {[this] { return QVariant(QByteArray(reinterpret_cast<const char*>(&m_schedule), sizeof m_schedule)); },
         [this](const QVariant& value) {
             const QByteArray bytes = value.toByteArray();
             if (bytes.size() == sizeof m_schedule)
                 std::memcpy(&m_schedule, bytes.constData(), sizeof m_schedule);
             // An open dialog follows the block shown.
             if (m_periodDialog->isVisible())
                 m_periodDialog->setTimePeriod(&m_schedule, true);
         }},
        editors::bytesField(memberOf(m_linkage, &AlarmLinkage::sheet)));
    m_period->setAccessibleName(tr("Period"));
    connect(m_period, &QToolButton::clicked, this, &AlarmLinkageRows::onBtnPeriodSetting);
    connect(m_periodDialog, &CAlarmPeriod::getAlarmPeriod, this, [this] { m_schedule = m_periodDialog->workSheet(); });
}

void AlarmLinkageRows::onBtnPeriodSetting()
{
    m_periodDialog->setTimePeriod(&m_schedule, true);
    m_periodDialog->setModal(!m_periodModeless);
    m_periodDialog->show();
}

AlarmLinkageRows::ChannelRow AlarmLinkageRows::channelRow(const QString& caption, const QString& name)
{
    QComboBox* list = form::comboBox("comboBox" + name + "Channel"); // as wide as its items, by the binding
    return {form::label(caption, "label" + name), list, enableBox("checkBoxEnable" + name)};
}

void AlarmLinkageRows::bindPtz(Bindings& bindings)
{
    constexpr int kEntry = sizeof(AlarmPtzLink);
    Binding::End control{[this] {
                             QByteArray links(m_ptzChannel->count() * kEntry, '\0');
                             auto* link = reinterpret_cast<AlarmPtzLink*>(links.data());
                             for (int item = 0; item < m_ptzChannel->count(); ++item, ++link)
                                 *link = {m_ptzChannel->itemData(item, kTypeRole).toInt(),
                                          m_ptzChannel->itemData(item, kValueRole).toInt()};
                             return QVariant(links);
                         },
                         [this](const QVariant& value) {
                             const QByteArray links = value.toByteArray();
                             const auto* link = reinterpret_cast<const AlarmPtzLink*>(links.constData());
                             m_ptzChannel->clear();
                             for (int item = 0; item < links.size() / kEntry; ++item, ++link) {
                                 m_ptzChannel->addItem({});
                                 setPtzItem(item, link->type, link->value);
                             }
                             m_ptzChannel->setCurrentIndex(m_ptzChannel->count() > 0 ? 0 : -1);
                             showPtzChosen();
                         }};
    Binding::End field{[this] {
                           AlarmLinkage* linkage = m_linkage();
                           if (!linkage)
                               return QVariant();
                           const int entries = std::clamp(m_offer().channels, 0, kConfigChannels);
                           return QVariant(
                               QByteArray(reinterpret_cast<const char*>(linkage->ptzLink), entries * kEntry));
                       },
                       [this](const QVariant& value) {
                           const QByteArray links = value.toByteArray();
                           if (AlarmLinkage* linkage = m_linkage())
                               std::memcpy(linkage->ptzLink, links.constData(),
                                           std::min<std::size_t>(links.size(), sizeof linkage->ptzLink));
                       }};
    bindings.add(m_ptzChannel, std::move(control), std::move(field));

    connect(m_ptzChannel, qOverload<int>(&QComboBox::currentIndexChanged), this, &AlarmLinkageRows::showPtzChosen);
    connect(m_ptzAction, qOverload<int>(&QComboBox::activated), this, [this](int type) {
        const int item = m_ptzChannel->currentIndex();
        if (item < 0 || type < 0)
            return;
        setPtzItem(item, type, m_ptzChannel->itemData(item, kValueRole).toInt());
        m_ptzValue->setVisible(m_offer().ptz && type != 0);
    });
    connect(m_ptzValue, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int item = m_ptzChannel->currentIndex();
        if (item >= 0)
            setPtzItem(item, m_ptzChannel->itemData(item, kTypeRole).toInt(), text.toInt());
    });
}

// "Channel2-Preset-5", or "Channel1-None" for no action; a kind that the list does not know shows as none.
void AlarmLinkageRows::setPtzItem(int item, int type, int value)
{
    const bool known = type >= 0 && type < m_ptzAction->count();
    QString text = tr("Channel") + QString::number(item + 1) + '-' + m_ptzAction->itemText(known ? type : 0);
    if (type != 0)
        text += '-' + QString::number(value);
    m_ptzChannel->setItemText(item, text);
    m_ptzChannel->setItemData(item, type, kTypeRole);
    m_ptzChannel->setItemData(item, value, kValueRole);
}

void AlarmLinkageRows::showPtzChosen()
{
    const int item = m_ptzChannel->currentIndex();
    const int type = item < 0 ? 0 : m_ptzChannel->itemData(item, kTypeRole).toInt();
    const bool known = type >= 0 && type < m_ptzAction->count();
    m_ptzAction->setCurrentIndex(known ? type : 0);
    m_ptzValue->setText(item < 0 ? QString() : m_ptzChannel->itemData(item, kValueRole).toString());
    m_ptzValue->setVisible(m_offer && m_offer().ptz && type != 0);
}

void AlarmLinkageRows::addRows(QGridLayout* grid) const
{
    form::addRow(grid, {m_alarmOut.label, m_alarmOut.list,
                        form::row({m_alarmOut.enable, form::space(8), m_alarmOutDelayLabel, m_alarmOutDelay,
                                   m_alarmOutSeconds, form::stretch})});
    form::addRow(grid, {m_record.label, m_record.list,
                        form::row({m_record.enable, form::space(8), m_recordDelayLabel, m_recordDelay, m_recordSeconds,
                                   form::stretch})});
    form::addRow(grid, {m_snapshot.label, m_snapshot.list, form::row({m_snapshot.enable, form::stretch})});
    form::addRow(grid, {m_tour.label, m_tour.list, form::row({m_tour.enable, form::stretch})});
    form::addRow(grid, {m_ptzLabel, m_ptzChannel, form::row({m_ptzAction, m_ptzValue, form::stretch})});
}

Widgets AlarmLinkageRows::widgets() const
{
    Widgets all{m_alarmOut.label,  m_alarmOut.list, m_alarmOut.enable, m_alarmOutDelayLabel, m_alarmOutDelay,
                m_alarmOutSeconds, m_record.label,  m_record.list,     m_record.enable,      m_recordDelayLabel,
                m_recordDelay,     m_recordSeconds, m_snapshot.label,  m_snapshot.list,      m_snapshot.enable,
                m_tour.label,      m_tour.list,     m_tour.enable,     m_ptzLabel,           m_ptzChannel,
                m_ptzAction,       m_ptzValue,      m_period};
    for (const Pair& pair : {showMessage, sendEmail, writeLog, buzzer, ftp, phoneReport})
        all << pair.label << pair.box;
    return all;
}

void AlarmLinkageRows::addNotices(QGridLayout* grid, const QString& firstName, std::initializer_list<Pair> first,
                                  const QString& secondName, std::initializer_list<Pair> second)
{
    const auto line = [](const QString& name, std::initializer_list<Pair> pairs) {
        auto* line = new QHBoxLayout;
        line->setObjectName(name);
        line->setSpacing(form::kSpacing);
        for (const Pair& pair : pairs) {
            line->addWidget(pair.label);
            line->addWidget(pair.box);
            line->addSpacing(12);
        }
        line->addStretch();
        return line;
    };
    form::addRow(grid, {form::span(line(firstName, first), 3)});
    form::addRow(grid, {form::span(line(secondName, second), 3)});
}

void AlarmLinkageRows::showOffer()
{
    const Offer offer = m_offer();
    const auto showAll = [](const Widgets& widgets, bool visible) {
        for (QWidget* widget : widgets)
            widget->setVisible(visible);
    };
    showAll({m_alarmOut.label, m_alarmOut.list, m_alarmOut.enable, m_alarmOutDelayLabel, m_alarmOutDelay,
             m_alarmOutSeconds},
            offer.alarmOuts > 0);
    showAll({m_record.label, m_record.list, m_record.enable, m_recordDelayLabel, m_recordDelay, m_recordSeconds},
            offer.record);
    showAll({m_snapshot.label, m_snapshot.list, m_snapshot.enable}, offer.snapshot);
    showAll({m_tour.label, m_tour.list, m_tour.enable}, offer.channels > 1);
    showAll({m_ptzLabel, m_ptzChannel, m_ptzAction}, offer.ptz);
    showPtzChosen();
    showAll({writeLog.label, writeLog.box}, offer.writeLog);
    showAll({phoneReport.label, phoneReport.box}, offer.phoneReport);
    showAll({ftp.label, ftp.box}, offer.ftp);
    showAll({showMessage.label, showMessage.box}, offer.showMessage);
}

void AlarmLinkageRows::markSaved()
{
    if (AlarmLinkage* linkage = m_linkage())
        markSaved(*linkage);
}

void AlarmLinkageRows::markSaved(AlarmLinkage& linkage)
{
    linkage.recordAny = anySet(linkage.recordMask);
    linkage.tourAny = anySet(linkage.tourMask);
    linkage.snapshotAny = anySet(linkage.snapshotMask);
    linkage.alarmOutAny = anySet(linkage.alarmOutMask);
    linkage.saveMark = 1;
}

namespace alarmForm {

QComboBox* sensitivityBox()
{
    return form::comboBox("comboBoxSensitivity", {AlarmLinkageRows::tr("Lowest"), AlarmLinkageRows::tr("Lower"),
                                                  AlarmLinkageRows::tr("Middle"), AlarmLinkageRows::tr("Higher"),
                                                  AlarmLinkageRows::tr("Very High"), AlarmLinkageRows::tr("Highest")});
}

QLineEdit* intervalEdit()
{
    QLineEdit* edit = secondsEdit("lineEditInterval", 600);
    return edit;
}

} // namespace alarmForm
