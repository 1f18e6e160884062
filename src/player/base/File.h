// Files for reading at any offset from any thread, and for writing in order.
#pragma once

#include "base/ByteView.h"

#include <cstdio>
#include <memory>

namespace vidro {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

class InputFile {
public:
    bool open(const char* path); // regular files only
    std::int64_t size() const;   // as it is now
    bool isSameFileAs(const char* path) const;
    // The bytes read, which are fewer at the end of the file; -1 on an error.
    long read(std::int64_t offset, std::uint8_t* to, std::size_t length) const;

private:
    int descriptor() const { return m_file ? fileno(m_file.get()) : -1; }

    std::unique_ptr<std::FILE, FileCloser> m_file;
};

// Serves the many small reads of a walk through a file from a few larger ones.
class BlockReader {
public:
    explicit BlockReader(const InputFile& file)
        : m_file(file)
    {
    }

    // Valid until the next read. Shorter than asked at the end of the file or on an error.
    ByteView read(std::int64_t offset, std::size_t length);

private:
    const InputFile& m_file;
    std::int64_t m_offset = 0;
    Bytes m_block;
};

// After a failed write, all further writes and the closing fail too.
class OutputFile {
public:
    bool create(const char* path);
    bool isOpen() const { return m_file != nullptr; }
    bool write(ByteView bytes);
    bool rewind();
    bool close();

private:
    std::unique_ptr<std::FILE, FileCloser> m_file;
    bool m_good = false;
};

} // namespace vidro
