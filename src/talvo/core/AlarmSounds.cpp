#include "AlarmSounds.h"

#include "QueueOrder.h"

#include <QFile>
#include <QMediaPlayer>
#include <QUrl>

namespace {

void playUnder(QObject* players, const QString& path)
{
    if (players->thread()->isInterruptionRequested() || !QFile::exists(path))
        return;

    auto* player = players->findChild<QMediaPlayer*>(path, Qt::FindDirectChildrenOnly);
    if (!player) {
        player = new QMediaPlayer(players);
        player->setObjectName(path);
        // A player that has finished would hold on to the sound device.
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [player](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) {
                player->setObjectName({});
                player->deleteLater();
            }
        });
    }
    if (player->state() == QMediaPlayer::PlayingState)
        return;

    // Setting the file anew also clears an error, so a sound device that comes back is used again.
    player->setMedia(QUrl::fromLocalFile(path));
    player->play();
}

} // namespace

AlarmSounds::~AlarmSounds()
{
    m_thread.requestInterruption();
    m_thread.quit();
    m_thread.wait();
}

void AlarmSounds::play(const QString& path)
{
    if (!m_players) {
        m_players = new QObject;
        m_players->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_players, &QObject::deleteLater);
        m_thread.setObjectName("alarm sounds");
        m_thread.start();
    }
    QMetaObject::invokeMethod(m_players, QueueOrder::posted([players = m_players, path] { playUnder(players, path); }));
}
