#pragma once

#include <map>
#include <mutex>
#include <vector>

namespace halden {

class Connections;
class DeviceStore;
class Dispatcher;
class LoopQueue;
class Session;
struct BitRates;

struct ConfigRequest {
    long deviceId = 0;
    int channel = 0; // answers echo it as it was given
    int command = 0;
    int length = 0;
    int flag = -1;
};

// Carries configuration records between the program and its devices, one request of a device at a time. A device
// only ever sees our copy of a record; the caller's is written on the GUI thread, and only when the get succeeded.
class Configurator {
public:
    Configurator(DeviceStore& devices, Connections& connections, Dispatcher& messages, LoopQueue& gui);

    // CFG_GOT or CFG_SAVED follows whatever these return.
    int get(const ConfigRequest& request, char* record);
    int save(const ConfigRequest& request, const char* record);

    // These wait for the device, and send no message.
    int getNow(const ConfigRequest& request, char* record);
    int saveNow(const ConfigRequest& request, const char* record);

    void announce(long deviceId, int channel, int stream, const BitRates& rates);

private:
    struct Fetch;

    // The gets under way into one of the caller's records.
    struct Target {
        int waiting = 0;
        unsigned long newestAsked = 0;
        unsigned long newestAnswered = 0;
    };

    void deliver(const Fetch& fetch);
    int saveTo(Session& session, const ConfigRequest& request, std::vector<char>& copy);
    void followAccountChange(const ConfigRequest& request, const char* record);
    void reportSaved(const ConfigRequest& request, int result);

    DeviceStore& m_devices;
    Connections& m_connections;
    Dispatcher& m_messages;
    LoopQueue& m_gui;

    std::mutex m_mutex;
    std::map<const char*, Target> m_targets;
};

} // namespace halden
