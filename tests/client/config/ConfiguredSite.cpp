/*
 * Writes a site file that describes an NVR, a camera and a recorder, starts the client library on
 * it and logs in to all three. The library reports through a static callback, which queues the
 * configuration messages under a mutex, and tests take them out in order of arrival. start() has
 * to come first, because the device ids are zero until it has added the devices.
 */
#include "ConfiguredSite.h"

#include "ReplaceFile.h"

namespace {

int numberIn(const char* pointer)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(pointer));
}

} // namespace

// The library is ended in the destructor's body, while the queue, the mutex and the temporary
// folder still exist, because its callback holds a pointer to this object.
ConfiguredSite::~ConfiguredSite()
{
    Halden_Client_UnInit();
    qunsetenv("TALVO_SITE");
}

void ConfiguredSite::describe(const QString& recorderLines)
{
    const QString common = "boot_ms=0\nmain=h264 320x184 25\nextra=h264 160x120 10\n";
    // The added lines come last, so they fall into the recorder's section. The common lines are
    // repeated in each section.
    const QString site = "[nvr]\nkind=nvr\ndigital=4\naddress=127.0.0.21\n" + common
                         + "[camera]\naddress=127.0.0.22\npassword=lens\nserial=CAM1\nonline_version=V5.00.R01\n"
                         + common + "[recorder]\nkind=hybrid\nanalog=2\ndigital=2\ndisks=1000,500\naddress=127.0.0.20\n"
                         + common + recorderLines;
    ASSERT_TRUE(replaceFile(m_home.filePath("site.ini"), site.toUtf8()));
}

void ConfiguredSite::start(const QString& recorderLines)
{
    // On a second start in the same test this ends the running library first. The site file and
    // the variable must be in place before the next initialization.
    Halden_Client_UnInit();
    describe(recorderLines);
    qputenv("TALVO_SITE", m_home.filePath("site.ini").toUtf8());
    ASSERT_EQ(Halden_Client_Init(qPrintable(m_home.path()), onMessage, this, 0), 1);
    ASSERT_EQ(Halden_Client_UserLogin("admin", "", 0, ""), 1);
    Halden_Client_EnableAutoModDeviceIP(false); // the stored devices are logged in from here on
    // The ids are zero on the first start only. Later starts find the devices stored in the home
    // folder and keep using the same ids.
    if (m_recorder == 0) {
        m_recorder = Halden_Client_AddDeviceByIP("127.0.0.20", 34567, "admin", "", 0, "Recorder", 0);
        m_nvr = Halden_Client_AddDeviceByIP("127.0.0.21", 34567, "admin", "", 0, "NVR", 0);
        m_camera = Halden_Client_AddDeviceByIP("127.0.0.22", 34567, "admin", "lens", 0, "Camera", 0);
    }
    for (const long device : {m_recorder, m_nvr, m_camera})
        ASSERT_TRUE(waitUntil([&] { return deviceInfo(device).loginHandle > 0; }));
}

void ConfiguredSite::onMessage(tagHalden_MsgType type, int code, long deviceId, int channel, int result, char* data1,
                               char* data2, unsigned long length, void* user)
{
    if (type != CLIENT_MSG_CONFIG)
        return;
    // The callback's result fills the command field. The result field takes the number in data1
    // for a saved setting, and the length for other codes.
    Answer answer{code,
                  deviceId,
                  channel,
                  result,
                  code == CFG_SAVED ? numberIn(data1) : static_cast<int>(length),
                  numberIn(data2),
                  {}};
    if (code == CFG_BITRATE_VALUE)
        answer.rates.assign(reinterpret_cast<int*>(data1), reinterpret_cast<int*>(data1) + kBitRateCount);
    auto* self = static_cast<ConfiguredSite*>(user);
    const std::lock_guard lock(self->m_mutex);
    self->m_answers.push_back(answer);
}

ConfiguredSite::Answer ConfiguredSite::nextAnswer()
{
    std::optional<Answer> answer;
    // The lock is held for one look at a time, so the callback can add messages between looks. On
    // a timeout the test fails and a zeroed answer is returned.
    EXPECT_TRUE(waitUntil([&] {
        const std::lock_guard lock(m_mutex);
        if (!answer && !m_answers.empty()) {
            answer = m_answers.front();
            m_answers.pop_front();
        }
        return answer.has_value();
    }));
    return answer.value_or(Answer{});
}

Halden_DeviceInfo ConfiguredSite::deviceInfo(long device)
{
    Halden_DeviceInfo info;
    Halden_Client_GetDeviceInfo(device, &info);
    return info;
}

void ConfiguredSite::reboot(long device)
{
    // A greater handle is the sign of a new login, so the old one must be read before the reboot
    // is requested.
    const auto before = deviceInfo(device).loginHandle;
    ASSERT_GT(Halden_Client_RebootDevice(device), 0);
    ASSERT_TRUE(waitUntil([&] { return deviceInfo(device).loginHandle > before; }));
}

void ConfiguredSite::logInAs(long device, const char* user, const char* password)
{
    Halden_DeviceInfo info = deviceInfo(device);
    records::setText(info.userName, user);
    records::setText(info.password, password);
    ASSERT_GT(Halden_Client_EditDevice(device, &info), 0);
    // The record was read before the edit, so its handle still belongs to the old login.
    ASSERT_TRUE(waitUntil([&] { return deviceInfo(device).loginHandle > info.loginHandle; }));
}
