#include "CExceptionHandling.h"

#include "Form.h"

CExceptionHandling::CExceptionHandling(QWidget* parent)
    : ConfigPage("CExceptionHandling", parent)
    , m_events(new EntryChooser("comboBoxExceptionHandlingEvent", bindings(), EntryChooser::AskAboutEdits))
{
    m_events->setEntryBytes([this](int event) {
        return withBlock(static_cast<Event>(event),
                         [](auto& block) { return std::pair(reinterpret_cast<char*>(&block), sizeof block); });
    });
    Record& info = record();
    const auto isAboutStorage = [this] { return chosenEvent() != IPConflict && chosenEvent() != NetAbort; };
    auto& form = fields();
    auto& enable = form.check(
        tr("Enable"), [this] { return withBlock(chosenEvent(), [](auto& block) { return &block.enable; }); },
        "checkBoxEnable");
    auto& lowerLimit = form.number(tr("Lower Limit"), info.storageLowSpace.lowerLimit, "lineEditLowerLimit")
                           .labelNamed("labelLowerLimit")
                           .range(0, 99)
                           .offeredIf([this] { return chosenEvent() == StorageLowSpace; });
    auto& screenTip = action(tr("Screen Tip"), &AlarmLinkage::showMessage, "checkBoxScreenTip").offeredIf([&info] {
        return !info.isIPC;
    });
    auto& buzzer = action(tr("Buzzer"), &AlarmLinkage::buzzer, "checkBoxBusser").offeredIf(isSet(info.supportBeep));
    auto& writeLog =
        action(tr("WriteLog"), &AlarmLinkage::writeLog, "checkBoxWriteLog").offeredIf([] { return false; });
    auto& email =
        action(tr("Send Email"), &AlarmLinkage::sendEmail, "checkBoxSendEmail").offeredIf([&info, isAboutStorage] {
            return info.supportAbnormalEmail && isAboutStorage();
        });
    auto& phone =
        action(tr("Phone Report"), &AlarmLinkage::phoneReport, "checkBoxPMS").offeredIf([&info, isAboutStorage] {
            return info.supportPhoneAlarm && isAboutStorage();
        });
    QLabel* percent = form::label("%", "labelPercent");
    QLabel* recordLabel = form::label(tr("Record"), "labelRecord");
    QComboBox* recordChannels = form::comboBox("comboBoxRecordChannel");
    QCheckBox* recordEnabled = form::checkBox("checkBoxEnableRecord", tr("Enable"));
    bindings()
        .bindChannels(recordChannels, recordEnabled, info.netAbort.linkage.recordMask,
                      [this] { return selection().analogChannels; })
        .offeredIf([this, &info] { return chosenEvent() == NetAbort && info.abnormalExtra && info.isIPC; });
    enable.enables({lowerLimit.label(), lowerLimit, percent, screenTip, buzzer, email, phone, recordLabel,
                    recordChannels, recordEnabled});

    m_events->setMinimumWidth(240);
    lowerLimit.control()->setFixedWidth(100);
    lowerLimit.control()->setContextMenuPolicy(Qt::NoContextMenu);
    QGridLayout* grid = form::grid({
        {form::label(tr("Event"), "labelEventTag"), m_events, form::grow(enable)},
        {lowerLimit.label(), form::row({lowerLimit, percent, form::stretch})},
        {{}, screenTip},
        {{}, buzzer},
        {{}, writeLog},
        {{}, email},
        {{}, phone},
        {recordLabel, recordChannels, recordEnabled},
    });
    grid->setColumnMinimumWidth(0, lowerLimit.label()->sizeHint().width());
    grid->setVerticalSpacing(15);
    setForm(grid);
}

Field<QCheckBox>& CExceptionHandling::action(const QString& text, ConfigFlag AlarmLinkage::*action, const QString& name)
{
    return fields().check(
        text,
        [this, action] {
            AlarmLinkage* linkage = withBlock(chosenEvent(), [](auto& block) { return &block.linkage; });
            return linkage ? &(linkage->*action) : nullptr;
        },
        name);
}

void CExceptionHandling::fill()
{
    QStringList names;
    QList<int> events;
    const auto offer = [&](ConfigFlag present, Event event, const QString& text) {
        if (present) {
            names << text;
            events << event;
        }
    };
    offer(record().hasStorageNotExist, StorageNotExist, tr("Storage Device Not Exist"));
    offer(record().hasStorageLowSpace, StorageLowSpace, tr("Storage Space Lack Alarm"));
    offer(record().hasStorageFailure, StorageFailure, tr("Storage Failure"));
    offer(record().hasIPConflict, IPConflict, tr("IP Conflict"));
    offer(record().hasNetAbort, NetAbort, tr("Network Abort"));
    m_events->setEntries(names, events);
}

CExceptionHandling::Event CExceptionHandling::chosenEvent() const
{
    return m_events->entry() < 0 ? NoEvent : static_cast<Event>(m_events->entry());
}

template <class Visit>
auto CExceptionHandling::withBlock(Event event, Visit visit) -> decltype(visit(record().netAbort))
{
    switch (event) {
    case StorageNotExist:
        return visit(record().storageNotExist);
    case StorageLowSpace:
        return visit(record().storageLowSpace);
    case StorageFailure:
        return visit(record().storageFailure);
    case IPConflict:
        return visit(record().ipConflict);
    case NetAbort:
        return visit(record().netAbort);
    case NoEvent:
        break;
    }
    return {};
}
