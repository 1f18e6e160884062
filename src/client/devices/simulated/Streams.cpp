#include "Streams.h"

#include "media/ChannelFeed.h"

namespace halden::sim {

namespace {

using Clock = StopSignal::Clock;
using Pause = Result<Clock::duration>;

// Repeats a step on a thread of its own. The step tells how long it is until the next, or why there is none.
class Pacer {
public:
    Pacer(const Link& link, FrameSink& sink, std::function<Pause()> step)
        : m_step(std::move(step))
    {
        const Pause delay = link.withUnit([](Unit& unit) { return Pause(unit.profile().conditions.delay); });
        m_thread = std::thread([this, &sink, delay] { run(sink, delay ? *delay : Clock::duration()); });
    }

    ~Pacer()
    {
        m_stop.raise();
        m_thread.join();
    }

private:
    void run(FrameSink& sink, Clock::duration delay)
    {
        for (Clock::time_point due = Clock::now() + delay; m_stop.sleepUntil(due);) {
            const Pause pause = m_step();
            if (!pause)
                return sink.onEnded(pause.error());
            // What a busy machine has missed is left out rather than made up for in a burst.
            due = std::max(due + *pause, Clock::now() - *pause);
        }
    }

    std::function<Pause()> m_step;
    StopSignal m_stop;
    std::thread m_thread;
};

class LiveStream final : public Stream {
public:
    LiveStream(Link link, int channel, StreamKind kind, FrameSink& sink)
        : m_link(std::move(link))
        , m_channel(channel)
        , m_kind(kind)
        , m_sink(sink)
        , m_pacer(m_link, sink, [this] { return step(); })
    {
    }

private:
    Pause step()
    {
        Shot shot;
        Encoding encoding;
        const Status status = m_link.withUnit([&](Unit& unit) {
            shot = unit.liveShot(m_channel);
            encoding = unit.configuration().encoding(m_channel, m_kind);
            return Status();
        });
        const Result<Frame> picture = status ? m_feed.picture(shot, encoding) : status.error();
        if (!picture)
            return picture.error();
        m_sink.onFrame(*picture);
        while (const std::optional<Frame> sound = m_feed.sound())
            m_sink.onFrame(*sound);
        return Clock::duration(m_feed.pictureLength());
    }

    const Link m_link;
    const int m_channel;
    const StreamKind m_kind;
    FrameSink& m_sink;
    ChannelFeed m_feed;
    Pacer m_pacer;
};

class TalkStream final : public Talk {
public:
    TalkStream(Link link, FrameSink& sink)
        : m_link(std::move(link))
        , m_sink(sink)
        , m_pacer(m_link, sink, [this] { return step(); })
    {
    }

    // The speaker stands on premises where nobody listens.
    Status send(const std::int16_t*, std::size_t) override
    {
        return m_link.withUnit([](Unit&) { return Status(); });
    }

private:
    Pause step()
    {
        const auto now = m_link.withUnit([](Unit& unit) { return Result<std::time_t>(unit.now()); });
        if (!now)
            return now.error();
        m_sink.onFrame(m_microphone.listen(*now));
        return Clock::duration(Microphone::kFrameLength);
    }

    const Link m_link;
    FrameSink& m_sink;
    Microphone m_microphone;
    Pacer m_pacer;
};

class ArchiveReader final : public RecordReader {
public:
    ArchiveReader(Link link, Shot shot, Encoding encoding, std::vector<TimeSpan> spans)
        : m_link(std::move(link))
        , m_shot(std::move(shot))
        , m_encoding(std::move(encoding))
        , m_spans(std::move(spans))
    {
    }

    Result<std::optional<Frame>> read() override
    {
        if (const Status status = m_link.withUnit([](Unit& unit) { return unit.forcedResult("read"); }); !status)
            return status.error();
        if (const std::optional<Frame> sound = m_feed.sound())
            return sound;
        if (m_span < m_spans.size() && pictureTime() >= static_cast<double>(m_spans[m_span].end)) {
            // Only key frames carry a time, so every file starts with one.
            ++m_span;
            m_picture = 0;
            m_feed.restart();
        }
        if (m_span == m_spans.size())
            return std::optional<Frame>();

        m_shot.time = pictureTime();
        ++m_picture;
        const Result<Frame> picture = m_feed.picture(m_shot, m_encoding);
        if (!picture)
            return picture.error();
        return std::optional(*picture);
    }

private:
    double pictureTime() const
    {
        return static_cast<double>(m_spans[m_span].begin) + static_cast<double>(m_picture) / m_encoding.frameRate;
    }

    const Link m_link;
    Shot m_shot;
    const Encoding m_encoding;
    const std::vector<TimeSpan> m_spans;
    std::size_t m_span = 0;
    int m_picture = 0; // within the span
    ChannelFeed m_feed;
};

} // namespace

std::unique_ptr<Stream> startLive(Link link, int channel, StreamKind kind, FrameSink& sink)
{
    return std::make_unique<LiveStream>(std::move(link), channel, kind, sink);
}

std::unique_ptr<Talk> startTalk(Link link, FrameSink& sink)
{
    return std::make_unique<TalkStream>(std::move(link), sink);
}

std::unique_ptr<RecordReader> readRecorded(Link link, Shot shot, Encoding encoding, std::vector<TimeSpan> spans)
{
    return std::make_unique<ArchiveReader>(std::move(link), std::move(shot), std::move(encoding), std::move(spans));
}

} // namespace halden::sim
