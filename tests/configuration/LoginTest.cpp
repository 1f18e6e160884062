/*
 * Follows a login through its life: registered under a number, used for reads and saves,
 * refreshed, and removed while others may still be working. Most tests go through a
 * `RecordingDevice`, whose `login()` registers it and whose destructor removes it. What the module
 * does is judged by return values and by the trace of calls that reached the device. As each trace
 * is emptied when taken, the order of calls and checks within a test matters.
 */
#include "RecordingDevice.h"

#include <thread>

namespace {

TEST(Login, IsRegisteredOnceAndGoneAfterwards)
{
    RecordingDevice device;
    device.login();
    // The second registration brings null callbacks. The reboot and the clearing below still reach
    // the device, which shows that the refused attempt did not replace the first.
    EXPECT_FALSE(Ostrel_init(nullptr, nullptr, 0, device.id()));
    EXPECT_EQ(Ostrel_Reboot(device.id()), 1);
    EXPECT_EQ(Ostrel_ClearLogInfo(device.id()), 1);
    EXPECT_EQ(Ostrel_GetTourConfigInfo(nullptr, device.id()), 0);
    EXPECT_EQ(device.takeTrace(), "w47 w46");

    EXPECT_TRUE(Ostrel_UnInit(device.id()));
    EXPECT_FALSE(Ostrel_UnInit(device.id()));
    EXPECT_FALSE(Ostrel_Refresh(device.id()));
    EXPECT_EQ(GetConfigManager(device.id()), nullptr);
    EXPECT_EQ(Ostrel_Reboot(device.id()), -1);
    // The same call gave 0 during the login, so -1 here tells an unknown login from a request that
    // is merely not served.
    EXPECT_EQ(Ostrel_GetTourConfigInfo(nullptr, device.id()), -1);
}

TEST(Login, WithoutCallbacksReadsAreNotServedAndSavesHaveNoEffect)
{
    ASSERT_TRUE(Ostrel_init(nullptr, nullptr, 0, 7));
    SDK_SystemFunction functions;
    UART_CONFIG_INFO uart{};
    EXPECT_EQ(Ostrel_GetSystemFunction(&functions, 7), -1);
    EXPECT_EQ(Ostrel_GetUartConfigInfo(&uart, 7), 2);
    EXPECT_EQ(Ostrel_SaveUartConfigInfo(&uart, 7), 0);
    // No `RecordingDevice` cleans up here, so the number 7 would stay registered for the rest of
    // the process.
    Ostrel_UnInit(7);
}

TEST(Login, AbilitiesAreReadUntilThatSucceedsAndAgainAfterARefresh)
{
    RecordingDevice device;
    // Every other byte of this block is 1 or 0, so a 9 can only have come from a proper read of
    // it.
    device.functions().NetIPv6 = 9;
    device.readResults = {{DeviceBlock::SystemFunction, -4}, {DeviceBlock::PtzProtocols, 0}};
    device.login();

    SDK_SystemFunction functions;
    NET_SERVER_ABILITY services;
    EXPECT_EQ(Ostrel_GetSystemFunction(&functions, device.id()), -1);
    EXPECT_EQ(Ostrel_GetNetServerAbility(&services, device.id()), 0);
    EXPECT_EQ(services.service[NetService::IPv6], 0) << "rubbish of the failed read";

    // A result of 0 is good enough for the function block, but not for a list of protocols.
    device.readResults[DeviceBlock::SystemFunction] = 0;
    // The failed read was not kept, so the device is asked again: three queries so far, two reads.
    // A result of 0 ends the asking, although the device copies content only for positive results;
    // the 9 therefore appears only after the refresh.
    EXPECT_EQ(Ostrel_GetSystemFunction(&functions, device.id()), 0);
    EXPECT_EQ(device.takeTrace(), "r9 r9");

    PTZ_CONFIG_INFO ptz;
    Ostrel_GetPTZConfigInfo(&ptz, device.id());
    device.readResults.clear();
    Ostrel_GetPTZConfigInfo(&ptz, device.id());
    Ostrel_GetPTZConfigInfo(&ptz, device.id());
    Ostrel_Refresh(device.id());
    Ostrel_GetPTZConfigInfo(&ptz, device.id());
    // Block 11 is read by the first two calls, because the first got 0, and is missing from the
    // third, which uses the kept list. After the refresh both 9 and 11 are read again.
    EXPECT_EQ(device.takeTrace(), "r175 r11/0 r21 r85 r175 r11/0 r21 r85 r175 r21 r85 r9 r175 r11/0 r21 r85");
    Ostrel_GetNetServerAbility(&services, device.id());
    EXPECT_EQ(services.service[NetService::IPv6], 9);
}

// A search reads whatever block its caller names, which shows the read path by itself.
TEST(Login, ReadPathServesOnlyTheBlocksThatItKnows)
{
    // A result of 2 comes with an empty trace: the block is not served and the device is not
    // asked. Blocks 33 and 52 succeed without a call, 49 is answered from block 18, and 1 brings
    // 187 along.
    const struct {
        int block;
        int result;
        const char* trace;
    } cases[] = {{0, 2, ""},  {12, 2, ""},  {250, 2, ""},   {65527, 2, ""},   {65528, 1, "r65528"}, {33, 1, ""},
                 {52, 1, ""}, {9, 1, "r9"}, {49, 1, "r18"}, {181, 1, "r181"}, {1, 1, "r1 r187"}};
    RecordingDevice device;
    device.login();
    const auto list = newRecord<SDK_NetDevList>();
    for (const auto& row : cases) {
        EXPECT_EQ(Ostrel_SearchDeviceList(list.get(), SearchDeviceProtocol(row.block), device.id()), row.result)
            << row.block;
        EXPECT_EQ(device.takeTrace(), row.trace);
    }
}

// A call that is under way when its login ends keeps what it works on; the login is released after it.
TEST(Login, AConfigurationInUseOutlivesItsLogin)
{
    RecordingDevice device;
    device.login();
    const std::shared_ptr<CConfigManager> inUse = GetConfigManager(device.id());
    ASSERT_TRUE(inUse);
    EXPECT_TRUE(Ostrel_UnInit(device.id()));
    EXPECT_EQ(GetConfigManager(device.id()), nullptr);
    // The login list has let go of its reference, so the object ends with `inUse`.
    EXPECT_EQ(inUse.use_count(), 1) << "held by the call alone";
}

// Each thread has its own device and thus its own number. Every round removes and registers a
// login while the other thread does the same, so the shared list is changed from both sides.
TEST(Login, DifferentLoginsComeAndGoSideBySide)
{
    const auto work = [] {
        RecordingDevice device;
        UART_CONFIG_INFO uart;
        for (int round = 0; round < 20; ++round) {
            device.login();
            EXPECT_EQ(Ostrel_GetUartConfigInfo(&uart, device.id()), 1);
        }
    };
    std::thread other(work);
    work();
    other.join();
}

} // namespace
