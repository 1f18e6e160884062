// The encoding of a device's channels, and the answers to an editor's questions about bit rates.
#pragma once

#include "core/SaveSequence.h"
#include "encode/ChannelBudget.h"

namespace ostrel {

class CEncodeConfig : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetEncodeConfigInfo(ENCODE_CONFIG_INFO& info, int channel);
    int SaveEncodeConfigInfo(ENCODE_CONFIG_INFO& info);

    // Both give the stream's bit rate and fill `list` with those of the six qualities.
    int GetCodeStreamValue(ENCODE_CONFIG_INFO& info, int channel, int stream, int* list);
    int FrameChange(ENCODE_CONFIG_INFO& info, int channel, const SDK_VIDEO_FORMAT& previous, int stream, int* list);

private:
    // Each gives Ok, or the result with which the get ends.
    int readCombinedEncoding(ENCODE_CONFIG_INFO& info);
    int readSources(ENCODE_CONFIG_INFO& info);
    int readLocalSettings(ENCODE_CONFIG_INFO& info, int channel);
    int readAbility(ENCODE_CONFIG_INFO& info, int channel);
    int readRemoteAbility(ENCODE_CONFIG_INFO& info, int digitalIndex);
    int readRemoteSettings(ENCODE_CONFIG_INFO& info, int channel);
    int workOutChoices(ENCODE_CONFIG_INFO& info, int channel);

    void readCarriedBlocks(ENCODE_CONFIG_INFO& info);
    void readProfiles(ENCODE_CONFIG_INFO& info);

    void saveFullSettings(SaveSequence& save, ENCODE_CONFIG_INFO& info);
    void saveLocalSettings(SaveSequence& save, ENCODE_CONFIG_INFO& info);
    void saveCarriedBlocks(SaveSequence& save, const ENCODE_CONFIG_INFO& info);
    void saveRemoteSettings(SaveSequence& save, ENCODE_CONFIG_INFO& info);

    bool hasCombinedEncoding() const { return GetByChannelCount() > 0 && IsSupportCombDecoderConfig(); }
    records::EncodeSlot slotOf(ENCODE_CONFIG_INFO& info, int channel) const;
    std::optional<ChannelBudget> budgetOf(ENCODE_CONFIG_INFO& info, int channel) const;

    bool m_sendsProfileSelect = false;
    // By stream: the first request after a read of channel 0 only fills the list.
    std::array<bool, 3> m_firstRequest{};
};

} // namespace ostrel
