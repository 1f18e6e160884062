// Turns G.711 and the kinds of PCM into signed PCM.
#pragma once

#include "base/ByteView.h"

namespace vidro {

class AudioDecoder {
public:
    static constexpr std::size_t kMaxBlockSize = 3072;

    // For playing: empty when the codec cannot be decoded or the frame is too long for one block.
    Bytes& decode(ByteView data, int codec);
    // For files: 16 bits a sample, from a frame of any length; empty for all but G.711 and the PCM codecs.
    Bytes& decodeTo16Bits(ByteView data, int codec);

private:
    void convert(ByteView data, int codec);

    Bytes m_pcm; // the result, until the next call
};

} // namespace vidro
