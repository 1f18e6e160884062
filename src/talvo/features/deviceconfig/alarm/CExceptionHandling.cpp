#include "CExceptionHandling.h"

#include "Form.h"

CExceptionHandling::CExceptionHandling(QWidget* parent)
    : ConfigPage("CExceptionHandling", parent)
    , m_events(form::comboBox("comboBoxExceptionHandlingEvent"))
{
    Record& info = record();
    const auto isAboutStorage = [this] { return chosenEvent() != IPConflict && chosenEvent() != NetAbort; };
    auto& form = fields();
    auto& enable = form.check(
        tr("Enable"), [this] { return chosenBlock().enable; }, "checkBoxEnable");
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
    connect(m_events, qOverload<int>(&QComboBox::currentIndexChanged), &bindings(), &Bindings::show);
}

Field<QCheckBox>& CExceptionHandling::action(const QString& text, ConfigFlag AlarmLinkage::*action, const QString& name)
{
    return fields().check(
        text,
        [this, action] {
            AlarmLinkage* linkage = chosenBlock().linkage;
            return linkage ? &(linkage->*action) : nullptr;
        },
        name);
}

void CExceptionHandling::prepare()
{
    QComboBox* events = m_events;
    const auto offer = [events](ConfigFlag present, Event event, const QString& text) {
        if (present)
            events->addItem(text, event);
    };
    events->clear();
    offer(record().hasStorageNotExist, StorageNotExist, tr("Storage Device Not Exist"));
    offer(record().hasStorageLowSpace, StorageLowSpace, tr("Storage Space Lack Alarm"));
    offer(record().hasStorageFailure, StorageFailure, tr("Storage Failure"));
    offer(record().hasIPConflict, IPConflict, tr("IP Conflict"));
    offer(record().hasNetAbort, NetAbort, tr("Network Abort"));
}

CExceptionHandling::Event CExceptionHandling::chosenEvent() const
{
    return static_cast<Event>(m_events->currentData().toInt());
}

CExceptionHandling::Block CExceptionHandling::chosenBlock()
{
    const auto partsOf = [](auto& block) { return Block{&block.enable, &block.linkage}; };
    switch (chosenEvent()) {
    case StorageNotExist:
        return partsOf(record().storageNotExist);
    case StorageLowSpace:
        return partsOf(record().storageLowSpace);
    case StorageFailure:
        return partsOf(record().storageFailure);
    case IPConflict:
        return partsOf(record().ipConflict);
    case NetAbort:
        return partsOf(record().netAbort);
    case NoEvent:
        break;
    }
    return {};
}
