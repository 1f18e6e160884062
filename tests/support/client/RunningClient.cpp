/*
 * Starts the client library on a temporary folder with a simulated site, and turns its callbacks
 * into a queue that tests read. The library calls onMessage() or onPosition(), which pack the
 * arguments into a Message and hand it to note(); that runs the handler and then appends to the
 * queue. Tests remove messages with take() and takeAll(), or look at their order with
 * sequenceOf(). The queue is shared between threads, so each access to it holds m_mutex.
 */
#include "RunningClient.h"

#include "ReplaceFile.h"

// Sub code 1 keeps it apart from the kind of a default Message, 0/0.
const RunningClient::Kind RunningClient::kPosition{tagHalden_MsgType(), 1};

namespace {

// Copies during the callback what the pointers lead to, so that a test can read it later. Texts
// are copied up to their terminating zero, records by their size. Other kinds keep just the
// pointers' numeric values.
void copyData(RunningClient::Message& message, const char* data1, const char* data2)
{
    // Each code converts to a Kind with the message type of its enum, so one list can mix codes of
    // several enums.
    const auto isAnyOf = [&](std::initializer_list<RunningClient::Kind> kinds) {
        return std::count(kinds.begin(), kinds.end(), message.kind) > 0;
    };
    const bool isProgress = isAnyOf({PLAY_DOWNLOAD_POS, PLAY_DOWNLOAD_BY_TIME_POS});
    if (isProgress)
        message.bytes2 = data2;
    if (isProgress || isAnyOf({PLAY_CAPTURE, PLAY_DOWNLOAD_STATE, PLAY_DOWNLOAD_BY_TIME_STATE, TEXT_NOTICE}))
        message.bytes1 = data1;
    else if (message.kind == DEV_RECORD_FOUND)
        message.bytes1 = QByteArray(data1, sizeof(tagHalden_RecordInfo));
    else if (message.kind == DEV_LOG_RECORD)
        message.bytes1 = QByteArray(data1, sizeof(tagHalden_LogInfo));
    else if (message.kind == PLAY_VIEW_REMOVED)
        message.bytes1 = QByteArray(data1, sizeof(tagHalden_ViewProjectInfo));
    else if (message.kind == PLAY_TOUR_WINDOW_MODE && data1)
        message.bytes1 = QByteArray(data1, sizeof(tagHalden_ProjectInfo));
}

} // namespace

void PrintTo(const RunningClient::Kind& kind, std::ostream* out)
{
    *out << kind.type << '/' << kind.subCode;
}

RunningClient::RunningClient()
{
    m_site["recorder"] = {{"kind", "hybrid"},
                          {"address", kRecorderAddress},
                          {"analog", "2"},
                          {"digital", "2"},
                          {"offline_channels", "4"},
                          {"names", "Gate, Yard, Dock, Roof"},
                          {"main", "h264 320x240 10"},
                          {"extra", "h264 176x144 10"},
                          {"recorded", "h264 176x144 5"},
                          {"record_days", "2"},
                          {"boot_ms", "200"}};
    m_site["camera"] = {{"address", kCameraAddress},
                        {"password", kCameraPassword},
                        {"serial", "CAM1"},
                        {"main", "h265 320x240 5"},
                        {"boot_ms", "200"}};
}

void RunningClient::SetUp()
{
    start();
}

void RunningClient::TearDown()
{
    Halden_Client_UnInit();
}

// The site file stays in m_home even when the application folder is another. A fatal failure here
// during SetUp() makes GoogleTest skip the test's body.
void RunningClient::startIn(const QString& applicationFolder)
{
    writeSite();
    qputenv("TALVO_SITE", QFile::encodeName(inHome("site.ini")));
    ASSERT_EQ(Halden_Client_Init(qUtf8Printable(applicationFolder), onMessage, this, 0), ClientResult::Success);
    ASSERT_EQ(Halden_Client_UserLogin("admin", "", AccountKind::Local, ""), ClientResult::Success);
}

// The queue is emptied after UnInit, so that messages from the shutdown cannot satisfy a wait of
// the next run. Changes made with setSite() survive, as they are kept in m_site.
void RunningClient::restart()
{
    Halden_Client_UnInit();
    forgetMessages();
    start();
}

// A section or key that is not there yet is added, so a misspelt one raises no error here.
void RunningClient::setSite(const QString& section, const QString& key, const QString& value)
{
    m_site[section][key] = value;
    writeSite();
}

