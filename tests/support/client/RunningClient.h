#pragma once

#include "HaldenClient.h"
#include "Waiting.h"

#include <QMap>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <mutex>

// The client library by itself, on a new application folder and a simulated site, with the administrator logged in.
// (LoggedIn is the same with the facade on top.)
class RunningClient : public testing::Test {
public:
    static constexpr int kPort = 34567;
    static constexpr char kRecorderAddress[] = "127.0.0.20"; // "recorder": 2 + 2 channels, the last without a camera
    static constexpr char kCameraAddress[] = "127.0.0.21";   // "camera": H.265, serial CAM1, password kCameraPassword
    static constexpr char kCameraPassword[] = "tangerine-7";

    struct Kind {
        Kind(tagHalden_MsgType type, int subCode)
            : type(type)
            , subCode(subCode)
        {
        }
        template <typename Code>
        Kind(Code code)
            : Kind(typeOf(code), code)
        {
        }
        bool operator==(const Kind& other) const { return type == other.type && subCode == other.subCode; }

        tagHalden_MsgType type;
        int subCode;

    private:
        static tagHalden_MsgType typeOf(tagHalden_DeviceMsg) { return CLIENT_MSG_DEVICE; }
        static tagHalden_MsgType typeOf(tagHalden_RealPlayMsg) { return CLIENT_MSG_REALPLAY; }
        static tagHalden_MsgType typeOf(tagHalden_PlayMsg) { return CLIENT_MSG_PLAY; }
        static tagHalden_MsgType typeOf(tagHalden_ConfigMsg) { return CLIENT_MSG_CONFIG; }
        static tagHalden_MsgType typeOf(tagHalden_TextMsg) { return CLIENT_MSG_TEXT; }
        static tagHalden_MsgType typeOf(AlarmKind) { return CLIENT_MSG_ALARM; }
    };
    // Calls of the position callback count as messages: the window is the device, the position the result, and the
    // time the length.
    static const Kind kPosition;

    struct Message {
        Kind kind{tagHalden_MsgType(), 0};
        long deviceId = 0;
        int channel = 0;
        int result = 0;
        long data1 = 0; // as numbers
        long data2 = 0;
        long length = 0;
        QByteArray bytes1 = {}; // copies, where the pointers lead to texts or records of the library
        QByteArray bytes2 = {};

        template <typename Record>
        Record record() const
        {
            return bytes1.size() == sizeof(Record) ? *reinterpret_cast<const Record*>(bytes1.constData()) : Record();
        }
    };
    using Condition = std::function<bool(const Message&)>;

protected:
    RunningClient();
    void SetUp() override;
    void TearDown() override;

    // Init and the administrator's login; then UnInit, and the same again.
    void start() { startIn(m_home.path()); }
    void startIn(const QString& applicationFolder);
    void restart();
    QString inHome(const QString& relativePath) const { return m_home.filePath(relativePath); }

    // Changes a key of the site file; docs/simulated-site.md lists them.
    void setSite(const QString& section, const QString& key, const QString& value);
    // These add the device and wait for its login.
    long connectRecorder();
    long connectCamera();

    // Waits for the first such message that has not been taken yet, and takes it. Fails the test when none comes.
    Message take(Kind kind, const Condition& condition = {});
    // Those that have come so far, without waiting.
    std::vector<Message> takeAll(Kind kind);
    // The kinds of the messages that have come and were not taken, in order; only those listed.
    std::vector<Kind> sequenceOf(const std::vector<Kind>& kinds) const;
    // Waits until all that the library has posted so far has been delivered.
    void flushMessages();
    void forgetMessages();

    static void onPosition(long window, long position, long time, void* fixture);

    std::function<void(const Message&)> handler; // runs on the library's thread; to be set before start()

private:
    static void onMessage(tagHalden_MsgType type, int subCode, long deviceId, int channel, int result, char* data1,
                          char* data2, unsigned long length, void* fixture);
    long connect(const char* address, const char* password, const char* name);
    void writeSite() const;
    void note(const Message& message);

    QTemporaryDir m_home;
    QMap<QString, QMap<QString, QString>> m_site;

    mutable std::mutex m_mutex;
    std::vector<Message> m_messages;
};

void PrintTo(const RunningClient::Kind& kind, std::ostream* out);
