/*
 * Carries two-way talk with one device at a time. Requests to open, stop or clear up a talk become
 * tasks on m_queue, which owns the device number and the line. Samples go out from the
 * microphone's callback through the shared line, while sound from the device is decoded in onFrame
 * and played as the talk voice. Each hang-up advances m_conversation, which tells a late report of
 * an ended talk from one about the current talk.
 */
#include "live/Intercom.h"

#include "VidroTables.h"
#include "base/Dispatcher.h"
#include "base/Notices.h"
#include "connection/Connections.h"
#include "records/media/FxHeader.h"
#include "windows/Sound.h"

namespace halden {

Intercom::Intercom(Connections& connections, Dispatcher& messages, Sound& sound)
    : m_connections(connections)
    , m_messages(messages)
    , m_sound(sound)
{
}

Intercom::~Intercom()
{
    // hangUp works on state that belongs to the queue, so the queue has to be finished before it
    // is called from here.
    m_queue.finish();
    hangUp();
}

// Success means only that the device has a session. The talk itself is opened later on the queue,
// and a failure there comes as a notice.
Status Intercom::start(long deviceId)
{
    const auto session = m_connections.session(deviceId);
    if (session)
        m_queue.post([this, session = *session] { open(*session); });
    else
        m_messages.postNotice(Notices::talkFailed(session.error()));
    return session.status();
}

void Intercom::stop(long deviceId)
{
    m_queue.post([this, deviceId] {
        // Compared on the queue, as m_deviceId belongs to it. A stop for a device that is no
        // longer the one in talk does nothing.
        if (deviceId == m_deviceId)
            hangUp();
    });
}

void Intercom::open(Session& session)
{
    hangUp();
    Result<std::unique_ptr<Talk>> talk = session.device().openTalk(*this);
    if (!talk)
        return m_messages.postNotice(Notices::talkFailed(talk.error()));
    m_deviceId = session.deviceId();
    m_line = std::make_shared<Line>();
    m_line->talk = std::move(*talk);
    m_messages.post(DEV_TALK_STARTED, {m_deviceId, 0, ClientResult::Success});

    // Holds the line itself and not this, so a late call still finds a live mutex, sees the empty
    // talk and drops its samples.
    const auto send = [line = m_line](const std::int16_t* samples, std::size_t count) {
        const std::lock_guard lock(line->mutex);
        if (line->talk)
            static_cast<void>(line->talk->send(samples, count)); // a talk that breaks off says so itself
    };
    m_sound.openMicrophone(send, [&messages = m_messages] { messages.postNotice(Notices::noMicrophone()); });
}

void Intercom::hangUp()
{
    if (const std::shared_ptr<Line> line = std::move(m_line)) {
        {
            // Released again before the microphone is closed, so that a callback waiting for this
            // lock can finish.
            const std::lock_guard lock(line->mutex);
            line->talk.reset();
        }
        m_sound.closeMicrophone();
        m_sound.silence(Sound::Voice::Talk);
    }
    m_deviceId = 0;
    // Counted even without a line. If a talk with number 5 ends by itself but is hung up before
    // the task of onEnded runs, the number is 6 by then and the task leaves the next talk alone.
    ++m_conversation;
}

void Intercom::onFrame(const Frame& frame)
{
    const std::optional<media::FxHeader> header = media::readFxHeader(frame.data, frame.size);
    // A header that claims more bytes than have arrived is refused, since the decoder below trusts
    // its payload length.
    if (!header || header->kind != media::FxKind::Audio || header->frameSize() > frame.size)
        return;
    const bool isALaw = header->audioCodec == media::AudioCodec::ALaw;
    if (!isALaw && header->audioCodec != media::AudioCodec::MuLaw)
        return;

    // Each G.711 byte becomes one 16-bit sample: a payload of 160 bytes needs 320.
    std::vector<unsigned char> pcm(std::size_t{2} * header->payloadLength);
    int size = 0;
    (isALaw ? g711a_Decode : g711u_Decode)(frame.data + header->size(), pcm.data(),
                                           static_cast<int>(header->payloadLength), &size);
    m_sound.play(Sound::Voice::Talk, {reinterpret_cast<const char*>(pcm.data()), size, 16, header->sampleRate});
}

void Intercom::onEnded(Error reason)
{
    m_messages.postNotice(Notices::talkFailed(reason));
    m_queue.post([this, conversation = m_conversation.load()] {
        if (conversation == m_conversation)
            hangUp();
    });
}

} // namespace halden
