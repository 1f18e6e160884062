// The requests of the pages on their way to the selected device, and its answers on their way back. What differs from
// one command to another stands in the command table (records/config/Commands.h).
#include "CDeviceConfigWidget.h"
#include "FrameLink.h"

#include "CGlobalLogic.h"
#include "CMessageBox.h"
#include "CModelManager.h"
#include "DeviceCatalog.h"
#include "FancyMessageBox.h"
#include "FixedText.h"

#include <QApplication>

namespace {

constexpr int kNoFlag = -1;

// Whose record to read: the device's own, or that of the camera behind a digital channel.
int sourceOf(long deviceId, int channel)
{
    constexpr int kOwnInputs = 0;
    constexpr int kSourceCamera = 1;
    const Halden_DeviceInfo device = DeviceCatalog::device(deviceId).value_or(Halden_DeviceInfo());
    if (device.alarmInCount != 0)
        return kOwnInputs;
    return device.digitalChannels > 0 && channel >= device.analogChannels ? kSourceCamera : kNoFlag;
}

bool hasRightLength(const ConfigCommandInfo& command, int length)
{
    return command.answer != ConfigCommandInfo::ExactLength || length == command.recordSize;
}

const ConfigCommandInfo& commandOf(int id)
{
    static const ConfigCommandInfo unknown{static_cast<DeviceConfigCommand>(-1), 0};
    const ConfigCommandInfo* command = findConfigCommand(id);
    return command ? *command : unknown;
}

template <class Waiters>
void dropGone(Waiters& waiters)
{
    waiters.erase(std::remove_if(waiters.begin(), waiters.end(), [](const auto& waiter) { return !waiter.context; }),
                  waiters.end());
}

} // namespace

// The link

FrameLink::FrameLink(CDeviceConfigWidget& frame)
    : m_frame(frame)
{
    setParent(&frame); // where the pages look for it, from the first of them on
}

QString FrameLink::subject() const
{
    return m_frame.subject();
}

bool FrameLink::hasLost(long device) const
{
    return m_frame.hasLost(device);
}

// Its serial number is the one that the device gave at its last login, or the one that the entry is reached by.
std::optional<ConfigLink::Reached> FrameLink::reached(long device) const
{
    const auto entry = DeviceCatalog::device(device);
    if (!entry)
        return std::nullopt;
    return Reached{FixedText::read(entry->address), FixedText::read(entry->serialNo)};
}

void FrameLink::read(int command, char* record, int length)
{
    m_readFrom.erase(record);
    const int channel = m_frame.m_selection.channel;
    if (m_frame.m_selection.device > 0 && record && length > 0)
        m_frame.read(commandOf(command).channels == ConfigCommandInfo::Any ? std::max(channel, 0) : channel, command,
                     record, length);
}

void FrameLink::readChannel(int channel, DeviceConfigCommand command, char* record, int length)
{
    if (m_frame.m_selection.device > 0 && record)
        m_readFrom[record] = {m_frame.m_selection.device, channel};
    m_frame.readAnotherChannel(channel, command, record, length);
}

void FrameLink::save(int command, char* record, int length, const QObject* context,
                     std::function<void(int result)> answer)
{
    Handler handler;
    if (answer)
        handler = [answer = std::move(answer)](int result, const char*, int) { answer(result); };
    if (m_frame.m_selection.device <= 0) {
        m_frame.saveWithoutDevice(command, context, std::move(handler));
        return;
    }
    m_sends.emplace(command, Waiting{context, std::move(handler), m_frame.m_selection.device});
    // A record of another channel goes back to it, also once the menu has turned the frame back to the tree's choice
    // while the page kept the record's edits.
    const auto readFrom = m_readFrom.find(record);
    const bool ofAnother = readFrom != m_readFrom.end() && readFrom->second.device == m_frame.m_selection.device;
    CGlobalLogic::Instance()->saveDeviceConfig(
        m_frame.m_selection.device, ofAnother ? readFrom->second.channel : m_frame.m_selection.channelOrFirst(),
        command, record, length);
}

