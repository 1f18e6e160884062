#pragma once

#include "live/Preview.h"

namespace halden {

class Connections;

// Starts and stops live video by window and by channel, and steers what a window shows.
class Previews {
public:
    Previews(Preview::Context context, Connections& connections);

    // RP_START_RESULT follows whatever the result.
    Status start(int window, const Halden_WindowBinding& source);
    // These return whether anything was playing.
    bool stop(int window);
    bool stop(long deviceId, int channel);
    // A window that a loss closes waits for its channel until it is given something else to show. A video loss that
    // the device carries while it is away then ends, unless another window still waits for that channel.
    void closeLost(const Session& session);
    void onOpened(const Showing& showing); // of the windows, for whatever they are given

    std::shared_ptr<Preview> find(int window) const;
    Halden_WindowBinding bindingOf(int window) const;

    // Takes a Ptz command and returns a ClientResult at once: success means that it was sent. The device's own
    // answer follows as PLAY_PTZ_RESULT.
    int sendPtz(int window, int command, int speed, int argument);

private:
    Status open(int window, const Halden_WindowBinding& source);
    bool resumes(int window, const Halden_WindowBinding& source);
    bool closeIf(const std::function<bool(const Preview&)>& test, Showing::Reason reason);

    const Preview::Context m_context;
    Connections& m_connections;

    std::mutex m_mutex;
    std::map<int, std::pair<long, int>> m_lost; // the device and channel that a loss took from a window
};

} // namespace halden
