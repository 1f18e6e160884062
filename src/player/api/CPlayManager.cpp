#include "api/CPlayManager.h"

vidro::CPlayManager g_PlayManage;

namespace vidro {

namespace {

bool isPortNumber(long number)
{
    return number >= 0 && number < VIDRO_PORT_COUNT;
}

bool switchSound(const std::shared_ptr<CPlayer>& player, bool on)
{
    if (player)
        player->SetDecAudio(on);
    return player != nullptr;
}

} // namespace

Port* CPlayManager::port(long number)
{
    if (!isPortNumber(number))
        return nullptr;
    std::call_once(m_made[number], [&] { m_ports[number] = std::make_unique<Port>(number); });
    return m_ports[number].get();
}

std::optional<long> CPlayManager::takeFreePort()
{
    const std::lock_guard lock(m_allocationMutex);
    for (long number = 1; number < VIDRO_PORT_COUNT; ++number) {
        if (!m_handedOut[number]) {
            m_handedOut.set(number);
            return number;
        }
    }
    return std::nullopt;
}

bool CPlayManager::freePort(long number)
{
    if (!isPortNumber(number))
        return false;
    const std::lock_guard lock(m_allocationMutex);
    m_handedOut.reset(number);
    return true;
}

bool CPlayManager::playSound(Port& port)
{
    const std::lock_guard lock(m_soundMutex);
    if (!m_sharedSound.empty())
        return false;
    if (m_exclusiveSound && m_exclusiveSound != &port)
        switchSound(m_exclusiveSound->player.get(), false);
    m_exclusiveSound = &port;
    return switchSound(port.player.get(), true);
}

bool CPlayManager::stopSound()
{
    const std::lock_guard lock(m_soundMutex);
    if (!m_sharedSound.empty() || (m_exclusiveSound && !switchSound(m_exclusiveSound->player.get(), false)))
        return false;
    m_exclusiveSound = nullptr;
    return true;
}

bool CPlayManager::shareSound(Port& port)
{
    const std::lock_guard lock(m_soundMutex);
    const auto player = port.needPlayer();
    if (!player || m_exclusiveSound)
        return false;
    m_sharedSound.insert(&port);
    return switchSound(player, true);
}

bool CPlayManager::stopSharingSound(Port& port)
{
    const std::lock_guard lock(m_soundMutex);
    m_sharedSound.erase(&port);
    return switchSound(port.needPlayer(), false);
}

void CPlayManager::releaseSound(const Port& port)
{
    const std::lock_guard lock(m_soundMutex);
    m_sharedSound.erase(&port);
    if (m_exclusiveSound == &port)
        m_exclusiveSound = nullptr;
}

} // namespace vidro
