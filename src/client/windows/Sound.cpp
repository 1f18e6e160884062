#include "windows/Sound.h"

#include "base/LoopQueue.h"

#include <QAudioInput>
#include <QAudioOutput>
#include <QDebug>
#include <QEventLoop>

#include <future>
#include <thread>

namespace halden {

namespace {

constexpr int kTalkSampleRate = 8000;
constexpr qint64 kMaxBacklogMicroseconds = 1'000'000; // a recording's sound comes in bursts
constexpr int kMaxWaitingTasks = 100;

// The sound system starts only when its buffer is full, so this is also the delay. The player hands out each block of
// sound with the picture that it came with, so sound is heard up to this much after its pictures: little enough to keep
// to them, and room for two blocks of a camera's sound, so that one block a little late is not heard as a gap.
constexpr qint64 bufferMicroseconds(Sound::Voice voice)
{
    return voice == Sound::Voice::Talk ? 250'000 : 80'000;
}

QAudioFormat monoFormat(int bitsPerSample, int sampleRate)
{
    QAudioFormat format;
    format.setCodec("audio/pcm");
    format.setChannelCount(1);
    format.setSampleRate(sampleRate);
    format.setSampleSize(bitsPerSample);
    format.setSampleType(bitsPerSample == 8 ? QAudioFormat::UnSignedInt : QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    return format;
}

class Speaker {
public:
    void play(Sound::Voice voice, const QByteArray& samples, const QAudioFormat& format)
    {
        if (format != m_format)
            open(voice, format);
        if (!m_sink)
            return;
        if (m_backlog.size() > format.bytesForDuration(kMaxBacklogMicroseconds))
            m_backlog.clear();
        m_backlog += samples;
        const int room = m_output->bytesFree() / format.bytesPerFrame() * format.bytesPerFrame();
        if (const qint64 written = room > 0 ? m_sink->write(m_backlog.left(room)) : 0; written > 0)
            m_backlog.remove(0, static_cast<int>(written));
    }

private:
    void open(Sound::Voice voice, const QAudioFormat& format)
    {
        m_format = format;
        m_sink = nullptr;
        m_backlog.clear();
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
        if (device.isNull()) {
            qWarning() << "there is no speaker to play sound on";
            return;
        }
        m_output = std::make_unique<QAudioOutput>(device, format);
        m_output->setBufferSize(format.bytesForDuration(bufferMicroseconds(voice)));
        m_sink = m_output->start();
    }

    QAudioFormat m_format;
    std::unique_ptr<QAudioOutput> m_output;
    QIODevice* m_sink = nullptr;
    QByteArray m_backlog;
};

std::unique_ptr<QAudioInput> openDefaultMicrophone(const Sound::Listener& listener)
{
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    if (device.isNull())
        return nullptr;
    auto input = std::make_unique<QAudioInput>(device, monoFormat(16, kTalkSampleRate));
    QIODevice* const source = input->start();
    if (!source || input->error() != QAudio::NoError)
        return nullptr;
    QObject::connect(source, &QIODevice::readyRead, source, [source, listener] {
        const QByteArray bytes = source->readAll();
        listener(reinterpret_cast<const std::int16_t*>(bytes.constData()), bytes.size() / sizeof(std::int16_t));
    });
    return input;
}

} // namespace

// Qt's audio objects, and the event loop that they need.
class Sound::Hardware {
public:
    Hardware()
    {
        std::promise<void> running;
        std::future<void> started = running.get_future();
        m_thread = std::thread([this, running = std::move(running)]() mutable {
            QEventLoop loop;
            LoopQueue tasks;
            m_loop = &loop;
            m_tasks = &tasks;
            running.set_value();
            loop.exec();
            speakers.clear();
            microphone.reset();
        });
        started.wait();
    }

    ~Hardware()
    {
        m_tasks->post([this] { m_loop->quit(); });
        m_thread.join();
    }

    void post(std::function<void(Hardware&)> task)
    {
        ++waitingCount;
        m_tasks->post([this, task = std::move(task)] {
            --waitingCount;
            task(*this);
        });
    }

    std::atomic<int> waitingCount{0};
    std::map<Voice, Speaker> speakers;
    std::unique_ptr<QAudioInput> microphone;

private:
    std::thread m_thread;
    QEventLoop* m_loop = nullptr;
    LoopQueue* m_tasks = nullptr;
};

Sound::Sound() = default;
Sound::~Sound() = default;

Sound::Hardware& Sound::hardware()
{
    std::call_once(m_started, [this] { m_hardware = std::make_unique<Hardware>(); });
    return *m_hardware;
}

void Sound::play(Voice voice, const PcmView& pcm)
{
    if (hardware().waitingCount > kMaxWaitingTasks)
        return;
    hardware().post([voice, samples = QByteArray(pcm.data, pcm.size), bits = pcm.bitsPerSample, rate = pcm.sampleRate](
                        Hardware& hardware) { hardware.speakers[voice].play(voice, samples, monoFormat(bits, rate)); });
}

void Sound::silence(Voice voice)
{
    hardware().post([voice](Hardware& hardware) { hardware.speakers.erase(voice); });
}

void Sound::openMicrophone(Listener listener, std::function<void()> whenMissing)
{
    hardware().post([listener = std::move(listener), whenMissing = std::move(whenMissing)](Hardware& hardware) {
        hardware.microphone = openDefaultMicrophone(listener);
        if (!hardware.microphone)
            whenMissing();
    });
}

void Sound::closeMicrophone()
{
    hardware().post([](Hardware& hardware) { hardware.microphone.reset(); });
}

} // namespace halden