void FrameLink::leave()
{
    m_frame.onReturnMainPanel();
}

void FrameLink::ask(DeviceConfigCommand command, const Asking& asking, const QObject* context, Handler handler)
{
    m_frame.request(command, asking, context, std::move(handler));
}

void FrameLink::tell(DeviceConfigCommand command, const char* record, int length, const QObject* context,
                     Handler handler)
{
    if (m_frame.m_selection.device <= 0) {
        m_frame.answerWithoutDevice(context, std::move(handler));
        return;
    }
    m_sends.emplace(command, Waiting{context, std::move(handler), m_frame.m_selection.device});
    CGlobalLogic::Instance()->saveDeviceConfig(m_frame.m_selection.device, m_frame.m_selection.channel, command, record,
                                               length);
}

void FrameLink::listen(DeviceConfigCommand command, const QObject* context, Handler handler)
{
    m_listeners.emplace(command, Waiting{context, std::move(handler)});
}

FrameLink::SaveAnswerers FrameLink::takeSaveAnswerers(int command, long device)
{
    const auto [firstSent, lastSent] = m_sends.equal_range(command);
    for (auto sent = firstSent; sent != lastSent; ++sent) {
        if (sent->second.device != device)
            continue;
        const Waiting waiting = sent->second;
        m_sends.erase(sent);
        if (waiting.answered)
            return {command, {}, true};
        return answerersOf(command, waiting);
    }
    return {command, saveListeners(command)};
}

std::vector<FrameLink::SaveAnswerers> FrameLink::answerSavesTo(long device)
{
    std::vector<SaveAnswerers> answerers;
    for (auto& [command, sent] : m_sends) {
        if (sent.device != device || std::exchange(sent.answered, true))
            continue;
        answerers.push_back(answerersOf(command, sent));
    }
    return answerers;
}

FrameLink::SaveAnswerers FrameLink::answerersOf(int command, const Waiting& sent)
{
    SaveAnswerers answerers{command, saveListeners(command)};
    if (sent.context && sent.handler) {
        answerers.handlers.insert(answerers.handlers.begin(), sent.handler);
        answerers.sender = sent.handler;
    }
    return answerers;
}

std::vector<ConfigLink::Handler> FrameLink::saveListeners(int command)
{
    std::vector<Handler> answerers;
    const auto [first, last] = m_listeners.equal_range(command);
    for (auto listener = first; listener != last;) {
        if (!listener->second.context) {
            listener = m_listeners.erase(listener);
            continue;
        }
        answerers.push_back(listener->second.handler);
        ++listener;
    }
    return answerers;
}

void FrameLink::whenBitRates(const QObject* context, std::function<void(const BitRates&)> answer)
{
    dropGone(m_bitRates);
    m_bitRates.push_back({context, std::move(answer)});
}

void FrameLink::requestBitRates(char* record, int channel, int stream, const SDK_VIDEO_FORMAT* previous)
{
    emit bitRatesRequested(stream, previous != nullptr);
    // The library works the rates out in the record itself, before the call returns.
    int rates[kBitRateListSize] = {};
    if (previous) {
        SDK_VIDEO_FORMAT before = *previous;
        CGlobalLogic::Instance()->getCodeStreamValueByFrameChanged(m_frame.m_selection.device,
                                                                   m_frame.m_selection.channel, record, channel,
                                                                   reinterpret_cast<char*>(&before), stream, rates);
    } else {
        CGlobalLogic::Instance()->getCodeStreamValue(m_frame.m_selection.device, m_frame.m_selection.channel, record,
                                                     channel, stream, rates);
    }
}

std::vector<std::function<void(const ConfigLink::BitRates&)>> FrameLink::bitRateAnswerers()
{
    dropGone(m_bitRates);
    std::vector<std::function<void(const BitRates&)>> answerers;
    for (const auto& waiter : m_bitRates)
        answerers.push_back(waiter.answer);
    return answerers;
}

void FrameLink::capture(const QObject* context, std::function<void(const QString& path)> answer)
{
    dropGone(m_captures);
    m_captures.push_back({context, std::move(answer)});
    CGlobalLogic::Instance()->captureByChannel(m_frame.m_selection.device, m_frame.m_selection.channelOrFirst());
}

