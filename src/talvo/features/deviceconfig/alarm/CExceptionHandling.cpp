#include "CExceptionHandling.h"

#include "Form.h"

struct Ui_CExceptionHandling {
    Q_DECLARE_TR_FUNCTIONS(CExceptionHandling)

public:
    QComboBox* comboBoxEvent = form::comboBox("comboBoxExceptionHandlingEvent");
    QCheckBox* checkBoxEnable = form::checkBox("checkBoxEnable", tr("Enable"));
    QLabel* labelLowerLimit = form::label(tr("Lower Limit"), "labelLowerLimit");
    QLineEdit* lineEditLowerLimit = form::lineEdit("lineEditLowerLimit");
    QLabel* labelPercent = form::label("%", "labelPercent");
    QCheckBox* checkBoxScreenTip = form::checkBox("checkBoxScreenTip", tr("Screen Tip"));
    QCheckBox* checkBoxBusser = form::checkBox("checkBoxBusser", tr("Buzzer"));
    QCheckBox* checkBoxWriteLog = form::checkBox("checkBoxWriteLog", tr("WriteLog"));
    QCheckBox* checkBoxSendEmail = form::checkBox("checkBoxSendEmail", tr("Send Email"));
    QCheckBox* checkBoxPMS = form::checkBox("checkBoxPMS", tr("Phone Report"));
    QLabel* labelRecord = form::label(tr("Record"), "labelRecord");
    QComboBox* comboBoxRecordChannel = form::comboBox("comboBoxRecordChannel");
    QCheckBox* checkBoxEnableRecord = form::checkBox("checkBoxEnableRecord", tr("Enable"));

    QLayout* layout() const
    {
        comboBoxEvent->setMinimumWidth(240);
        lineEditLowerLimit->setFixedWidth(100);
        lineEditLowerLimit->setContextMenuPolicy(Qt::NoContextMenu);
        QGridLayout* grid = form::grid({
            {form::label(tr("Event"), "labelEventTag"), comboBoxEvent, form::grow(checkBoxEnable)},
            {labelLowerLimit, form::row({lineEditLowerLimit, labelPercent, form::stretch})},
            {{}, checkBoxScreenTip},
            {{}, checkBoxBusser},
            {{}, checkBoxWriteLog},
            {{}, checkBoxSendEmail},
            {{}, checkBoxPMS},
            {labelRecord, comboBoxRecordChannel, checkBoxEnableRecord},
        });
        grid->setColumnMinimumWidth(0, labelLowerLimit->sizeHint().width());
        grid->setVerticalSpacing(15);
        return grid;
    }
};

CExceptionHandling::CExceptionHandling(QWidget* parent)
    : ConfigPage("CExceptionHandling", parent)
    , m_ui(std::make_unique<Ui_CExceptionHandling>())
{
    setForm(m_ui->layout());

    Record& info = record();
    const auto isAboutStorage = [this] { return chosenEvent() != IPConflict && chosenEvent() != NetAbort; };
    bind(m_ui->checkBoxEnable, [this] { return chosenBlock().enable; })
        .enables({m_ui->labelLowerLimit, m_ui->lineEditLowerLimit, m_ui->labelPercent, m_ui->checkBoxScreenTip,
                  m_ui->checkBoxBusser, m_ui->checkBoxSendEmail, m_ui->checkBoxPMS, m_ui->labelRecord,
                  m_ui->comboBoxRecordChannel, m_ui->checkBoxEnableRecord});
    bind(m_ui->lineEditLowerLimit, info.storageLowSpace.lowerLimit).range(0, 99).offeredIf([this] {
        return chosenEvent() == StorageLowSpace;
    });
    bindAction(m_ui->checkBoxScreenTip, &AlarmLinkage::showMessage).offeredIf([&info] { return !info.isIPC; });
    bindAction(m_ui->checkBoxBusser, &AlarmLinkage::buzzer).offeredIf(isSet(info.supportBeep));
    bindAction(m_ui->checkBoxWriteLog, &AlarmLinkage::writeLog).offeredIf([] { return false; });
    bindAction(m_ui->checkBoxSendEmail, &AlarmLinkage::sendEmail).offeredIf([&info, isAboutStorage] {
        return info.supportAbnormalEmail && isAboutStorage();
    });
    bindAction(m_ui->checkBoxPMS, &AlarmLinkage::phoneReport).offeredIf([&info, isAboutStorage] {
        return info.supportPhoneAlarm && isAboutStorage();
    });
    bindings()
        .bindChannels(m_ui->comboBoxRecordChannel, m_ui->checkBoxEnableRecord, info.netAbort.linkage.recordMask,
                      [this] { return selection().analogChannels; })
        .offeredIf([this, &info] { return chosenEvent() == NetAbort && info.abnormalExtra && info.isIPC; });

    connect(m_ui->comboBoxEvent, qOverload<int>(&QComboBox::currentIndexChanged), &bindings(), &Bindings::show);
}

CExceptionHandling::~CExceptionHandling() = default;

Binding& CExceptionHandling::bindAction(QCheckBox* box, ConfigFlag AlarmLinkage::*action)
{
    return bind(box, [this, action] {
        AlarmLinkage* linkage = chosenBlock().linkage;
        return linkage ? &(linkage->*action) : nullptr;
    });
}

void CExceptionHandling::prepare()
{
    QComboBox* events = m_ui->comboBoxEvent;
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
    return static_cast<Event>(m_ui->comboBoxEvent->currentData().toInt());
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
