/*
 * Reads go through pread with an explicit offset, so threads share no file position. BlockReader
 * keeps one block of the file and reloads it when a request is not wholly inside. OutputFile
 * carries its first failure in m_good up to close().
 */
#include "base/File.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vidro {

namespace {
constexpr std::size_t kBlockSize = 8192;
}

bool InputFile::open(const char* path)
{
    struct stat status {};
    // Opening a pipe could block and a directory can be opened for reading, so the kind is checked
    // first.
    const bool regular = stat(path, &status) == 0 && S_ISREG(status.st_mode);
    m_file.reset(regular ? std::fopen(path, "rbe") : nullptr);
    return m_file != nullptr;
}

std::int64_t InputFile::size() const
{
    struct stat status {};
    return fstat(descriptor(), &status) == 0 ? status.st_size : 0;
}

bool InputFile::isSameFileAs(const char* path) const
{
    struct stat own {};
    struct stat other {};
    return fstat(descriptor(), &own) == 0 && stat(path, &other) == 0 && own.st_dev == other.st_dev
           && own.st_ino == other.st_ino;
}

long InputFile::read(std::int64_t offset, std::uint8_t* to, std::size_t length) const
{
    long count = 0;
    do {
        count = pread(descriptor(), to, length, offset);
    } while (count < 0 && errno == EINTR);
    return count;
}

ByteView BlockReader::read(std::int64_t offset, std::size_t length)
{
    // With bytes 0 to 8191 loaded, 4 bytes at 8190 end at 8194, so a new block is loaded from
    // 8190.
    if (offset < m_offset || static_cast<std::size_t>(offset - m_offset) + length > m_block.size()) {
        m_offset = std::max<std::int64_t>(offset, 0);
        m_block.resize(std::max(length, kBlockSize));
        m_block.resize(std::max(m_file.read(offset, m_block.data(), m_block.size()), 0L));
    }
    return ByteView(m_block).from(offset - m_offset).first(length);
}

bool OutputFile::create(const char* path)
{
    m_file.reset(std::fopen(path, "wbe"));
    m_good = isOpen();
    return m_good;
}

bool OutputFile::write(ByteView bytes)
{
    m_good = m_good && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, m_file.get()) == 1);
    return m_good;
}

bool OutputFile::rewind()
{
    m_good = m_good && std::fseek(m_file.get(), 0, SEEK_SET) == 0;
    return m_good;
}

bool OutputFile::close()
{
    // fclose writes out buffered bytes, so its result counts too; release() keeps the deleter from
    // closing again.
    const bool closed = m_file && std::fclose(m_file.release()) == 0;
    return std::exchange(m_good, false) && closed;
}

} // namespace vidro
