/*
 * Plays the device's side of the module's read and write callbacks, with a map of byte blocks as
 * its memory. The constructor fills the blocks that need sensible content, and the others get
 * noise when first touched. `login()` registers the object's own address as login number and as
 * user value, and the static callback turns that value back into the object, which must therefore
 * not move while logged in. Each call is noted before its data is copied, so that `failingCall`
 * can be matched against the list and `takeTrace()` can report failed calls too.
 */
#include "RecordingDevice.h"

#include <arpa/inet.h>

namespace {

// Room for every channel's entry, so that references into a block stay valid.
std::size_t capacityFor(std::size_t size)
{
    // The block's own size always fits, and the room for further channels is capped: a block of
    // 2,000,000 bytes gets exactly that, a small one its size times the channel count. A block is
    // never enlarged later, so its first use decides.
    return std::max<std::size_t>(size, std::min<std::size_t>(size * kConfigChannels, 1'300'000));
}

} // namespace

RecordingDevice::RecordingDevice()
{
    info() = {};
    records::setText(info().softVersion, "V4.02.R11");
    info().buildTime = {2020, 1, 2, 0, 3, 4, 5, 0};
    info().analogChannelCount = info().digitalChannelCount = info().alarmInCount = info().alarmOutCount = 2;

    // Sets every byte to 1, which switches on all functions at once; the two bitrate functions are
    // then taken back.
    std::memset(&functions(), 1, sizeof(SDK_SystemFunction));
    functions().LowBitrate = functions().FisheyeBitrate = 0;
    // Noise bytes run from 1 to 100 and are never 0, so standards, flags, counts and account lists
    // would be nonsense unless set here.
    block<GENERAL_BLOCK>(DeviceBlock::General).videoStandard = VIDEO_STANDARD_PAL;
    block<ConfigFlag>(DeviceBlock::NetOrderAbility) = 1;
    block<LanguageList>(DeviceBlock::Languages).count = 1;
    records::clear(block<_USER_MANAGE_INFO>(DeviceBlock::Accounts));
    records::clear(block<_EXTENDED_USER_LIST>(DeviceBlock::ExtendedUsers));

    auto& network = block<SDK_CONFIG_NET_COMMON>(DeviceBlock::NetCommon);
    network.HostIP = inet_addr("192.168.1.10");
    network.Submask = inet_addr("255.255.255.0");
    network.Gateway = inet_addr("192.168.1.1");

    auto& states = block<SDK_NetDecorderChnStatusAll>(DeviceBlock::ChannelStatus);
    auto& sources = block<tagHalden_NetDecorderConfigAll_V3>(DeviceBlock::DigitalChannels);
    for (int index = 0; index < 2; ++index) {
        states.channels[index] = {"D", "1280x720", "1280x720", "Connected"};
        sources.channels[index].ConnectMode = CONNECT_SINGLE_LINK;
        sources.channels[index].CurrentConfig = 1;
        sources.channels[index].Configs[0].Protocol = SOURCE_PRIVATE;
        // Digital channel 0 shows remote channel 0 and channel 1 shows remote channel 2. With
        // unequal numbers, mixing up local and remote channels is noticed.
        sources.channels[index].Configs[0].RemoteChannel = index * kRemoteChannel;
    }
    setUpEncoding();
}

void RecordingDevice::setUpEncoding()
{
    auto& ability = block<CONFIG_EncodeAbility>(DeviceBlock::EncodeAbility);
    ability = {};
    ability.MaxEncodePower = 200'000'000;
    ability.RemoteCompressionMask = 1U << COMPRESSION_H265;
    ability.EncodeInfo[ENCODE_MAIN] = {1U << COMPRESSION_H264, ~0U, {}};
    ability.ExtraImageSize[0][RESOLUTION_D1] = ~0U;
    block<std::int32_t>(DeviceBlock::ProfileMask) = 0b111;

    // The same two formats go into the full, the simple and the remote encoding blocks, so that
    // these agree and an unchanged save finds nothing to alter in any of them.
    const SIMPLE_ENCODE formats{{{COMPRESSION_H264, RESOLUTION_D1, BITRATE_CBR, 6, 25, 2048, 2}, {}, 1, 0, {}},
                                {{COMPRESSION_H264, RESOLUTION_CIF, BITRATE_CBR, 3, 10, 256, 2}, {}, 1, 0, {}}};
    for (int channel = 0; channel < 2; ++channel) {
        records::applySimple(formats, block<SDK_EncodeConfigAll>(DeviceBlock::Encode).channels[channel]);
        block<SIMPLE_ENCODE_ALL>(DeviceBlock::SimpleEncode).channels[channel] = formats;
        block<REMOTE_ENCODE_ABILITY>(DeviceBlock::RemoteAbility, channel) = {1,       {}, 4, 0, VIDEO_STANDARD_NTSC,
                                                                             ability, {}};
        auto& remote = block<SIMPLE_ENCODE_ALL>(DeviceBlock::RemoteEncode, channel);
        remote = {};
        // Filed under the source's channel number, not the local one: entry 0 for channel 0, entry
        // 2 for channel 1. The other entries stay empty.
        remote.channels[std::size_t(channel) * kRemoteChannel] = formats;
    }
}

