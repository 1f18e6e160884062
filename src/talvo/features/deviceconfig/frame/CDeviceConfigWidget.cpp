#include "CDeviceConfigWidget.h"

#include "CConfigPageBase.h"
#include "CDeviceConfigPanel.h"
#include "CDeviceTreeWidget.h"
#include "CGlobalLogic.h"
#include "CMessageBox.h"
#include "CModelManager.h"
#include "ConfigSheet.h"
#include "DeviceCatalog.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"
#include "FrameLink.h"

#include <QHideEvent>
#include <QStackedLayout>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kTreeWidth = 200;

QString offlineNotice(const Halden_DeviceInfo& device)
{
    return FixedText::read(device.deviceName) + ' ' + CGlobalLogic::parseError(ClientResult::Offline);
}

// The device whose edits a page of the sheet keeps, if any does.
std::optional<long> keptDeviceOf(const ConfigSheet& sheet)
{
    for (const CConfigPageBase* page : sheet.pages()) {
        if (const auto kept = page->keptEditsOf())
            return kept->first;
    }
    return std::nullopt;
}

} // namespace

CDeviceConfigWidget::CDeviceConfigWidget(ConfigPageRegistry pages, QWidget* parent)
    : QWidget(parent)
    , m_link(new FrameLink(*this))
    , m_registry(std::move(pages))
    , m_tree(new CDeviceTreeWidget(this, DTT_DEVICE_CONFIG))
    , m_stack(new QStackedLayout)
    , m_panel(new CDeviceConfigPanel(m_link->selection(), this))
{
    setObjectName("MainWidget_CDeviceConfigWidget");
    setAttribute(Qt::WA_StyledBackground);
    m_tree->setFixedWidth(kTreeWidth);
    form::fill(this, form::row({m_tree, form::grow(m_stack)}, 10), 0);
    m_stack->addWidget(m_panel);
    for (const ConfigMenu::Row& row : ConfigMenu::rows()) {
        if (m_registry.contains(row.id))
            m_panel->appendButton(row);
    }

    connect(m_tree, &CDeviceTreeWidget::channelClicked, this, &CDeviceConfigWidget::onChannelClicked);
    connect(this, &CDeviceConfigWidget::bindDeviceChannel, this, &CDeviceConfigWidget::bindEverywhere);
    connect(m_panel, &CDeviceConfigPanel::functionSelected, this, &CDeviceConfigWidget::onFunctionSelected);
    connectFacade();
}

void CDeviceConfigWidget::connectFacade()
{
    const CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::deviceConfigUpdated, this, &CDeviceConfigWidget::onDeviceConfigUpdate);
    connect(logic, &CGlobalLogic::deviceConfigSaved, this, &CDeviceConfigWidget::onDeviceConfigSaved);
    connect(logic, &CGlobalLogic::deviceConfigGetEncodeBitRateValue, this,
            &CDeviceConfigWidget::onDeviceConfigGetEncodeBitRateValue);
    connect(logic, &CGlobalLogic::getQualifiedRate, this, &CDeviceConfigWidget::onUpdateQualifiedRate);
    connect(logic, &CGlobalLogic::capturePictureByDeviceConfig, this,
            &CDeviceConfigWidget::onCapturePictureByDeviceConfig);
    connect(logic, &CGlobalLogic::updateDeviceDisconnectStatus, this,
            &CDeviceConfigWidget::onUpdateDeviceDisconnectStatus);
    connect(logic, &CGlobalLogic::updateDeviceUpgradeProgress, m_panel,
            &CDeviceConfigPanel::onUpdateDeviceUpgradeProgress);
    connect(logic, &CGlobalLogic::deviceRemoved, this, [this](const Halden_DeviceInfo& device) {
        if (device.deviceId == chosenInTree().device) {
            // The library ends the saves on their way to it as cancelled; their notices say that the device is gone.
            answerSavesLost(device.deviceId, ClientResult::DeviceNotExist);
            // No longer in the list, it is named as the titles named it.
            const QString removed = m_titled;
            emit bindDeviceChannel(0, 0);
            m_removed = removed;
        }
        dropStrandedEdits();
    });
    // As the entry of a device reaches another, once it was given another address or serial number.
    connect(logic, &CGlobalLogic::updateDeviceInfo, this, &CDeviceConfigWidget::dropStrandedEdits);
    connect(logic, &CGlobalLogic::updateChannelNames, this, [this](long device) {
        if (device == m_selection.device)
            updateTitles();
    });
}

