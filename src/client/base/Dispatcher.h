#pragma once

#include "HaldenClient.h"
#include "base/TaskQueue.h"
#include "devices/Result.h"

#include <atomic>
#include <string>
#include <variant>

namespace halden {

// What one of a message's two pointers carries.
class MessageData {
public:
    MessageData() = default;

    // A plain integer in place of the pointer.
    static MessageData number(long value);
    // A buffer of the caller, handed back.
    static MessageData borrowed(char* buffer);
    // Copies, which live until the callback returns.
    static MessageData text(std::string text);
    template <typename Record>
    static MessageData copyOf(const Record& record)
    {
        return text(std::string(reinterpret_cast<const char*>(&record), sizeof record));
    }

    char* pointer();

private:
    std::variant<char*, std::string> m_value;
};

// The arguments of a message; Messages.h says what they mean for each sub-code.
struct Message {
    long deviceId = 0;
    int channel = 0;
    int result = 0;
    MessageData data1 = {};
    MessageData data2 = {};
    long length = 0;
    std::function<bool()> isObsolete = {}; // asked just before delivery, for answers that a newer request voids
};

// For the messages that tell a failure by its sign, where the unknown error would pass for a success.
constexpr int failureCode(Error error)
{
    return static_cast<int>(error == Error::Failed ? Error::ConnectFailed : error);
}

// Delivers messages to the program in the order they were posted, on one thread and under no lock, so that a handler
// may call back into the library. Posting never waits, and is safe under any lock.
class Dispatcher {
public:
    Dispatcher(Halden_MsgCallback callback, void* user);

    void post(tagHalden_DeviceMsg code, Message message) { post(CLIENT_MSG_DEVICE, code, std::move(message)); }
    void post(tagHalden_RealPlayMsg code, Message message) { post(CLIENT_MSG_REALPLAY, code, std::move(message)); }
    void post(tagHalden_PlayMsg code, Message message) { post(CLIENT_MSG_PLAY, code, std::move(message)); }
    void post(tagHalden_ConfigMsg code, Message message) { post(CLIENT_MSG_CONFIG, code, std::move(message)); }
    void post(::AlarmKind kind, Message message) { post(CLIENT_MSG_ALARM, kind, std::move(message)); }
    // A text for the operator.
    void postNotice(const QString& text);
    // Any other callback of the program, in order with the messages.
    void postCall(std::function<void()> call);

    // True while the program lags far behind. Answers are never dropped, but progress reports and alarm floods are.
    bool isCongested() const;

    // Drops what waits and what follows; a handler may still be running.
    void mute() { m_closed = true; }
    // The same, and waits for that handler.
    void close();
    bool isCurrentThread() const { return m_queue.isCurrentThread(); }

private:
    void post(tagHalden_MsgType type, int subCode, Message message);

    const Halden_MsgCallback m_callback;
    void* const m_user;
    std::atomic<bool> m_closed{false};
    TaskQueue m_queue{"halden-messages"};
};

} // namespace halden
