#pragma once

#include <QString>

#include <map>
#include <memory>

class QMediaPlayer;

// Plays sound files in the background. A sound that is still playing is not started a second time, so a storm of
// alarms costs one player for each file. A missing file or sound device stays silent.
class AlarmSounds {
public:
    AlarmSounds();
    ~AlarmSounds();

    void play(const QString& path);

private:
    std::map<QString, std::unique_ptr<QMediaPlayer>> m_players;
};
