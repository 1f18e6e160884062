// The pan-tilt head and lens of a simulated channel, with its presets and cruises.
#pragma once

#include "scene/Camera.h"

#include <QJsonObject>

#include <chrono>
#include <map>
#include <optional>

namespace halden::sim {

class PtzHead {
public:
    using Time = std::chrono::steady_clock::time_point;

    Pose pose(Time now);

    Status move(PtzMove move, Time now);
    Status controlPreset(PresetAction action, int preset, Time now);
    Status controlCruise(CruiseCommand command, Time now);

    // The presets and cruises.
    QJsonObject save() const;
    void restore(const QJsonObject& saved);

private:
    struct Stop {
        int preset;
        int staySeconds;
    };

    void halt();
    void glide(float seconds);
    void cruiseOn(Time now);

    std::map<int, Pose> m_presets;
    std::map<int, std::vector<Stop>> m_cruises;

    Pose m_pose;
    Time m_poseTime;
    std::optional<PtzMove> m_move;
    std::optional<Pose> m_target;
    std::vector<Stop> m_cruise; // the one that runs; its next stop first
    Time m_departure;
};

} // namespace halden::sim
