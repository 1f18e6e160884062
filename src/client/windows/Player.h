#pragma once

#include "devices/Stream.h"
#include "windows/Screens.h"
#include "windows/Sound.h"

#include <functional>

namespace halden {

// A port of the player library, playing from construction to destruction.
class Player {
public:
    // Called on the player's threads, and no longer once the destructor has returned.
    struct Outputs {
        std::function<void(const PictureView&)> picture = {};
        std::function<void(const PcmView&)> sound = {};
        std::function<void()> indexed = {}; // from here on a file can be located exactly
        std::function<void()> fileEnded = {};
    };

    // Each is null on failure. A stream's buffer is sized after its key frame, which is not input here.
    static std::unique_ptr<Player> forLive(const Frame& keyFrame, int fluency, Outputs outputs);
    static std::unique_ptr<Player> forRecordedStream(const Frame& keyFrame, Outputs outputs);
    // This one waits for play(). Given the index() of an earlier player of the file, it is indexed at once.
    static std::unique_ptr<Player> forFile(const std::string& path, QByteArray index, Outputs outputs);

    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Streams. A frame is refused while the buffer has no room for it.
    bool suits(const Frame& keyFrame) const;
    bool input(const Frame& frame);
    std::size_t unreadBytes() const;
    bool isDrained() const;
    void setFluency(int level);

    // Files.
    QByteArray index() const; // once indexed
    bool locate(std::time_t secondsFromStart);
    void seekRoughly(double share);
    double playedShare() const;

    // Each step doubles or halves the speed.
    bool play(int speedSteps);
    void setSpeed(int speedSteps);
    void pause();
    bool stepForward();
    bool stepBack();
    // Of the picture on show, by the clock of whoever recorded it; 0 when unknown.
    std::time_t pictureTime() const;

    void setColour(const tagHalden_ColorInfo& colour);
    void setSounding(bool on);
    // The picture on show as a BMP file's bytes; empty before the first.
    QByteArray bitmap() const;

private:
    Player(long port, Outputs outputs);
    static std::unique_ptr<Player> create(Outputs outputs);
    bool openStream(unsigned long mode, std::size_t bufferSize);

    const long m_port;
    const Outputs m_outputs;
    std::size_t m_bufferSize = 0; // 0 for a file
    int m_speedSteps = 0;
};

} // namespace halden