void RunningClient::writeSite() const
{
    QString text;
    for (auto section = m_site.begin(); section != m_site.end(); ++section) {
        text += '[' + section.key() + "]\n";
        for (auto entry = section->begin(); entry != section->end(); ++entry)
            text += entry.key() + " = " + entry.value() + '\n';
    }
    ASSERT_TRUE(replaceFile(inHome("site.ini"), text.toUtf8()));
}

long RunningClient::connectRecorder()
{
    return connect(kRecorderAddress, "", "Recorder");
}

long RunningClient::connectCamera()
{
    return connect(kCameraAddress, kCameraPassword, "Camera");
}

// The login result may arrive before the id is known here; it waits in the queue until take()
// looks for it. The id is returned even when the login fails.
long RunningClient::connect(const char* address, const char* password, const char* name)
{
    const long deviceId =
        Halden_Client_AddDeviceByIP(address, kPort, "admin", password, VendorKind::Default, name, kDefaultGroupId);
    EXPECT_EQ(take(DEV_LOGIN_RESULT, [&](const Message& message) { return message.deviceId == deviceId; }).result, 1);
    return deviceId;
}

// The lock is held for each look at the queue and not between them, so the library can add
// messages meanwhile. The condition runs under the lock and must not call methods that take it
// again. After a timeout the test is marked as failed and gets a default Message.
RunningClient::Message RunningClient::take(Kind kind, const Condition& condition)
{
    std::optional<Message> taken;
    const bool hasCome = waitUntil([&] {
        const std::lock_guard lock(m_mutex);
        const auto found = std::find_if(m_messages.begin(), m_messages.end(), [&](const Message& message) {
            return message.kind == kind && (!condition || condition(message));
        });
        // Once a message is taken, another call of the predicate must not remove a second one.
        if (!taken && found != m_messages.end()) {
            taken = *found;
            m_messages.erase(found);
        }
        return taken.has_value();
    });
    EXPECT_TRUE(hasCome) << "no message " << testing::PrintToString(kind);
    return taken.value_or(Message());
}

std::vector<RunningClient::Message> RunningClient::takeAll(Kind kind)
{
    const std::lock_guard lock(m_mutex);
    // Keeps the order on both sides: taking A from A1 B A2 C leaves B C and returns A1 A2.
    const auto first = std::stable_partition(m_messages.begin(), m_messages.end(),
                                             [&](const Message& message) { return !(message.kind == kind); });
    std::vector<Message> taken(first, m_messages.end());
    m_messages.erase(first, m_messages.end());
    return taken;
}

std::vector<RunningClient::Kind> RunningClient::sequenceOf(const std::vector<Kind>& kinds) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<Kind> sequence;
    for (const Message& message : m_messages) {
        if (std::count(kinds.begin(), kinds.end(), message.kind))
            sequence.push_back(message.kind);
    }
    return sequence;
}

// Messages keep their order, so the refusal of a request for no device marks the end of the queue.
void RunningClient::flushMessages()
{
    Halden_Client_RebootDevice(-1);
    // Compares the id, so that the result of a real device's reboot stays in the queue.
    take(DEV_REBOOT_RESULT, [](const Message& message) { return message.deviceId == -1; });
}

void RunningClient::forgetMessages()
{
    const std::lock_guard lock(m_mutex);
    m_messages.clear();
}

void RunningClient::onMessage(tagHalden_MsgType type, int subCode, long deviceId, int channel, int result, char* data1,
                              char* data2, unsigned long length, void* fixture)
{
    Message message{{type, subCode},
                    deviceId,
                    channel,
                    result,
                    reinterpret_cast<long>(data1),
                    reinterpret_cast<long>(data2),
                    static_cast<long>(length)};
    copyData(message, data1, data2);
    static_cast<RunningClient*>(fixture)->note(message);
}

// The position callback has no message type, so its values are fitted into the fields of a
// Message.
void RunningClient::onPosition(long window, long position, long time, void* fixture)
{
    static_cast<RunningClient*>(fixture)->note({kPosition, window, 0, static_cast<int>(position), 0, 0, time});
}

void RunningClient::note(const Message& message)
{
    // Runs outside the lock, so a handler may call takeAll() or sequenceOf(). The message is
    // queued only afterwards: a test that has taken it knows that the handler is done with it.
    if (handler)
        handler(message);
    const std::lock_guard lock(m_mutex);
    m_messages.push_back(message);
}