// The registered callbacks work on this object's address, so the login has to end before the
// blocks are destroyed.
RecordingDevice::~RecordingDevice()
{
    Ostrel_UnInit(id());
}

void RecordingDevice::login()
{
    // A number that is still registered would be refused. On the first login there is nothing to
    // remove, and the result is ignored.
    Ostrel_UnInit(id());
    EXPECT_TRUE(
        Ostrel_init(reinterpret_cast<void*>(&callback<false>), reinterpret_cast<void*>(&callback<true>), id(), id()));
    // Drops whatever was called while registering, so that traces and `failingCall` count from the
    // test's own first call.
    calls.clear();
}

char* RecordingDevice::bytes(int id, std::size_t offset, std::size_t size)
{
    std::vector<char>& held = m_blocks[id];
    if (held.empty()) {
        std::string noise(251, '\0');
        // The pattern depends on the block: number 9 starts with 10, 17, 24. Since 0x7F never
        // occurs, the rubbish of a failed read cannot pass for content.
        for (std::size_t i = 0; i < noise.size(); ++i)
            noise[i] = static_cast<char>((i * 7 + id) % 100 + 1);
        while (held.size() < capacityFor(size))
            held.insert(held.end(), noise.begin(), noise.end());
    }
    EXPECT_LE(offset + size, held.size()) << "block " << id;
    return held.data() + offset;
}

template <bool Writes>
int RecordingDevice::callback(unsigned long id, unsigned long wideChannel, char* buffer, long size, unsigned long user,
                              unsigned long* length)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the callback's convention
    auto& device = *reinterpret_cast<RecordingDevice*>(user);
    const int block = static_cast<int>(id);
    EXPECT_TRUE(block == DeviceBlock::LogSearch || wideChannel >> 32 == 0);
    // Channel -1 arrives as 4294967295 and becomes -1 again through the cast. A log search uses
    // the wide value for more than a channel, so it is noted without one.
    const int channel = block == DeviceBlock::LogSearch ? -1 : static_cast<int>(wideChannel);

    const std::map<int, int>& results = Writes ? device.writeResults : device.readResults;
    int result = results.count(block) ? results.at(block) : 1;
    // Compared before the call is added, so the size is the index that this call is about to get.
    // The planned failure outranks the result maps.
    if (static_cast<int>(device.calls.size()) == device.failingCall)
        result = kFailure;
    Call& call = device.calls.emplace_back(Call{Writes, block, channel, size});
    if (size == 0)
        return result;

    // The excess length of this block is touched, but is no content.
    const std::size_t used = block == DeviceBlock::RemoteEncode ? sizeof(SIMPLE_ENCODE_ALL) : size;
    // Fills the whole announced size first, on success too, so a failed read is never mistaken for
    // an untouched or zeroed buffer.
    if (!Writes)
        std::memset(buffer, 0x7F, size);
    // Channel -1, like any channel out of range, uses the first entry. A block read for channel 0
    // and written with -1 is thus compared with the same bytes.
    char* held = device.bytes(block, channel > 0 && channel < kConfigChannels ? channel * used : 0, used);
    if (Writes) {
        // Copies all the bytes that the caller announced, which makes a buffer shorter than its
        // stated size show up under a memory checker. Only the used part is compared.
        const std::vector<char> sent(buffer, buffer + size);
        call.changed = std::memcmp(held, sent.data(), used) != 0;
        // Comparing comes first, as the copy would hide the change. A device that asks for a
        // restart has accepted the data, so that result stores it too.
        if (result > 0 || result == ConfigResult::NeedsRestart)
            std::memcpy(held, buffer, used);
    } else if (result > 0) {
        std::memcpy(buffer, held, used);
        if (length)
            *length = device.exportLength;
    }
    return result;
}

std::string RecordingDevice::takeTrace()
{
    std::string trace;
    // Swapping the list for an empty one hands over the calls and starts the next trace in a
    // single step.
    for (const Call& call : std::exchange(calls, {})) {
        trace += (trace.empty() ? "" : " ") + std::string(call.writes ? "w" : "r") + std::to_string(call.block);
        if (call.channel != -1)
            trace += '/' + std::to_string(call.channel);
    }
    return trace;
}
