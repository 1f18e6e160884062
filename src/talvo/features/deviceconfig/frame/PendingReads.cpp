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

char* PendingReads::begin(char* record, int length, long device, int channel)
{
    for (auto& [data, read] : m_reads) {
        if (read.record == record)
            read.superseded = true;
    }
    Read read;
    read.record = record;
    read.length = length;
    read.device = device;
    read.channel = channel;
    return add(std::move(read));
}

char* PendingReads::begin(int length, long device, int channel, const QObject* context, ConfigLink::Handler handler)
{
    Read read;
    read.length = length;
    read.device = device;
    read.channel = channel;
    read.context = context;
    read.handler = std::move(handler);
    return add(std::move(read));
}

char* PendingReads::add(Read read)
{
    auto buffer = std::make_unique<Buffer>(read.length);
    char* data = buffer->bytes.data();
    read.buffer = std::move(buffer);
    m_reads[data] = std::move(read);
    return data;
}

std::optional<PendingReads::Read> PendingReads::finish(const char* data)
{
    auto node = m_reads.extract(data);
    if (!node)
        return std::nullopt;
    return std::move(node.mapped());
}
