#pragma once

#include "config/CommandTable.h"
#include "config/ModuleLogin.h"

#include <map>
#include <optional>

namespace halden {

class Device;
class Session;

// Reads and saves the configuration of one session's device. The module remembers what it first learnt of a device,
// so each session logs in to it anew.
class DeviceSettings final : private ModuleLogin::Blocks {
public:
    explicit DeviceSettings(Session& session);

    // The record is as long as the command's, and zeroed for a get. Both give one of the library's result codes.
    int get(const CommandRoute& route, int channel, int flag, char* record);
    int save(const CommandRoute& route, int channel, char* record);

private:
    int run(const CommandRoute::Step& step, int channel, int flag, char* record);

    int read(int id, int channel, char* buffer, std::size_t size, unsigned long& length) override;
    int write(int id, int channel, const char* data, std::size_t size) override;

    Device& m_device;
    std::optional<ModuleLogin> m_login;
    int m_identityError = 0;         // of the module's reads at its login
    std::map<int, int> m_failedGets; // the result by command, until a get succeeds
};

} // namespace halden
