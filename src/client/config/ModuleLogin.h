#pragma once

#include <cstddef>

namespace halden {

// A login to the configuration module for as long as this lives, with the blocks behind its two callbacks.
class ModuleLogin {
public:
    class Blocks {
    public:
        virtual ~Blocks() = default;

        // Both give 1, or a negative result code.
        virtual int read(int id, int channel, char* buffer, std::size_t size, unsigned long& length) = 0;
        virtual int write(int id, int channel, const char* data, std::size_t size) = 0;
    };

    // The module reads the identity of the device at once.
    explicit ModuleLogin(Blocks& blocks);
    ~ModuleLogin();
    ModuleLogin(const ModuleLogin&) = delete;
    ModuleLogin& operator=(const ModuleLogin&) = delete;

    unsigned long id() const { return reinterpret_cast<unsigned long>(this); }
};

} // namespace halden
