/*
 * Both entry points run convert(), which fills m_pcm, and then apply their own limits. decode()
 * empties a result that is too long for a playing block; decodeTo16Bits() widens 8-bit samples and
 * has no length limit. Callers get a reference to the shared buffer.
 */
#include "codec/AudioDecoder.h"

#include "VidroTables.h"
#include "records/media/FxHeader.h"

namespace vidro {

namespace {

enum class Coding { ALaw, MuLaw, Pcm16, Pcm8, Unsigned8, Compressed };

Coding codingOf(int codec)
{
    using namespace media::AudioCodec;
    switch (codec) {
    case ALaw:
        return Coding::ALaw;
    case MuLaw:
    case MuLawAlternative:
        return Coding::MuLaw;
    case Pcm16:
    case PcmPlain:
        return Coding::Pcm16;
    case Pcm8Plain:
        return Coding::Pcm8;
    case 9:
    case 11:
    case 13:
        return Coding::Compressed;
    // Unknown codecs land here as well as Pcm8Unsigned, which is why decodeTo16Bits() tests for
    // that one by name.
    default:
        return Coding::Unsigned8;
    }
}

} // namespace

Bytes& AudioDecoder::decode(ByteView data, int codec)
{
    convert(data, codec);
    const bool mayFillBlock = codingOf(codec) == Coding::Unsigned8;
    // A G.711 frame of 1535 bytes gives 3070 and passes; one of 1536 gives 3072 and is dropped,
    // though 8-bit unsigned sound may fill all 3072.
    if (m_pcm.size() > (mayFillBlock ? kMaxBlockSize : kMaxBlockSize - 1))
        m_pcm.clear();
    return m_pcm;
}

Bytes& AudioDecoder::decodeTo16Bits(ByteView data, int codec)
{
    convert(data, codec);
    if (codec == media::AudioCodec::Pcm8Unsigned || codec == media::AudioCodec::Pcm8Plain) {
        Bytes wide(2 * m_pcm.size());
        // The sample becomes the high byte of a little-endian word: 0x40 turns into 0x4000.
        for (std::size_t i = 0; i < m_pcm.size(); ++i)
            wide[2 * i + 1] = m_pcm[i];
        m_pcm = std::move(wide);
    } else if (codingOf(codec) == Coding::Unsigned8) {
        m_pcm.clear(); // only a guess, which is good enough to play but not to keep
    }
    m_pcm.resize(m_pcm.size() / 2 * 2);
    return m_pcm;
}

void AudioDecoder::convert(ByteView data, int codec)
{
    const Coding coding = codingOf(codec);
    m_pcm.clear();
    switch (coding) {
    case Coding::ALaw:
    case Coding::MuLaw:
        m_pcm.resize(2 * data.size());
        (coding == Coding::ALaw ? g711a_Decode : g711u_Decode)(data.data(), m_pcm.data(), static_cast<int>(data.size()),
                                                               nullptr);
        break;
    case Coding::Pcm16:
    case Coding::Pcm8:
        append(m_pcm, data);
        break;
    case Coding::Unsigned8:
        // Moves the midpoint from 128 to 0: 0x80 becomes 0, and 0x00 becomes -128.
        for (const std::uint8_t sample : data)
            m_pcm.push_back(sample ^ 0x80);
        break;
    case Coding::Compressed:
        break;
    }
}

} // namespace vidro
