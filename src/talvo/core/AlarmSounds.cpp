#include "AlarmSounds.h"

#include <QFile>
#include <QMediaPlayer>
#include <QUrl>

AlarmSounds::AlarmSounds() = default;
AlarmSounds::~AlarmSounds() = default;

void AlarmSounds::play(const QString& path)
{
    if (!QFile::exists(path))
        return;

    std::unique_ptr<QMediaPlayer>& player = m_players[path];
    if (!player)
        player = std::make_unique<QMediaPlayer>();
    if (player->state() == QMediaPlayer::PlayingState)
        return;

    // Setting the file anew also clears an error, so a sound device that comes back is used again.
    player->setMedia(QUrl::fromLocalFile(path));
    player->play();
}