std::vector<std::function<void(const QString&)>> FrameLink::captureAnswerers()
{
    dropGone(m_captures);
    std::vector<std::function<void(const QString&)>> answerers;
    for (const auto& waiter : m_captures)
        answerers.push_back(waiter.answer);
    m_captures.clear(); // each asked for one picture
    return answerers;
}

void FrameLink::upgrade(const QByteArray& firmware, int mode)
{
    CGlobalLogic::Instance()->startDeviceUpgrade(m_frame.m_selection.device, firmware.constData(), firmware.size(),
                                                 mode);
}

// Requests

void CDeviceConfigWidget::readAnotherChannel(int channel, int command, char* record, int length)
{
    if (m_selection.device <= 0 || !record || length <= 0)
        return;
    if (!m_restore)
        m_restore = m_selection;
    m_selection.channel = channel;
    emit deviceChanged(m_selection.device, channel);
    read(channel, command, record, length);
}

void CDeviceConfigWidget::read(int channel, int command, char* record, int length)
{
    const int flag = commandOf(command).readsFromSource ? sourceOf(m_selection.device, m_selection.channel) : kNoFlag;
    char* buffer = m_reads.begin(record, length, m_selection.device, m_selection.channel);
    CGlobalLogic::Instance()->getDeviceConfig(m_selection.device, channel, command, buffer, length, flag);
}

void CDeviceConfigWidget::request(int command, const ConfigLink::Asking& asking, const QObject* context,
                                  ConfigLink::Handler handler)
{
    if (m_selection.device <= 0) {
        answerWithoutDevice(context, std::move(handler));
        return;
    }
    const int length = asking.length > 0 ? asking.length : configRecordSize(command);
    const int channel = asking.wholeDevice ? -1 : m_selection.channel;
    char* buffer = m_reads.begin(length, m_selection.device, m_selection.channel, context, std::move(handler));
    CGlobalLogic::Instance()->getDeviceConfig(m_selection.device, channel, command, buffer, length, asking.flag);
}

// Answers

bool CDeviceConfigWidget::isWanted(long device, int channel, int command) const
{
    return device == m_selection.device && commandOf(command).isFor(m_selection.channel, channel);
}

void CDeviceConfigWidget::onDeviceConfigUpdate(long device, int channel, int command, const char* data, int length,
                                               int result)
{
    if (!commandOf(command).hasFailed(result))
        dropDoubts(device);
    // The answer to a read that went straight to the facade lies in its caller's buffer already.
    const std::optional<PendingReads::Read> pending = m_reads.finish(data);
    if ((pending && pending->superseded) || !isWanted(device, channel, command))
        return;
    if (pending && !(pending->device == m_selection.device && commandOf(command).isFor(pending->channel, channel)))
        return; // asked for another selection
    const ConfigCommandInfo& info = commandOf(command);
    const bool failed = info.hasFailed(result);
    if (!failed && (!data || !hasRightLength(info, length)))
        return;

    if (info.readsToRequester) {
        if (pending && pending->handler && pending->context)
            pending->handler(result, failed ? nullptr : data, length);
        return;
    }
    char* record = const_cast<char*>(data);
    if (failed) {
        char nothing = '\0';
        emit m_link->readFailed(command, result);
        emit m_link->answered(command, device, channel, &nothing, 0);
        return;
    }
    if (pending && pending->record) {
        std::copy_n(record, pending->length, pending->record);
        record = pending->record;
    }
    emit m_link->answered(command, device, channel, record, 1);
}

