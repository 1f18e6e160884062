#pragma once

#include <QStringList>
#include <QVector>

#include <memory>
#include <unordered_map>

// Owns the blocks that the client library fills with channel names and states, from the request to the answer.
// Blocks whose answer never came go with this object, which must therefore outlive the library's threads.
class RequestBlocks {
public:
    using Block = std::unique_ptr<char[]>;

    // A zeroed block.
    char* lend(std::size_t size);
    // Hands a lent block back to be released.
    Block takeBack(const char* block);

    // A block describes 64 channels at most.
    static QStringList readNames(const char* block, int channelCount);
    static QVector<bool> readHasSource(const char* block, int digitalChannelCount);

private:
    std::unordered_map<const char*, Block> m_lent;
};
