/*
 * Works out where a simulated head points from the time that has passed, with no timer of its own:
 * pose() advances the head from the last time it was asked to the given one. A head turns by hand,
 * glides to a preset or runs a cruise, and the commands first call pose() so that the motion so
 * far counts before they change it. Presets and cruises go through save() and restore(); the pose
 * and the running motion do not.
 */
#include "PtzHead.h"

#include <QJsonArray>

#include <cmath>

namespace halden::sim {

namespace {

constexpr int kMostPresets = 255;
constexpr std::size_t kMostStops = 64;

// How far the head and lens go. Pan has no stop: it turns round and is kept within half a turn either way.
constexpr Pose kLowest{-180, -60, 0.8F, -1, -1};
constexpr Pose kHighest{180, 45, 12, 1, 1};

// What each motion does to the pose in a second, for each step of speed. Zoom is in doublings.
constexpr Pose kRates[] = {
    {0, 3, 0},           {0, -3, 0},           {-4, 0, 0},     {4, 0, 0},     {-4, 3, 0},        {-4, -3, 0},
    {4, 3, 0},           {4, -3, 0},           {0, 0, -0.15F}, {0, 0, 0.15F}, {0, 0, 0, -0.08F}, {0, 0, 0, 0.08F},
    {0, 0, 0, 0, 0.08F}, {0, 0, 0, 0, -0.08F},
};

// Pan and tilt are divided by the zoom, so the picture shifts at a like pace however far the lens
// is in: panning at speed 8 covers 32 degrees a second at zoom 1 and 8 at zoom 4. The motion must
// be an index into kRates, which PtzHead::move() checks.
Pose moved(Pose pose, PtzMove move, float seconds)
{
    const Pose& rate = kRates[static_cast<int>(move.motion)];
    const float steps = seconds * static_cast<float>(std::clamp(move.speed, 1, 8));
    pose.pan = std::remainder(pose.pan + rate.pan * steps / pose.zoom, 360.F);
    pose.tilt = std::clamp(pose.tilt + rate.tilt * steps / pose.zoom, kLowest.tilt, kHighest.tilt);
    pose.zoom = std::clamp(pose.zoom * std::exp2(rate.zoom * steps), kLowest.zoom, kHighest.zoom);
    pose.focus = std::clamp(pose.focus + rate.focus * steps, kLowest.focus, kHighest.focus);
    pose.iris = std::clamp(pose.iris + rate.iris * steps, kLowest.iris, kHighest.iris);
    return pose;
}

// A saved preset's number, or 0 as for a missing one when it is no number or lies beyond the head's stops, so that
// it is never cast to a float it does not fit nor taken to a picture that it would spoil.
float savedWithin(const QJsonValue& value, float lowest, float highest)
{
    const double number = value.toDouble();
    return number >= lowest && number <= highest ? static_cast<float>(number) : 0.F; // NaN fails both
}

// Any pan is a direction; a finite one is brought within half a turn, as the head's moves keep it.
float savedPan(const QJsonValue& value)
{
    // The remainder is taken as a double, so that a huge finite number is small before it becomes
    // a float.
    const double pan = value.toDouble();
    return std::isfinite(pan) ? static_cast<float>(std::remainder(pan, 360.0)) : 0.F;
}

} // namespace

// The first interval counts from a default m_poseTime and may be very long. It moves nothing,
// because the commands call this before they set m_move or m_target.
Pose PtzHead::pose(Time now)
{
    const float seconds = std::chrono::duration<float>(now - m_poseTime).count();
    m_poseTime = now;
    if (m_move)
        m_pose = moved(m_pose, *m_move, seconds);
    if (m_target)
        glide(seconds);
    // One call goes on by one stop at most, however late it comes.
    if (!m_cruise.empty() && now >= m_departure)
        cruiseOn(now);
    return m_pose;
}

void PtzHead::glide(float seconds)
{
    constexpr float kDegreesPerSecond = 90;
    const Pose target = m_target.value_or(m_pose);
    // The shorter way round: from 170 to -170 degrees is 20 and not -340.
    const float pan = std::remainder(target.pan - m_pose.pan, 360.F);
    const float tilt = target.tilt - m_pose.tilt;
    const float zoom = target.zoom - m_pose.zoom;
    // The axis with the longest way sets the time, and the others slow down to arrive with it. A
    // step of 1 in zoom counts as 15 degrees, so going from zoom 1 to 7 takes a second.
    const float left = std::max({std::abs(pan), std::abs(tilt), std::abs(zoom) * 15}) / kDegreesPerSecond;
    // Also catches a head that is there already, where left is 0 and the divisions below would
    // fail. Focus and iris take the target's values only here.
    if (seconds >= left) {
        m_pose = target;
        m_target.reset();
        return;
    }
    m_pose.pan += pan * seconds / left;
    m_pose.tilt += tilt * seconds / left;
    m_pose.zoom += zoom * seconds / left;
}

// Sends the head to the front stop and puts that stop last, so the cruise goes round. The stay
// counts from setting out, so the glide is part of it. A stop whose preset is missing leaves
// m_departure as it was, and a later pose() tries the next one.
void PtzHead::cruiseOn(Time now)
{
    const Stop stop = m_cruise.front();
    std::rotate(m_cruise.begin(), m_cruise.begin() + 1, m_cruise.end());
    if (const auto preset = m_presets.find(stop.preset); preset != m_presets.end()) {
        m_target = preset->second;
        m_departure = now + std::chrono::seconds(std::max(1, stop.staySeconds));
    }
}

void PtzHead::halt()
{
    m_move.reset();
    m_target.reset();
    m_cruise.clear();
}

Status PtzHead::move(PtzMove move, Time now)
{
    if (static_cast<std::size_t>(move.motion) >= std::size(kRates))
        return Error::InvalidParam;
    pose(now);
    halt();
    // A stop ends a glide or a cruise as well, whichever motion it names.
    if (!move.stop)
        m_move = move;
    return {};
}

Status PtzHead::controlPreset(PresetAction action, int preset, Time now)
{
    // Refusing a Goto to a missing preset here keeps m_presets[preset] below from creating one.
    if (preset < 1 || preset > kMostPresets || (action == PresetAction::Goto && m_presets.count(preset) == 0))
        return Error::InvalidParam;
    pose(now);
    switch (action) {
    case PresetAction::Set:
        m_presets[preset] = m_pose;
        break;
    case PresetAction::Clear:
        m_presets.erase(preset);
        break;
    case PresetAction::Goto:
        halt();
        m_target = m_presets[preset];
        break;
    }
    return {};
}

Status PtzHead::controlCruise(CruiseCommand command, Time now)
{
    using Action = CruiseCommand::Action;
    pose(now);
    // This creates an empty list for a new number, which save() writes nothing for.
    std::vector<Stop>& stops = m_cruises[command.cruise];
    switch (command.action) {
    case Action::AddPoint:
        if (stops.size() >= kMostStops)
            return Error::InvalidParam;
        stops.push_back({command.preset, command.staySeconds});
        break;
    case Action::RemovePoint:
        stops.erase(
            std::remove_if(stops.begin(), stops.end(), [&](Stop stop) { return stop.preset == command.preset; }),
            stops.end());
        break;
    case Action::Clear:
        stops.clear();
        break;
    case Action::Start:
        if (stops.empty())
            return Error::InvalidParam;
        halt();
        // A copy, so later changes to the stored cruise leave the running one alone.
        m_cruise = stops;
        cruiseOn(now);
        break;
    case Action::Stop:
        halt();
        break;
    }
    return {};
}

QJsonObject PtzHead::save() const
{
    QJsonArray presets;
    for (const auto& [number, pose] : m_presets)
        presets.append(QJsonArray{number, pose.pan, pose.tilt, pose.zoom, pose.focus, pose.iris});
    QJsonArray stops;
    for (const auto& [number, cruise] : m_cruises) {
        for (const Stop& stop : cruise)
            stops.append(QJsonArray{number, stop.preset, stop.staySeconds});
    }
    return {{"presets", presets}, {"stops", stops}};
}

// Stops are appended in the order saved, so this expects a head that has no cruises yet.
void PtzHead::restore(const QJsonObject& saved)
{
    for (const QJsonValue preset : saved["presets"].toArray()) {
        m_presets[preset[0].toInt()] = {
            savedPan(preset[1]),
            savedWithin(preset[2], kLowest.tilt, kHighest.tilt),
            std::max(savedWithin(preset[3], kLowest.zoom, kHighest.zoom), kLowest.zoom),
            savedWithin(preset[4], kLowest.focus, kHighest.focus),
            savedWithin(preset[5], kLowest.iris, kHighest.iris),
        };
    }
    for (const QJsonValue stop : saved["stops"].toArray())
        m_cruises[stop[0].toInt()].push_back({stop[1].toInt(), stop[2].toInt()});
}

} // namespace halden::sim