void CDeviceConfigWidget::onDeviceConfigSaved(long device, int channel, int command, int result)
{
    // The answer of a device that was left is not wanted, but it is taken out all the same, so that it never stands for
    // a later save once the device is chosen again.
    const FrameLink::SaveAnswerers answerers = m_link->takeSaveAnswerers(command, device);
    if (answerers.answered)
        return;
    const bool offline = result == ClientResult::Offline;
    if (!offline)
        dropDoubts(device);
    const bool selected = device == m_selection.device;
    if (selected) {
        for (const ConfigLink::Handler& answer : answerers.handlers)
            answer(result, nullptr, 0);
    }
    if (!tellSaved(device, command, result) || !selected || !offline)
        return;
    // Told before the frame hears of the loss, which may come a moment later. A device that is still logged in refused
    // the save as offline for a part of it (a channel whose camera is away), or is going away, as the library ends the
    // saves on their way before it logs the device out. Which of the two, shows once the device is heard from again, or
    // lost: the save is then told again, as lost with its device, in place of the frame's notice of the loss.
    if (hasLost(device))
        m_offlineTold = device;
    else
        m_doubtful.push_back({device, command, answerers.sender});
    Q_UNUSED(channel)
}

void CDeviceConfigWidget::dropDoubts(long device)
{
    m_doubtful.erase(std::remove_if(m_doubtful.begin(), m_doubtful.end(),
                                    [device](const Doubtful& save) { return save.device == device; }),
                     m_doubtful.end());
}

bool CDeviceConfigWidget::hasLost(long device) const
{
    const auto info = DeviceCatalog::device(device);
    return device == m_gone || !info || info->loginHandle <= 0;
}

bool CDeviceConfigWidget::answerSavesLost(long device, int result)
{
    m_gone = device;
    bool told = false;
    for (const FrameLink::SaveAnswerers& save : m_link->answerSavesTo(device)) {
        for (const ConfigLink::Handler& answer : save.handlers)
            answer(result, nullptr, 0);
        told = tellSaved(device, save.command, result) || told;
    }
    for (const Doubtful& save : std::exchange(m_doubtful, {})) {
        if (save.device != device) {
            m_doubtful.push_back(save);
            continue;
        }
        if (save.sender)
            save.sender(ClientResult::Offline, nullptr, 0);
        told = tellSaved(device, save.command, ClientResult::Offline) || told;
    }
    return told;
}

bool CDeviceConfigWidget::tellSaved(long device, int command, int result)
{
    const ConfigCommandInfo& info = commandOf(command);
    if (info.savesToRequester)
        return false;

    if (result == ClientResult::SavedNeedsReboot) {
        if (info.offersRestart)
            offerRestart(device);
    } else if (result == ClientResult::ValueRefused && info.refusedText) {
        FancyMessageBox::showMessage(QCoreApplication::translate("ConfigCommands", info.refusedText));
    } else {
        emit m_link->saved(command, result);
    }
    if (info.refreshesChannels && result > 0)
        CModelManager::Instance()->getDecoderStatusByDevice(device);
    return true;
}

void CDeviceConfigWidget::offerRestart(long device)
{
    const QString question = tr("%1%2,%3", "the save, its result and the question")
                                 .arg(tr("Save Config"), CGlobalLogic::parseError(ClientResult::SavedNeedsReboot),
                                      tr("Whether to restart immediately?"));
    if (CMessageBox::confirm(QApplication::activeWindow(), question))
        CGlobalLogic::Instance()->rebootDevice(device);
}

void CDeviceConfigWidget::onDeviceConfigGetEncodeBitRateValue(long device, int channel, int stream,
                                                              const QVector<int>& rates, int current)
{
    if (m_selection == Selection{device, channel}) {
        for (const auto& answer : m_link->bitRateAnswerers())
            answer({stream, rates, current, false});
        emit m_link->bitRatesAnswered(stream);
    }
}

void CDeviceConfigWidget::onUpdateQualifiedRate(long device, int channel, int stream, const QVector<int>& rates)
{
    if (m_selection == Selection{device, channel}) {
        for (const auto& answer : m_link->bitRateAnswerers())
            answer({stream, rates, 0, true});
    }
}

void CDeviceConfigWidget::onCapturePictureByDeviceConfig(long device, int channel, int, const QString& path)
{
    if (device == m_selection.device && channel == m_selection.channelOrFirst()) {
        for (const auto& answer : m_link->captureAnswerers())
            answer(path);
    }
}
