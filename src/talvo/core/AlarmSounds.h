#pragma once

#include <QString>
#include <QThread>

// Plays sound files on a thread of its own, since starting the media backend can take seconds. A sound that is
// still playing is not started a second time, so a storm of alarms costs one player for each file. A missing file
// or sound device stays silent.
class AlarmSounds {
public:
    AlarmSounds() = default;
    ~AlarmSounds();

    void play(const QString& path);

private:
    QThread m_thread;             // started by the first sound
    QObject* m_players = nullptr; // their parent, which lives and dies on that thread
};
