// A device behind the module's two callbacks that keeps whatever it is sent and notes every call.
#pragma once

#include "Ostrel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Starts as a recent recorder with two analog and two connected digital channels that announces every function.
// Blocks that a test does not fill hold noise.
class RecordingDevice {
public:
    struct Call {
        bool writes;
        int block;
        int channel;
        long size;
        bool changed = false; // a write of something other than what the device held
    };

    RecordingDevice();
    ~RecordingDevice();

    // A new login, with an empty list of calls.
    void login();
    unsigned long id() const { return reinterpret_cast<unsigned long>(this); }

    // Per-channel blocks lie one after the other.
    template <class Block>
    Block& block(int id, int channel = 0)
    {
        return *reinterpret_cast<Block*>(bytes(id, channel * sizeof(Block), sizeof(Block)));
    }
    SDK_DeviceSystemInfo& info() { return block<SDK_DeviceSystemInfo>(DeviceBlock::SystemInfo); }
    SDK_SystemFunction& functions() { return block<SDK_SystemFunction>(DeviceBlock::SystemFunction); }

    // The calls since the last time, as in "r19 w68/0": reads and writes, with the channel unless it is -1.
    std::string takeTrace();

    std::vector<Call> calls;
    // Results other than 1. A failed read leaves rubbish in the buffer, and a failed write is not kept.
    std::map<int, int> readResults;
    std::map<int, int> writeResults;
    int failingCall = -1; // an index into `calls`
    unsigned long exportLength = 100;

    static constexpr int kFailure = -10009;
    static constexpr int kRemoteChannel = 2; // of the source of digital channel 1

private:
    template <bool Writes>
    static int callback(unsigned long id, unsigned long channel, char* buffer, long size, unsigned long user,
                        unsigned long* length);
    char* bytes(int id, std::size_t offset, std::size_t size);
    void setUpEncoding();

    std::map<int, std::vector<char>> m_blocks;
};

// Zeroed, and off the stack.
template <class Record>
std::unique_ptr<Record> newRecord()
{
    return std::make_unique<Record>();
}
