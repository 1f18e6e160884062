#include "windows/Showing.h"

#include "windows/Windows.h"

namespace halden {

Showing::Showing(Windows& windows, int window, long deviceId, int channel)
    : m_windows(windows)
    , m_window(window)
    , m_deviceId(deviceId)
    , m_channel(channel)
    , m_screen(windows.screens[window])
{
}

Showing::~Showing() = default;

tagHalden_ColorInfo Showing::colour() const
{
    const std::lock_guard lock(m_playerMutex);
    return m_colour;
}

void Showing::setColour(const tagHalden_ColorInfo& colour)
{
    const std::lock_guard lock(m_playerMutex);
    m_colour = colour;
    if (m_player)
        m_player->setColour(colour);
}

void Showing::setSounding(bool on)
{
    const std::lock_guard lock(m_playerMutex);
    m_sounding = on;
    if (m_player)
        m_player->setSounding(on);
}

QByteArray Showing::bitmap() const
{
    const std::shared_ptr<Player> current = player();
    return current ? current->bitmap() : QByteArray();
}

Player::Outputs Showing::outputs()
{
    Player::Outputs outputs;
    outputs.picture = [this](const PictureView& picture) { m_screen.show(m_ticket, picture); };
    outputs.sound = [this, voice = voice()](const PcmView& pcm) {
        if (m_sounding)
            m_windows.sound.play(voice, pcm);
    };
    return outputs;
}

void Showing::setPlayer(std::shared_ptr<Player> player)
{
    const std::lock_guard lock(m_playerMutex);
    m_player.swap(player); // the argument, now the old player, outlives the lock
    if (m_player) {
        m_player->setColour(m_colour);
        m_player->setSounding(m_sounding);
    }
}

std::shared_ptr<Player> Showing::player() const
{
    const std::lock_guard lock(m_playerMutex);
    return m_player;
}

} // namespace halden
