#include "RequestBlocks.h"

#include "FixedText.h"

#include <records/client/DeviceRecords.h>

namespace {

constexpr int kEntryCount = 64;
constexpr std::size_t kNameSize = kChannelNameBlockSize / kEntryCount;
constexpr std::size_t kStatusEntrySize = kDecoderStatusBlockSize / kEntryCount;
constexpr std::size_t kStatusTextOffset = 164;

} // namespace

char* RequestBlocks::lend(std::size_t size)
{
    auto block = std::make_unique<char[]>(size);
    char* address = block.get();
    m_lent.emplace(address, std::move(block));
    return address;
}

RequestBlocks::Block RequestBlocks::takeBack(const char* block)
{
    auto entry = m_lent.extract(block);
    return entry ? std::move(entry.mapped()) : nullptr;
}

QStringList RequestBlocks::readNames(const char* block, int channelCount)
{
    QStringList names;
    for (int index = 0; index < std::min(channelCount, kEntryCount); ++index)
        names << FixedText::read(block + index * kNameSize, kNameSize);
    return names;
}

QVector<bool> RequestBlocks::readHasSource(const char* block, int digitalChannelCount)
{
    QVector<bool> hasSource;
    for (int index = 0; index < std::min(digitalChannelCount, kEntryCount); ++index) {
        const char* status = block + index * kStatusEntrySize + kStatusTextOffset;
        hasSource << (FixedText::read(status, kStatusEntrySize - kStatusTextOffset) == QLatin1String("Connected"));
    }
    return hasSource;
}
