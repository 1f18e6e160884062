// The serial lines of a device: PTZ heads and the general ports.
#pragma once

#include "records/config/Basics.h"

using ProtocolList = ConfigNameList<100, 32>;

struct SERIAL_LINE {
    std::int32_t dataBits;
    std::int32_t stopBits;
    std::int32_t parity; // 0 none, 1 odd, 2 even, 3 mark, 4 space
    std::int32_t baudRate;
};

struct PTZ_CHANNEL_CONFIG {
    char protocolName[32];
    std::int32_t address;
    std::int32_t reserved[2];
    SERIAL_LINE line;
};
CONFIG_RECORD_SIZE(PTZ_CHANNEL_CONFIG, 60);

struct PTZ_CONFIG_INFO {
    std::int32_t ChannelCount; // -1 in a save sends entry 0 to every channel
    ConfigFlag SupportResumePtzState;
    std::uint8_t reserved[3];
    std::uint8_t ResumePtzState[3076];
    PTZ_CHANNEL_CONFIG PTZ[kConfigChannels];
    ProtocolList PtzProtocols;
    PTZ_CHANNEL_CONFIG Block85[kConfigChannels];
    ProtocolList RS485Protocols;
};
CONFIG_RECORD_SIZE(PTZ_CONFIG_INFO, 17172);
CONFIG_FIELD_AT(PTZ_CONFIG_INFO, PTZ, 3084);
CONFIG_FIELD_AT(PTZ_CONFIG_INFO, Block85, 10128);

struct UART_PORT {
    char functionName[32];
    std::int32_t reserved;
    SERIAL_LINE line;
};

// The configuration module's record, with both ports.
struct UART_CONFIG_INFO {
    UART_PORT Uart[2];
    ProtocolList UartProtocols;
};
CONFIG_RECORD_SIZE(UART_CONFIG_INFO, 3308);

// The page's record, with the first port.
struct UART_PORT_CONFIG_INFO {
    UART_PORT port;
    ProtocolList protocols;
};
CONFIG_RECORD_SIZE(UART_PORT_CONFIG_INFO, 3256);
