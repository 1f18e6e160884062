#include "CConfigPageBase.h"

#include "CGlobalLogic.h"
#include "CMessageBox.h"
#include "FancyMessageBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QShowEvent>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr int kPowerMaskSize = 128;

// The names and refusals of the command table (records/config/Commands.h), for a translation.
[[maybe_unused]] constexpr const char* kCommandTexts[] = {
    QT_TRANSLATE_NOOP("ConfigCommands", "Alarm Input"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Alarm Output"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Camera Masking"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Camera"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Channel Mode"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Channel Status"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Cloud"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Config"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Auto Maintain"),
    QT_TRANSLATE_NOOP("ConfigCommands", "DAS"),
    QT_TRANSLATE_NOOP("ConfigCommands", "DDNS"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Default"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Digital Channel"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Email"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Encode"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Exception"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Export Config"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Import Config"),
    QT_TRANSLATE_NOOP("ConfigCommands", "FTP"),
    QT_TRANSLATE_NOOP("ConfigCommands", "IPFiliter"),
    QT_TRANSLATE_NOOP("ConfigCommands", "IPV6"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Motion Detect"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Overlay"),
    QT_TRANSLATE_NOOP("ConfigCommands", "PPPoE"),
    QT_TRANSLATE_NOOP("ConfigCommands", "PTZ"),
    QT_TRANSLATE_NOOP("ConfigCommands", "RTSP"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Record Config"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Snap Config"),
    QT_TRANSLATE_NOOP("ConfigCommands", "System"),
    QT_TRANSLATE_NOOP("ConfigCommands", "TCP/IP"),
    QT_TRANSLATE_NOOP("ConfigCommands", "UART"),
    QT_TRANSLATE_NOOP("ConfigCommands", "User Manager"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Video Loss Detect"),
    QT_TRANSLATE_NOOP("ConfigCommands", "NTP"),
    QT_TRANSLATE_NOOP("ConfigCommands", "ARSP"),
    QT_TRANSLATE_NOOP("ConfigCommands", "3G"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Mobile"),
    QT_TRANSLATE_NOOP("ConfigCommands", "UPnP"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Wi-Fi"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Alarm Center"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Push Message"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Phone"),
    QT_TRANSLATE_NOOP("ConfigCommands", "MMS"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Domain Server"),
    QT_TRANSLATE_NOOP("ConfigCommands", "GodEye"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Keyboard"),
    QT_TRANSLATE_NOOP("ConfigCommands", "Platform"),
    QT_TRANSLATE_NOOP("ConfigCommands", "SPVMN"),
    QT_TRANSLATE_NOOP("ConfigCommands", "VPN"),
    QT_TRANSLATE_NOOP("ConfigCommands", "channel name is too long"),
    QT_TRANSLATE_NOOP("ConfigCommands", "this time  must be greater than 0 seconds"),
};

// The buttons of the question about edits, in their order.
enum Answer { Yes, No, Cancel };

// The device or channel, the first `named` entries and how many others there are.
QString placeOf(const QString& subject, const QStringList& entries, int named)
{
    QString place = subject;
    for (const QString& entry : entries.mid(0, named)) {
        place =
            place.isEmpty()
                ? entry
                : CConfigPageBase::tr("%1, %2", "a device or channel, and an entry of its settings").arg(place, entry);
    }
    if (named < entries.size())
        place =
            CConfigPageBase::tr("%1 and %2 more", "the device or channel and the entries named, and how many others")
                .arg(place)
                .arg(entries.size() - named);
    return place;
}

// The notice of a refused save, after what the save was for: the device or channel and as many of the entries as leave
// the notice whole on the screen, the others counted. Where not even one entry fits beside the names of the device and
// channel, the place is shortened in its middle, so that it still begins with the device and ends with the count.
QString refusalNotice(const QString& subject, const QStringList& entries, const QString& notice)
{
    const auto told = [&](const QString& place) {
        return place.isEmpty()
                   ? notice
                   : CConfigPageBase::tr("%1: %2", "what the refused save was for, and its notice").arg(place, notice);
    };
    const QFontMetrics metrics = FancyMessageBox::metrics();
    const int room = FancyMessageBox::room();
    const int fewest = std::min(int(entries.size()), 1);
    for (int named = int(entries.size()); named > fewest; --named) {
        const QString text = told(placeOf(subject, entries, named));
        if (metrics.horizontalAdvance(text) <= room)
            return text;
    }
    const QString whole = placeOf(subject, entries, fewest);
    QString place = whole;
    for (int width = metrics.horizontalAdvance(whole); width > 0;) {
        const int over = metrics.horizontalAdvance(told(place)) - room;
        if (over <= 0)
            break;
        width -= over;
        place = metrics.elidedText(whole, Qt::ElideMiddle, width);
    }
    return told(place);
}

// The device went away before it answered, and the page with it. A device that is still logged in and answers a save
// as offline (as a recorder does for a channel whose camera is away) refused it as any other refusal.
bool isAway(const ConfigLink* link, long device, int result)
{
    return (result == ClientResult::Offline || result == ClientResult::DeviceNotExist) && link && link->hasLost(device);
}

// What the notices after a read and after a save call a page.
QString pageName(int command, const char* ConfigCommandInfo::*column)
{
    const ConfigCommandInfo* info = findConfigCommand(command);
    const char* name = info ? info->*column : nullptr;
    return name && *name ? QCoreApplication::translate("ConfigCommands", name) : QString();
}

} // namespace

int Local2Net(int value)
{
    return qToBigEndian(value);
}

CConfigPageBase::CConfigPageBase(QWidget* parent)
    : CLoadingWidget(parent)
{
}

void CConfigPageBase::init(int command, void** out, int length)
{
    if (!out)
        return;
    m_commandId = command;
    m_buffer.assign(length, 0);
    *out = m_buffer.data();
}

bool CConfigPageBase::getPower(char* out, const QComboBox* box)
{
    for (int i = 0; i < kPowerMaskSize; ++i)
        out[i] = static_cast<char>(box ? box->itemData(i).toInt() : 0);
    return std::any_of(out, out + kPowerMaskSize, [](char power) { return static_cast<signed char>(power) > 0; });
}

const ConfigCommonInfo& CConfigPageBase::selection() const
{
    static const ConfigCommonInfo none;
    return m_link ? m_link->selection() : none;
}

bool CConfigPageBase::isLoaded() const
{
    return m_loadedFor == Selection(selection().deviceId, selection().channel) && !cameFromAnotherDevice();
}

bool CConfigPageBase::cameFromAnotherDevice() const
{
    const auto reached = m_loadedFor && m_link ? m_link->reached(m_loadedFor->first) : std::nullopt;
    return reached && reached != m_cameFrom;
}

bool CConfigPageBase::hasEdits() const
{
    return isLoaded() && (hasUnsentEdits() || m_kept || m_leaving);
}

bool CConfigPageBase::isOwnAnswer(int command, long device, int channel) const
{
    const ConfigCommandInfo* info = findConfigCommand(command);
    return command == m_commandId && info && device == selection().deviceId && info->isFor(selection().channel, channel)
           && !isWaiting();
}

void CConfigPageBase::showEvent(QShowEvent* event)
{
    CLoadingWidget::showEvent(event);
    if (event->spontaneous()) // the window was only restored
        return;
    attachToFrame();
    if (!hasEdits())
        reload();
}

void CConfigPageBase::attachToFrame()
{
    if (m_link)
        return;
    m_link = ConfigLink::around(this);
    if (!m_link)
        return;
    connect(this, &CConfigPageBase::getConfig, m_link, &ConfigLink::read);
    connect(this, &CConfigPageBase::saveConfig, m_link,
            [this](int command, char* record, int length) { send(command, record, length); });
    connect(this, &CConfigPageBase::returnToMainPanel, m_link, &ConfigLink::leave);
    connect(m_link, &ConfigLink::answered, this, &CConfigPageBase::onUpdateConfig);
    connect(m_link, &ConfigLink::saved, this, &CConfigPageBase::onNotifySavedResult);
    connect(m_link, &ConfigLink::readFailed, this, &CConfigPageBase::onNotifyUpdateResult);
    connect(m_link, &ConfigLink::selectionChanged, this, &CConfigPageBase::onSelectionChanged);
    connectTo(*m_link);
}

void CConfigPageBase::awaitRecord()
{
    setLoadedFor(std::nullopt);
    setDisabled(true);
    if (!waitsBehindSpinner())
        emit hideLoading();
}

void CConfigPageBase::reload()
{
    awaitRecord();
    emit getConfig(m_commandId, m_buffer.data(), static_cast<int>(m_buffer.size()));
}

void CConfigPageBase::setLoadedFor(std::optional<Selection> selection)
{
    m_loadedFor = std::move(selection);
    m_cameFrom = m_loadedFor && m_link ? m_link->reached(m_loadedFor->first) : std::nullopt;
    m_kept = false;
    m_unstored.clear();
    stopLeaving(); // the edits that it was to leave have been left already, or read anew
    emit loadedChanged();
}

void CConfigPageBase::stopLeaving()
{
    if (auto leaving = std::exchange(m_leaving, std::nullopt))
        QMetaObject::invokeMethod(
            this,
            [waiting = std::move(leaving->waiting)] {
                for (const auto& then : waiting)
                    then(false);
            },
            Qt::QueuedConnection);
}

void CConfigPageBase::onSelectionChanged()
{
    ++m_turns;
    if (!m_leaving)
        return;
    m_kept = true;
    stopLeaving();
}

void CConfigPageBase::onUpdateConfig(int command, long device, int channel, char*, int result)
{
    if (command != m_commandId || isWaiting())
        return;
    setDisabled(false);
    const bool arrived = result > 0 && isOwnAnswer(command, device, channel);
    setLoadedFor(arrived ? std::optional(Selection(device, selection().channel)) : std::nullopt);
}

void CConfigPageBase::askToSaveEdits(std::function<void(bool leave)> then)
{
    if (m_leaving && !hasUnsentEdits()) { // what would be left is on its way to the device already
        m_leaving->waiting.push_back(std::move(then));
        return;
    }
    const int turns = m_turns;
    const int answer = question(this, pageName(m_commandId, &ConfigCommandInfo::saveName));
    if (answer == No) {
        dropEdits();
        then(true);
        return;
    }
    if (answer == Cancel || !apply(Then::Leave)) { // a refused value has been told, and its control focused
        // The frame left the page meanwhile, as its device went away: the edits wait for its return, as those of a
        // save that it lost.
        if (turns != m_turns)
            m_kept = isLoaded();
        then(false);
        return;
    }
    // Whoever waited for an earlier save waits for this one, which holds its edits too.
    std::vector<std::function<void(bool leave)>> waiting;
    if (m_leaving)
        waiting = std::move(m_leaving->waiting);
    waiting.push_back(std::move(then));
    m_leaving = Leaving{m_saves, std::move(waiting)};
}

bool CConfigPageBase::askToSaveEdits(QWidget* parent, const QString& name, const std::function<bool()>& save)
{
    const int answer = question(parent, name);
    if (answer == Yes)
        return save();
    return answer == No;
}

int CConfigPageBase::question(QWidget* parent, const QString& name)
{
    return CMessageBox::question(parent, tr("Prompt"), tr("Save the changes of %1 first?").arg(name), tr("Yes"),
                                 tr("No"), tr("Cancel"), Yes, Cancel);
}

bool CConfigPageBase::apply(Then then)
{
    m_sent = false;
    if (!isLoaded())
        return false;
    // Named before the save, which takes the edits into the record and may have the channels' names read anew. The
    // save carries the edits of every earlier one that the device has not stored.
    Place place{m_link ? m_link->subject() : QString(), {}};
    for (const Unstored& sent : m_unstored)
        place.entries << sent.place.entries;
    place.entries << editedEntries();
    place.entries.removeDuplicates();
    onSaveConfig();
    if (m_sent)
        m_unstored.push_back({m_saves, selection().deviceId, std::move(place), then});
    return m_sent;
}

void CConfigPageBase::onSaveConfig()
{
    if (!isLoaded())
        return;
    m_sent = true;
    emit saveConfig(m_commandId, m_buffer.data(), static_cast<int>(m_buffer.size()));
}

void CConfigPageBase::send(int command, char* record, int length)
{
    const int save = ++m_saves;
    m_link->save(command, record, length, this, [this, save](int result) { onSaveAnswered(save, result); });
}

// The answers come in the order of the saves, before they are told.
void CConfigPageBase::onSaveAnswered(int save, int result)
{
    const bool stored = result > 0 || result == ClientResult::SavedNeedsReboot;
    if (stored && save == m_saves)
        m_kept = false;
    if (stored) { // and with it what every save before carried
        m_unstored.erase(std::remove_if(m_unstored.begin(), m_unstored.end(),
                                        [save](const Unstored& sent) { return sent.save <= save; }),
                         m_unstored.end());
    } else if (const auto sent = std::find_if(m_unstored.begin(), m_unstored.end(),
                                              [save](const Unstored& unstored) { return unstored.save == save; });
               sent != m_unstored.end() && (sent->then == Then::Leave || isAway(m_link, sent->device, result))) {
        // Where the operator no longer sees the page: also of a save that a later one took the place of.
        m_refusedAt = sent->place;
        QMetaObject::invokeMethod(
            this, [this] { m_refusedAt.reset(); }, Qt::QueuedConnection); // once told
    }
    if (!m_leaving || m_leaving->save != save)
        return;
    Leaving leaving = std::move(*std::exchange(m_leaving, std::nullopt));
    if (!stored)
        m_kept = isLoaded(); // the edits that the operator chose to keep are still to be saved
    // Once the answer has been told, as the question may go on to the edits of another page.
    QMetaObject::invokeMethod(
        this,
        [waiting = std::move(leaving.waiting), stored] {
            for (const auto& then : waiting)
                then(stored);
        },
        Qt::QueuedConnection);
}

void CConfigPageBase::onNotifyUpdateResult(int command, int result)
{
    if (command != m_commandId || isWaiting())
        return;
    setDisabled(false);
    FancyMessageBox::showMessage(
        tr("%1 Get Config %2").arg(pageName(command, &ConfigCommandInfo::readName), CGlobalLogic::parseError(result)));
}

void CConfigPageBase::onNotifySavedResult(int command, int result)
{
    if (command != m_commandId || isWaiting())
        return;
    const QString name = pageName(command, &ConfigCommandInfo::saveName);
    const QString outcome = CGlobalLogic::parseError(result);
    const QString notice = result == ClientResult::Success
                               ? tr("%1 %2", "a page's name and the success of its save").arg(name, outcome)
                               : tr("%1 Save Config %2").arg(name, outcome);
    const std::optional<Place> refusedAt = std::exchange(m_refusedAt, std::nullopt);
    FancyMessageBox::showMessage(refusedAt ? refusalNotice(refusedAt->subject, refusedAt->entries, notice) : notice);
}
