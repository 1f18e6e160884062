// The table of ports, and what they share: the choice of which are heard, and the file converter.
#pragma once

#include "Vidro.h"
#include "api/Port.h"

#include <bitset>
#include <set>

namespace vidro {

class CPlayManager {
public:
    // Null for a number that is no port's.
    Port* port(long number);

    std::optional<long> takeFreePort();
    bool freePort(long number);

    // Sound is either exclusive to one port or shared by several.
    bool playSound(Port& port);
    bool stopSound();
    bool shareSound(Port& port);
    bool stopSharingSound(Port& port);
    void releaseSound(const Port& port);

    FileConverter& converter() { return m_converter; }
    std::atomic<bool> audioCaptureRequested{false};

private:
    std::mutex m_soundMutex;
    Port* m_exclusiveSound = nullptr;
    std::set<const Port*> m_sharedSound;

    std::mutex m_allocationMutex;
    std::bitset<VIDRO_PORT_COUNT> m_handedOut;

    // Each is made on first use, and then stays.
    std::array<std::once_flag, VIDRO_PORT_COUNT> m_made;
    std::array<std::unique_ptr<Port>, VIDRO_PORT_COUNT> m_ports;

    FileConverter m_converter;
};

} // namespace vidro

VIDRO_API extern vidro::CPlayManager g_PlayManage;
