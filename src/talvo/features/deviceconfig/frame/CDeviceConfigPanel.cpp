#include "CDeviceConfigPanel.h"

#include "CButtonPanel.h"
#include "CDeviceConfigWidget.h"
#include "CGlobalLogic.h"
#include "DeviceCatalog.h"
#include "FixedText.h"
#include "Form.h"

#include <QScrollArea>

CDeviceConfigPanel::CDeviceConfigPanel(ConfigCommonInfo& selection, QWidget* parent)
    : CConfigPageBase(parent)
    , m_selection(selection)
{
    setObjectName("DeviceConfigPanel");
    void* capabilities = nullptr;
    init(DCC_SYSTEM_FUNCTION, &capabilities, sizeof(SDK_SystemFunction));
    m_selection.systemFunction = static_cast<SDK_SystemFunction*>(capabilities);

    const std::pair<PanelType, QString> groups[] = {{PT_CFG_GENERAL, tr("General Config")},
                                                    {PT_CFG_ALARM, tr("Alarm Config")},
                                                    {PT_CFG_STORAGE, tr("Storage Config")},
                                                    {PT_CFG_SYSTEM_TOOL, tr("System Tool")}};
    QVBoxLayout* column = form::column({}, 4);
    m_groupBox = form::box(column);
    m_groupBox->setDisabled(true);
    for (const auto& [type, title] : groups) {
        auto* group = m_groups[type] = new CButtonPanel(m_groupBox);
        group->setTitle(title);
        group->layout()->setContentsMargins(6, 0, form::kMargin, 0);
        group->hide();
        column->addWidget(group);
        connect(group, &CButtonPanel::btnClicked, this, &CDeviceConfigPanel::functionSelected);
    }
    column->addStretch(1);

    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setWidget(m_groupBox);
    form::fill(this, form::column({area}), 0);

    attachToFrame();
    connect(CGlobalLogic::Instance(), &CGlobalLogic::updateDecoderStatus, this, &CDeviceConfigPanel::onChannelStates);
}

CDeviceConfigPanel::~CDeviceConfigPanel() = default;

bool CDeviceConfigPanel::isConfigurable(const Halden_DeviceInfo& device)
{
    return device.deviceType == VendorKind::Default || device.deviceType == VendorKind::Private
           || device.deviceType == VendorKind::Norvane;
}

void CDeviceConfigPanel::appendButton(const ConfigMenu::Row& row)
{
    CButtonPanel* group = m_groups.at(row.group);
    group->appendButton(CDeviceConfigWidget::tr(row.text), CDeviceConfigWidget::tr(row.hint), {}, row.id,
                        CButtonPanel::pictureSize(row.picture), row.picture);
    group->show();
    m_buttons.push_back({&row, true});
}

void CDeviceConfigPanel::onBindDeviceChannel(long device, int channel)
{
    m_bindDeviceId = device;
    if (device < 1) {
        m_groupBox->setDisabled(true);
        return;
    }

    const Halden_DeviceInfo info = DeviceCatalog::device(device).value_or(Halden_DeviceInfo());
    m_selection.deviceId = device;
    m_selection.channel = channel;
    m_selection.deviceClass = info.deviceClass;
    m_selection.analogChannels = info.analogChannels;
    m_selection.digitalChannels = info.digitalChannels;
    m_selection.alarmInCount = info.alarmInCount;
    m_selection.alarmOutCount = info.alarmOutCount;
    std::copy(std::begin(info.serialNo), std::end(info.serialNo), m_selection.serialNo);
    std::copy(std::begin(info.modelName), std::end(info.modelName), m_selection.modelName);

    m_groupBox->setEnabled(isConfigurable(info));
    applyRules(&ConfigMenu::Row::atSelection);
    emit getConfig(DCC_SYSTEM_FUNCTION, buffer(), sizeof(SDK_SystemFunction));
}

void CDeviceConfigPanel::onUpdateConfig(int command, long device, int channel, char* data, int result)
{
    if (!isOwnAnswer(command, device, channel))
        return;
    applyRules(&ConfigMenu::Row::withCapabilities);
    CConfigPageBase::onUpdateConfig(command, device, channel, data, result);
}

// A device that has just come back reports which of its channels have a source only after its capabilities.
void CDeviceConfigPanel::onChannelStates(long device)
{
    if (device == m_bindDeviceId && isLoaded())
        applyRules(&ConfigMenu::Row::withCapabilities);
}

void CDeviceConfigPanel::applyRules(ConfigMenu::Rule ConfigMenu::Row::*rule)
{
    const ConfigMenu::Facts facts = ConfigMenu::Facts::of(m_selection);

    std::map<PanelType, bool> hasButtons;
    for (auto& [row, offered] : m_buttons) {
        if (row->*rule)
            offered = (row->*rule)(facts);
        m_groups.at(row->group)->setButtonHiden(row->id, !offered);
        hasButtons[row->group] |= offered;
    }
    for (const auto& [type, group] : m_groups)
        group->setVisible(hasButtons[type]);
}

void CDeviceConfigPanel::onUpdateDeviceUpgradeProgress(long device, long /*length*/, int /*channel*/, int percent,
                                                       int step, int /*error*/)
{
    const auto record = DeviceCatalog::device(device);
    UpdateDeviceUpgradeProgress(record ? FixedText::read(record->address) : QString(), percent, step);
    if (device == m_bindDeviceId)
        m_groupBox->setDisabled(true);
}
