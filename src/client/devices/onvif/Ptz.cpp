#include "Ptz.h"

#include "Connection.h"

namespace halden::onvif::ptz {

namespace {

struct Direction {
    int pan = 0;
    int tilt = 0;
    int zoom = 0;
    int focus = 0;
};

// By PtzMotion.
constexpr Direction kDirections[] = {{0, 1}, {0, -1}, {-1, 0},    {1, 0},    {-1, 1},      {-1, -1},
                                     {1, 1}, {1, -1}, {0, 0, -1}, {0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, -1}};

QString velocity(int direction, PtzMove move)
{
    return QString::number(direction * std::clamp(move.speed, 1, 8) / 8.0);
}

Request focusRequest(const Description& camera, const Channel& channel, Direction direction, PtzMove move)
{
    const Element source("VideoSourceToken", channel.sourceToken);
    if (move.stop)
        return {camera.imaging, "Stop", {source}};
    const Element continuous("Continuous", std::vector<Element>{{"Speed", velocity(direction.focus, move)}});
    return {camera.imaging, "Move", {source, Element::typed("Focus", {continuous})}};
}

Request headRequest(const Description& camera, const Channel& channel, Direction direction, PtzMove move)
{
    const Element profile("ProfileToken", channel.ptzProfile);
    const bool zooms = direction.zoom != 0;
    if (move.stop)
        return {
            camera.ptz, "Stop", {profile, {"PanTilt", zooms ? "false" : "true"}, {"Zoom", zooms ? "true" : "false"}}};
    Element vector(zooms ? "Zoom" : "PanTilt", QString());
    vector.attributes.emplace_back("x", velocity(zooms ? direction.zoom : direction.pan, move));
    if (!zooms)
        vector.attributes.emplace_back("y", velocity(direction.tilt, move));
    return {camera.ptz, "ContinuousMove", {profile, Element::typed("Velocity", {vector})}};
}

// Empty when there is no such preset.
QString presetToken(const Node& presets, const QString& number)
{
    QString token;
    for (const Node& preset : presets.all("Preset")) {
        const QString name = preset["Name"].text();
        if (name == number)
            return preset.attribute("token");
        if (preset.attribute("token") == number && name.toInt() == 0) // not one of ours under another number
            token = number;
    }
    return token;
}

} // namespace

Status move(const Connection& connection, int channel, PtzMove move)
{
    const auto motion = static_cast<std::size_t>(move.motion);
    if (motion >= std::size(kDirections))
        return Error::NotSupported;
    const Direction direction = kDirections[motion];
    const Description& camera = connection.description();
    const Channel& source = camera.channels[channel];
    if (direction.focus == 0 && source.ptzProfile.isEmpty())
        return Error::NotSupported;
    return connection.call((direction.focus != 0 ? focusRequest : headRequest)(camera, source, direction, move))
        .status();
}

Status controlPreset(const Connection& connection, int channel, PresetAction action, int preset)
{
    const Description& camera = connection.description();
    const Element profile("ProfileToken", camera.channels[channel].ptzProfile);
    if (profile.text.isEmpty())
        return Error::NotSupported;
    const Result<Node> presets = connection.call({camera.ptz, "GetPresets", {profile}});
    if (!presets)
        return presets.error();

    const Element token("PresetToken", presetToken(*presets, QString::number(preset)));
    Request request{camera.ptz, action == PresetAction::Goto ? "GotoPreset" : "RemovePreset", {profile}};
    if (action == PresetAction::Set) {
        request.operation = "SetPreset";
        request.parameters.emplace_back("PresetName", preset);
    } else if (token.text.isEmpty()) {
        return Error::InvalidParam;
    }
    if (!token.text.isEmpty())
        request.parameters.push_back(token);
    return connection.call(request).status();
}

} // namespace halden::onvif::ptz
