// Takes down what a device reports and sends, and decodes it with libavcodec rather than with our player.
#pragma once

#include "Waiting.h"
#include "devices/DeviceNetwork.h"

#include <QSize>

#include <mutex>

namespace halden {

struct Decoded {
    QSize size;
    std::vector<std::uint8_t> luma;

    // The mean difference of a pixel, 0 to 255, within a band of rows given as shares of the height.
    double distanceTo(const Decoded& other, double top = 0, double bottom = 1) const;
    double brightness() const;
};

class Witness final : public DeviceListener, public FrameSink {
public:
    struct Seen {
        int losses = 0;
        std::vector<std::tuple<AlarmKind, int, bool>> alarms;
        std::optional<Error> end;
        int pictures = 0;
        int faults = 0;               // frames with a wrong header, or that do not decode
        std::vector<int> soundCodecs; // of every audio frame
        bool h265 = false;
        int frameRate = 0;
        std::vector<std::time_t> keyTimes; // from the headers
        Decoded newest;
    };

    Witness();
    ~Witness() override;

    Seen seen() const;
    // Returns early when the stream ends.
    [[nodiscard]] bool waitForPictures(int more, std::chrono::milliseconds limit = std::chrono::seconds(30)) const;

    void onConnectionLost() override;
    void onAlarm(const Alarm& alarm) override;
    void onFrame(const Frame& frame) override;
    void onEnded(Error reason) override;

private:
    class Decoder;

    mutable std::mutex m_mutex;
    std::unique_ptr<Decoder> m_decoder;
    Seen m_seen;
};

inline void PrintTo(Error error, std::ostream* out)
{
    *out << "Error " << static_cast<int>(error);
}

} // namespace halden
