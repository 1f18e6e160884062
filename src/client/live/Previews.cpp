/*
 * Starts and stops live video, sends PTZ commands to the device behind a window, and remembers
 * which channels a lost device took from which windows. The previews are held by the windows, and
 * this code looks them up there by window, channel or session. closeLost fills m_lost, a start
 * reads it to decide whether the preview resumes, and onOpened removes the window's entry. A start
 * that fails before anything is shown therefore leaves the window waiting.
 */
#include "live/Previews.h"

#include "base/Dispatcher.h"
#include "connection/Connections.h"
#include "windows/Windows.h"

#include <algorithm>

namespace halden {

namespace {

constexpr std::pair<int, PresetAction> kPresetCommands[] = {
    {Ptz::SetPreset, PresetAction::Set},
    {Ptz::DeletePreset, PresetAction::Clear},
    {Ptz::GotoPreset, PresetAction::Goto},
};

constexpr std::pair<int, CruiseCommand::Action> kCruiseCommands[] = {
    {Ptz::AddCruisePoint, CruiseCommand::Action::AddPoint},
    {Ptz::RemoveCruisePoint, CruiseCommand::Action::RemovePoint},
    {Ptz::ClearCruise, CruiseCommand::Action::Clear},
    {Ptz::StartCruise, CruiseCommand::Action::Start},
    {Ptz::StopCruise, CruiseCommand::Action::Stop},
};

bool isMotion(int command)
{
    // Relies on the motion commands lying in one unbroken range from Up to IrisClose. carryOut
    // casts them straight to PtzMotion, so both enumerations must keep the same values.
    return command >= Ptz::Up && command <= Ptz::IrisClose;
}

Status carryOut(Device& device, int channel, int command, int speed, int argument)
{
    if (isMotion(command))
        return device.movePtz(channel, {static_cast<PtzMotion>(command), speed, argument != 0});
    for (const auto& [code, action] : kPresetCommands) {
        if (code == command)
            return device.controlPreset(channel, action, argument);
    }
    for (const auto& [code, action] : kCruiseCommands) {
        // The argument packs three numbers: the lowest byte, the next byte, and all that is above.
        // 0x1E0502 gives 2, 5 and 30.
        if (code == command)
            return device.controlCruise(channel, {action, argument & 0xFF, argument >> 8 & 0xFF, argument >> 16});
    }
    // Reached by a command that is neither a motion nor in one of the tables.
    return Error::NotSupported;
}

} // namespace

Previews::Previews(Preview::Context context, Connections& connections)
    : m_context(std::move(context))
    , m_connections(connections)
{
}

Status Previews::start(int window, const Halden_WindowBinding& source)
{
    const Status status = open(window, source);
    // A failed start also ends what the window was showing before. Only failures are announced
    // here, as a preview that was opened posts its own start result with its first frame or when
    // it closes.
    if (!status) {
        stop(window);
        m_context.windows.messages.post(
            RP_START_RESULT, {source.deviceId, source.channel, source.streamType, {}, {}, failureCode(status.error())});
    }
    return status;
}

Status Previews::open(int window, const Halden_WindowBinding& source)
{
    if (!isWindow(window) || (source.streamType != StreamType::Main && source.streamType != StreamType::Sub))
        return Error::InvalidParam;
    const auto session = m_connections.session(source.deviceId);
    if (!session)
        return session.status();
    return m_context.windows.open(std::make_shared<Preview>(m_context, *session, window, source.channel,
                                                            source.streamType, resumes(window, source)));
}

// Whether the window gets back what it lost. Only the first showing that it is given after the loss can.
bool Previews::resumes(int window, const Halden_WindowBinding& source)
{
    const std::lock_guard lock(m_mutex);
    const auto lost = m_lost.find(window);
    // Device and channel must both match. A window that lost channel 2 of device 7 does not resume
    // when it is given channel 1. The entry is only read here, so a further attempt can still
    // resume.
    return lost != m_lost.end() && lost->second == std::pair<long, int>(source.deviceId, source.channel);
}

bool Previews::stop(int window)
{
    const std::shared_ptr<Preview> preview = find(window);
    return preview && m_context.windows.close(*preview, Showing::Reason::Stopped);
}

bool Previews::stop(long deviceId, int channel)
{
    return closeIf(
        [&](const Preview& preview) { return preview.deviceId() == deviceId && preview.channel() == channel; },
        Showing::Reason::Stopped);
}

void Previews::closeLost(const Session& session)
{
    // This test also records: a window is noted as lost while it is being matched, which is before
    // it closes. Sessions are compared by address, so previews on another session of the same
    // device are left alone.
    const auto noteIfLost = [&](const Preview& preview) {
        if (&preview.session() != &session)
            return false;
        const std::lock_guard lock(m_mutex);
        m_lost[preview.window()] = {preview.deviceId(), preview.channel()};
        return true;
    };
    closeIf(noteIfLost, Showing::Reason::DeviceLost);
}

void Previews::onOpened(const Showing& showing)
{
    const std::lock_guard lock(m_mutex);
    // Taken out whatever is shown now, so a window can resume only once for each loss. The
    // extracted node keeps the pair readable below.
    const auto lost = m_lost.extract(showing.window());
    if (!lost)
        return;
    const auto [deviceId, channel] = lost.mapped();
    // Anything but a live preview does not count as resuming, even when it shows the same device
    // and channel.
    const bool isResumed =
        dynamic_cast<const Preview*>(&showing) && showing.deviceId() == deviceId && showing.channel() == channel;
    const bool isAwaited =
        std::any_of(m_lost.begin(), m_lost.end(), [&](const auto& other) { return other.second == lost.mapped(); });
    // Suppose windows 1 and 2 both lost channel 0 of device 7. When window 1 is given something
    // else, window 2 still waits and the loss goes on; when window 2 is given something else too,
    // it ends.
    if (!isResumed && !isAwaited)
        m_connections.endCarriedLoss(deviceId, channel);
}

bool Previews::closeIf(const std::function<bool(const Preview&)>& test, Showing::Reason reason)
{
    const auto isSuchPreview = [&test](const Showing& showing) {
        // The windows hold other kinds of showing as well, and these never reach the test.
        const auto* const preview = dynamic_cast<const Preview*>(&showing);
        return preview && test(*preview);
    };
    return m_context.windows.closeIf(isSuchPreview, reason);
}

std::shared_ptr<Preview> Previews::find(int window) const
{
    return m_context.windows.find<Preview>(window);
}

Halden_WindowBinding Previews::bindingOf(int window) const
{
    const std::shared_ptr<Preview> preview = find(window);
    if (!preview)
        return {};
    // The leading true tells a real binding from the empty one, in which all is zero.
    return {true, preview->deviceId(), preview->channel(), preview->streamType()};
}

int Previews::sendPtz(int window, int command, int speed, int argument)
{
    const std::shared_ptr<Preview> preview = find(window);
    if (!preview)
        return ClientResult::NothingPlaying;

    // A device may take seconds to answer, so nobody waits here: its answer comes as PLAY_PTZ_RESULT.
    const auto send = [=, channel = preview->channel(), &messages = m_context.windows.messages](Session& session) {
        // An unsupported command also ends up here: sendPtz has by then returned Success, and the
        // error code comes with PLAY_PTZ_RESULT.
        const int code = carryOut(session.device(), channel, command, speed, argument).code();
        messages.post(PLAY_PTZ_RESULT,
                      {session.deviceId(), channel, code, MessageData::number(command), MessageData::number(window)});
    };
    return preview->session().post(send, Session::Lane::Commands) ? ClientResult::Success : ClientResult::Timeout;
}

} // namespace halden
