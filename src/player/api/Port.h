// One numbered port: its objects, which come into being as calls need them, and the steps of their life.
#pragma once

#include "port/CPlayer.h"

namespace vidro {

// Stored for callers that expect window messages; nothing posts them.
struct WindowMessage {
    void* window = nullptr;
    unsigned int message = 0;
};

class Port : public PortContext {
public:
    using PortContext::PortContext;
    ~Port();

    // Creates the source, the sink and the player where they are missing.
    bool CheckPort();

    // Null, with the error recorded, when the object does not exist.
    std::shared_ptr<CPlayer> needPlayer() { return need(player); }
    std::shared_ptr<CDataManager> needSource() { return need(source); }
    std::shared_ptr<CDisplay> needSink() { return need(sink); }

    bool openFile(const char* path);
    bool openStream(std::size_t bufferSize);
    bool play();
    bool stop();
    // Stops a player that is still reading it. Returns the closed source, or null if there was none.
    std::shared_ptr<CDataManager> closeSource();

    SharedSlot<CDisplay> sink;
    SharedSlot<CPlayer> player;
    std::atomic<int> lastError{VIDRO_NO_ERROR};
    std::atomic<int> pictureQuality{0};
    Guarded<WindowMessage> fileEndMessage;
    Guarded<WindowMessage> sizeChangeMessage;

private:
    template <typename T>
    std::shared_ptr<T> need(const SharedSlot<T>& slot)
    {
        auto object = slot.get();
        if (!object)
            lastError = VIDRO_ERROR_ORDER;
        return object;
    }

    // Orders opening, playing, stopping and closing. The index callback of a preset index is called under it, and may
    // go on to play. No other call takes it, so that callbacks can make those while stop() waits for their thread.
    std::recursive_mutex m_lifeMutex;
    std::mutex m_creationMutex;
};

} // namespace vidro
