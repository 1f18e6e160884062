// The client library with a recorder, an NVR and a camera, all simulated and logged in.
#pragma once

#include "HaldenClient.h"
#include "Waiting.h"
#include "records/config/Commands.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <mutex>

class ConfiguredSite : public testing::Test {
protected:
    struct Answer {
        int code; // a tagHalden_ConfigMsg
        long deviceId;
        int channel;
        int command; // or the stream
        int result;  // or the current bit rate
        int size;
        std::vector<int> rates;
    };

    ~ConfiguredSite() override;

    // The lines are added to the recorder's section. Starting again keeps what the devices remember.
    void start(const QString& recorderLines = {});
    void describe(const QString& recorderLines);
    // Zeroed, and reported, when the get fails.
    template <typename Record>
    std::unique_ptr<Record> get(long device, int command, int channel = -1, int flag = -1)
    {
        auto record = std::make_unique<Record>();
        EXPECT_EQ(Halden_Client_GetDeviceConfig_V2(device, channel, command, bytes(*record), sizeof(Record), flag), 1)
            << "command " << command;
        return record;
    }

    template <typename Record>
    static int save(long device, int command, const Record& record, int channel = 0)
    {
        return Halden_Client_SetDeviceConfig_V2(device, channel, command, reinterpret_cast<const char*>(&record),
                                                sizeof record);
    }

    template <typename Record>
    static char* bytes(Record& record)
    {
        return reinterpret_cast<char*>(&record);
    }

    // The oldest configuration message that has not been taken.
    Answer nextAnswer();
    static Halden_DeviceInfo deviceInfo(long device);
    static void reboot(long device);
    static void logInAs(long device, const char* user, const char* password);

    QTemporaryDir m_home;
    long m_recorder = 0; // 127.0.0.20, with two analog and two digital channels
    long m_nvr = 0;      // 127.0.0.21
    long m_camera = 0;   // 127.0.0.22, with the password "lens"

private:
    static void onMessage(tagHalden_MsgType type, int code, long deviceId, int channel, int result, char* data1,
                          char* data2, unsigned long length, void* user);

    std::mutex m_mutex;
    std::deque<Answer> m_answers;
};
