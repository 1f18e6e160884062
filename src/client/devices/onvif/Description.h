// What a camera tells of itself at login: its identity, services, channels and inputs.
#pragma once

#include "SoapClient.h"
#include "devices/Stream.h"

namespace halden::onvif {

constexpr int kMostInputs = 64; // that are kept of a camera's digital inputs

struct MediaProfile {
    QString token;
    int pixels = 0;
    int frameRate = 0; // the limit that is set; 0 when unknown
};

// One video source.
struct Channel {
    QString sourceToken;
    QStringList configurationTokens; // by which events may name it too
    MediaProfile main;               // the largest that can be played
    MediaProfile extra;              // the smallest
    QString ptzProfile;              // empty without PTZ

    const MediaProfile& profile(StreamKind kind) const { return kind == StreamKind::Main ? main : extra; }
};

struct Description {
    DeviceIdentity identity;
    Service media; // of the first or the second version
    Service ptz;
    Service imaging;
    Service events;
    std::vector<Channel> channels;
    QStringList inputs; // the tokens of the digital inputs in the camera's order; empty when it does not list them

    // NotSupported for a camera that has no H.264 or H.265 profile of a size that can be played.
    static Result<Description> fetch(SoapClient& soap, const Patience& patience);
};

} // namespace halden::onvif
