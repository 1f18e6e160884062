#include "PendingReads.h"

#include "CGlobalLogic.h"

namespace {

struct Buffer : QObject {
    explicit Buffer(int length)
        : bytes(length)
    {
    }

    std::vector<char> bytes;
};

} // namespace

// The library may still write to the buffers, so they go to the facade, which outlives it.
PendingReads::~PendingReads()
{
    for (auto& [data, read] : m_reads)
        read.buffer.release()->setParent(CGlobalLogic::Instance());
}

char* PendingReads::begin(char* record, int length)
{
    for (auto& [data, read] : m_reads) {
        if (read.record == record)
            read.record = nullptr;
    }
    auto buffer = std::make_unique<Buffer>(length);
    char* data = buffer->bytes.data();
    m_reads[data] = {record, length, std::move(buffer)};
    return data;
}

std::optional<PendingReads::Read> PendingReads::finish(const char* data)
{
    auto node = m_reads.extract(data);
    if (!node)
        return std::nullopt;
    return std::move(node.mapped());
}
