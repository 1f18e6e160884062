#include "RequestBlocks.h"

#include "FixedText.h"

#include <records/client/DeviceRecords.h>
#include <records/config/Channels.h>

static_assert(sizeof(tagHalden_ChannelNameConfigAll) == kChannelNameBlockSize);
static_assert(sizeof(tagHalden_NetDecorderChnStatusAll) == kDecoderStatusBlockSize);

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
    const auto* record = reinterpret_cast<const tagHalden_ChannelNameConfigAll*>(block);
    QStringList names;
    for (int index = 0; index < std::min<int>(channelCount, kConfigChannels); ++index)
        names << FixedText::read(record->names[index]);
    return names;
}

QVector<bool> RequestBlocks::readHasSource(const char* block, int digitalChannelCount)
{
    const auto* record = reinterpret_cast<const tagHalden_NetDecorderChnStatusAll*>(block);
    QVector<bool> hasSource;
    for (int index = 0; index < std::min<int>(digitalChannelCount, kConfigChannels); ++index)
        hasSource << (FixedText::read(record->channels[index].Status).toStdString() == kChannelConnected);
    return hasSource;
}