ConfigLink& CDeviceConfigWidget::link() const
{
    return *m_link;
}

void CDeviceConfigWidget::selectDevice(long device)
{
    m_tree->seleteDevice(device);
}

// It opens on the menu each time, unless the open page holds edits: those wait for the operator's return. Turning
// there now spares the open page a read that nobody would see.
void CDeviceConfigWidget::hideEvent(QHideEvent* event)
{
    const CConfigPageBase* page = openPage();
    if (!event->spontaneous() && !(page && page->hasEdits()))
        onReturnMainPanel();
}

CConfigPageBase* CDeviceConfigWidget::openPage() const
{
    const auto* sheet = qobject_cast<const ConfigSheet*>(m_stack->currentWidget());
    return sheet ? sheet->currentPage() : nullptr;
}

ConfigSheet* CDeviceConfigWidget::sheetOf(int menuId)
{
    dropStrandedEdits(); // also those kept by a save answered Yes to after its device was removed
    std::vector<ConfigSheet*>& sheets = m_sheets[menuId];
    const long device = m_selection.device;
    const auto found = [&]() -> ConfigSheet* {
        for (ConfigSheet* sheet : sheets) {
            if (keptDeviceOf(*sheet) == device)
                return sheet;
        }
        for (ConfigSheet* sheet : sheets) {
            if (!keptDeviceOf(*sheet))
                return sheet;
        }
        return nullptr;
    };
    ConfigSheet* chosen = found();
    if (!chosen) {
        chosen = m_registry.create(menuId);
        sheets.push_back(chosen);
        m_stack->addWidget(chosen);
        connect(chosen, &ConfigSheet::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    }
    // The others wait, so that an answer is taken and told once.
    for (const ConfigSheet* sheet : sheets) {
        for (CConfigPageBase* page : sheet->pages())
            page->standBy(sheet != chosen);
    }
    return chosen;
}

// Nothing can store the edits kept of a device that is no longer in the list, and the edits of a record read from the
// device that an entry reached before it was given another's address or serial number are not the other's to take:
// their sheets serve the other devices again. The other edits of a removed device may still be answered Yes to, which
// tells that it is not there.
void CDeviceConfigWidget::dropStrandedEdits()
{
    for (const auto& [menuId, sheets] : m_sheets) {
        for (const ConfigSheet* sheet : sheets) {
            for (CConfigPageBase* page : sheet->pages()) {
                const auto kept = page->keptEditsOf();
                if ((kept && !DeviceCatalog::device(kept->first)) || page->cameFromAnotherDevice())
                    page->dropEdits();
            }
        }
    }
}

int CDeviceConfigWidget::openMenu() const
{
    for (const auto& [menuId, sheets] : m_sheets) {
        if (std::find(sheets.begin(), sheets.end(), m_stack->currentWidget()) != sheets.end())
            return menuId;
    }
    return -1;
}

void CDeviceConfigWidget::onFunctionSelected(int menuId)
{
    if (!m_registry.contains(menuId))
        return;
    ConfigSheet* sheet = sheetOf(menuId);
    turnToKeptEdits(*sheet);
    m_stack->setCurrentWidget(sheet);
    updateTitles();
}

// A page keeps the edits of a save that its device refused or lost for the operator's return. They come back whichever
// node of the device the sheet is opened from, the device's own, whose menu offers what a channel's does not, or
// another channel's, as after a page stayed on a channel clicked in the tree, and whatever other devices' pages were
// shown meanwhile: the frame turns to the channel or device node they were made on, as for a page that reads another
// channel, so that the page shows them and saves them there, until the menu is shown again. Any page of the sheet may
// keep them, also one whose tab is not in front; the one in front comes first.
void CDeviceConfigWidget::turnToKeptEdits(const ConfigSheet& sheet)
{
    if (m_restore)
        return;
    std::optional<std::pair<long, int>> kept;
    for (const CConfigPageBase* page : sheet.pages()) {
        const auto edits = page->keptEditsOf();
        if (edits && edits->first == m_selection.device && (!kept || page == sheet.currentPage()))
            kept = edits;
    }
    if (!kept || kept->second == m_selection.channel)
        return;
    m_restore = m_selection;
    m_selection.channel = kept->second;
    m_link->selection().channel = kept->second;
    emit deviceChanged(m_selection.device, m_selection.channel);
}

// The tree marks no row, so the title has to say whose settings these are.
void CDeviceConfigWidget::updateTitles()
{
    if (!DeviceCatalog::device(m_restore.value_or(m_selection).device))
        return;
    const QString shown = subject();
    m_titled = shown;
    for (const ConfigMenu::Row& row : ConfigMenu::rows()) {
        if (const auto sheets = m_sheets.find(row.id); sheets != m_sheets.end()) {
            for (ConfigSheet* sheet : sheets->second)
                sheet->setTitle(tr(row.hint), shown);
        }
    }
}

QString CDeviceConfigWidget::subject() const
{
    // While no device is bound, that which went away or was removed: a save of its edits may still be answered Yes to.
    if (m_selection.device <= 0 && !m_lost && !m_removed.isEmpty())
        return m_removed;
    const long chosen = m_selection.device <= 0 && m_lost ? m_lost->device : m_restore.value_or(m_selection).device;
    const auto device = DeviceCatalog::device(chosen);
    if (!device)
        return {};
    QString subject = FixedText::read(device->deviceName);
    // The channel of the pages: the tree's, or that of the edits that a page keeps, not that of an entry it reads.
    const int channel = m_link->selection().channel;
    if (channel >= 0 && device->deviceClass != DeviceClass::IpCamera)
        subject += " / " + CModelManager::Instance()->GetChannelNameByIDAndChannelNo(chosen, channel);
    return subject;
}

void CDeviceConfigWidget::onReturnMainPanel()
{
    if (const auto selected = std::exchange(m_restore, std::nullopt)) {
        m_selection = *selected;
        m_link->selection().channel = selected->channel; // as the menu has it
        emit deviceChanged(m_selection.device, m_selection.channel);
    }
    m_stack->setCurrentWidget(m_panel);
}

void CDeviceConfigWidget::onUpdateCurrentConfigPage()
{
    QWidget* page = m_stack->currentWidget();
    page->hide();
    page->show();
}

void CDeviceConfigWidget::bindEverywhere(long device, int channel)
{
    m_lost.reset();
    m_removed.clear();
    m_chosen.reset();
    onBindDeviceChannel(device, channel);
}

void CDeviceConfigWidget::onChannelClicked(long device, int channel)
{
    const Selection clicked{device, channel};
    const bool waiting = m_chosen.has_value();
    m_chosen = clicked; // a later click, while a save is on its way, takes its place
    if (waiting)
        return;
    // Clicked again, the tree's choice turns a page that reads another channel (an alarm input) back to its own.
    if (clicked == chosenInTree() && !m_restore)
        bindEverywhere(device, channel);
    else
        leaveEdits();
}

void CDeviceConfigWidget::leaveEdits()
{
    auto* sheet = qobject_cast<ConfigSheet*>(m_stack->currentWidget());
    const QList<CConfigPageBase*> edited = sheet ? sheet->editedPages() : QList<CConfigPageBase*>();
    if (edited.isEmpty()) {
        if (const auto chosen = m_chosen)
            bindEverywhere(chosen->device, chosen->channel);
        return;
    }
    sheet->showPage(edited.first());
    const int question = ++m_questions;
    edited.first()->askToSaveEdits([this, question](bool leave) {
        if (!m_chosen || question != m_questions)
            return; // another selection was made meanwhile
        if (leave)
            leaveEdits();
        else
            m_chosen.reset();
    });
}

void CDeviceConfigWidget::onBindDeviceChannel(long device, int channel)
{
    const Selection previous = std::exchange(m_selection, {device, channel});
    if (!(previous == m_selection))
        emit m_link->selectionChanged();
    if (previous.device != device)
        dropDoubts(previous.device);
    if (device > 0 && device == m_gone)
        m_gone = 0; // chosen again, once it is back; the library tells whether it is logged in
    // Before the open page is shown again, or it would take its edits for the new selection's and wait for a record
    // that it never asks for.
    m_panel->onBindDeviceChannel(device, channel);
    const bool wasTurnedAway = std::exchange(m_restore, std::nullopt).has_value();
    if (wasTurnedAway || !(previous == m_selection)) {
        if (!canStayOnPage(previous))
            onReturnMainPanel();
        else if (const int menuId = openMenu(); menuId >= 0 && previous.device != device)
            stayOnMenu(menuId);
        else
            onUpdateCurrentConfigPage();
    }
    updateTitles();
    emit deviceChanged(device, channel);
}

// Another device's sheet of the open menu, with the edits that it keeps of it, as when it is opened from the menu.
void CDeviceConfigWidget::stayOnMenu(int menuId)
{
    ConfigSheet* sheet = sheetOf(menuId);
    turnToKeptEdits(*sheet);
    if (sheet == m_stack->currentWidget())
        onUpdateCurrentConfigPage();
    else
        m_stack->setCurrentWidget(sheet);
}

bool CDeviceConfigWidget::canStayOnPage(const Selection& previous) const
{
    const auto device = DeviceCatalog::device(m_selection.device);
    if (m_selection.channel == -1 || !device || !CDeviceConfigPanel::isConfigurable(*device))
        return false;

    const auto before = DeviceCatalog::device(previous.device);
    if (before && before->deviceClass == device->deviceClass)
        return true;
    const int open = openMenu();
    return open != ConfigMenu::DigitalChannel && open != ConfigMenu::ChannelStatus && open != ConfigMenu::ChannelMode;
}

CDeviceConfigWidget::Selection CDeviceConfigWidget::chosenInTree() const
{
    return m_lost.value_or(m_restore.value_or(m_selection));
}

void CDeviceConfigWidget::onUpdateDeviceDisconnectStatus(long device, int status)
{
    const Selection selected = chosenInTree();
    if (device != selected.device)
        return;

    const auto info = DeviceCatalog::device(device);
    const bool toldAlready = std::exchange(m_offlineTold, 0) == device;
    if (info && status == DeviceStatus::Connected) {
        dropDoubts(device);
        emit bindDeviceChannel(device, selected.channel);
        return;
    }
    // The notice of a page's save that was on its way names the device and says that it is offline, which a notice of
    // the frame would replace.
    const bool told = answerSavesLost(device, ClientResult::Offline) || toldAlready;
    if (!told && info && m_stack->currentWidget() != m_panel)
        FancyMessageBox::showMessage(offlineNotice(*info));
    emit bindDeviceChannel(0, 0);
    m_lost = selected;
}

// A request made while no device is bound, as from a dialog whose device was lost under it, is answered as the library
// answers one for a device that is not there: a moment later, with the result that says why. The operator is told that
// last, so that the asker's own notice of the failure does not replace it.
void CDeviceConfigWidget::answerWithoutDevice(const QObject* context, ConfigLink::Handler handler)
{
    const std::optional<Halden_DeviceInfo> lost = m_lost ? DeviceCatalog::device(m_lost->device) : std::nullopt;
    const int result = lost ? ClientResult::Offline : ClientResult::DeviceNotExist;
    const QString notice = lost ? offlineNotice(*lost) : CGlobalLogic::parseError(result);
    QTimer::singleShot(0, this,
                       [asker = QPointer<const QObject>(context), handler = std::move(handler), result, notice] {
                           if (asker && handler)
                               handler(result, nullptr, 0);
                           FancyMessageBox::showMessage(notice);
                       });
}

void CDeviceConfigWidget::saveWithoutDevice(int command, const QObject* context, ConfigLink::Handler handler)
{
    const long lost = m_lost ? m_lost->device : 0;
    const int result = DeviceCatalog::device(lost) ? ClientResult::Offline : ClientResult::DeviceNotExist;
    QTimer::singleShot(
        0, this, [this, asker = QPointer<const QObject>(context), handler = std::move(handler), command, lost, result] {
            if (asker && handler)
                handler(result, nullptr, 0);
            tellSaved(lost, command, result);
        });
}
