/*
 * Turns each message into a task on the dispatcher's queue, whose single thread calls the
 * program's callback. Messages and other callbacks all pass through postCall, so one flag, read
 * when a task's turn comes, silences them together.
 */
#include "base/Dispatcher.h"

namespace halden {

namespace {

constexpr std::size_t kCongestionLimit = 10000;

} // namespace

MessageData MessageData::number(long value)
{
    // The number becomes the pointer's value: 5 arrives as address 5, to be cast back and never
    // dereferenced.
    return borrowed(reinterpret_cast<char*>(value)); // NOLINT(performance-no-int-to-ptr): the callback's convention
}

MessageData MessageData::borrowed(char* buffer)
{
    MessageData data;
    data.m_value = buffer;
    return data;
}

MessageData MessageData::text(std::string text)
{
    MessageData data;
    data.m_value = std::move(text);
    return data;
}

char* MessageData::pointer()
{
    auto* const copy = std::get_if<std::string>(&m_value);
    // Points into the text held here, so it is valid only while this object lives. Default-built
    // data gives null.
    return copy ? copy->data() : std::get<char*>(m_value);
}

Dispatcher::Dispatcher(Halden_MsgCallback callback, void* user)
    : m_callback(callback)
    , m_user(user)
{
}

void Dispatcher::post(tagHalden_MsgType type, int subCode, Message message)
{
    if (!m_callback)
        return;
    // The task owns the message, which keeps its texts alive during the callback; mutable, because
    // pointer() is not const.
    postCall([this, type, subCode, message = std::move(message)]() mutable {
        if (message.isObsolete && message.isObsolete())
            return;
        m_callback(type, subCode, message.deviceId, message.channel, message.result, message.data1.pointer(),
                   message.data2.pointer(), static_cast<unsigned long>(message.length), m_user);
    });
}

void Dispatcher::postNotice(const QString& text)
{
    post(CLIENT_MSG_TEXT, TEXT_NOTICE, {0, 0, 0, MessageData::text(text.toStdString())});
}

void Dispatcher::postCall(std::function<void()> call)
{
    m_queue.post([this, call = std::move(call)] {
        if (!m_closed)
            call();
    });
}

bool Dispatcher::isCongested() const
{
    return m_queue.waitingCount() > kCongestionLimit;
}

void Dispatcher::close()
{
    // Must come first: finish still runs the tasks that are due, and only the flag keeps them from
    // calling the program.
    mute();
    m_queue.finish();
}

} // namespace halden
