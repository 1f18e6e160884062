#include "security/CBlowFish.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

// Defines kPiP and kPiS, which the build works out from the digits of pi.
#include "PiDigits.inc"

namespace {

constexpr unsigned long kBlockSize = 8;
constexpr unsigned long kMaxKeyLength = 56;
constexpr std::size_t kRounds = 16;

template <class Step>
void forEachBlock(const unsigned char* in, unsigned char* out, unsigned long length, Step step)
{
    if (length % kBlockSize != 0)
        return;
    for (unsigned long offset = 0; offset < length; offset += kBlockSize) {
        CBlowFish::SBlock block;
        BytesToBlock(in + offset, block);
        step(block);
        BlockToBytes(block, out + offset + kBlockSize);
    }
}

} // namespace

const CBlowFish::PArray CBlowFish::scm_auiInitP = kPiP;
const CBlowFish::SBoxes CBlowFish::scm_auiInitS = kPiS;

void BytesToBlock(const unsigned char* bytes, CBlowFish::SBlock& block)
{
    block = {};
    for (int i = 0; i < 4; ++i) {
        block.left = block.left << 8 | bytes[i];
        block.right = block.right << 8 | bytes[4 + i];
    }
}

void BlockToBytes(const CBlowFish::SBlock& block, unsigned char* end)
{
    for (int i = 0; i < 4; ++i) {
        end[-1 - i] = static_cast<unsigned char>(block.right >> 8 * i);
        end[-5 - i] = static_cast<unsigned char>(block.left >> 8 * i);
    }
}

CBlowFish::CBlowFish(const unsigned char* key, unsigned long keyLength, const SBlock& chain)
    : m_chain(chain)
    , m_p(scm_auiInitP)
    , m_s(scm_auiInitS)
{
    if (!key || keyLength == 0)
        throw std::invalid_argument("Blowfish needs a key of at least one byte");
    keyLength = std::min(keyLength, kMaxKeyLength);

    unsigned long next = 0;
    for (std::uint32_t& word : m_p) {
        std::uint32_t keyWord = 0;
        for (int i = 0; i < 4; ++i)
            keyWord = keyWord << 8 | key[next++ % keyLength];
        word ^= keyWord;
    }

    SBlock running;
    const auto refill = [&](auto& words) {
        for (std::size_t i = 0; i < words.size(); i += 2) {
            Encrypt(running);
            words[i] = running.left;
            words[i + 1] = running.right;
        }
    };
    refill(m_p);
    for (auto& box : m_s)
        refill(box);
}

CBlowFish::CBlowFish(unsigned char* key, unsigned long keyLength, const SBlock& chain)
    : CBlowFish(static_cast<const unsigned char*>(key), keyLength, chain)
{
}

unsigned int CBlowFish::F(unsigned int x) const
{
    return ((m_s[0][x >> 24] + m_s[1][x >> 16 & 0xFF]) ^ m_s[2][x >> 8 & 0xFF]) + m_s[3][x & 0xFF];
}

unsigned int CBlowFish::FFF(unsigned int x) const
{
    return F(x);
}

void CBlowFish::Encrypt(SBlock& block) const
{
    for (std::size_t round = 0; round < kRounds; ++round) {
        block.left ^= m_p[round];
        block.right ^= F(block.left);
        std::swap(block.left, block.right);
    }
    block = {block.right ^ m_p[kRounds + 1], block.left ^ m_p[kRounds]};
}

void CBlowFish::Decrypt(SBlock& block) const
{
    for (std::size_t round = kRounds + 1; round > 1; --round) {
        block.left ^= m_p[round];
        block.right ^= F(block.left);
        std::swap(block.left, block.right);
    }
    block = {block.right ^ m_p[0], block.left ^ m_p[1]};
}

void CBlowFish::Encrypt(const unsigned char* in, unsigned char* out, unsigned long length, int mode) const
{
    SBlock chain = m_chain;
    forEachBlock(in, out, length, [&](SBlock& block) {
        if (mode == CFB) {
            Encrypt(chain);
            block ^= chain;
        } else {
            if (mode == CBC)
                block ^= chain;
            Encrypt(block);
        }
        chain = block;
    });
}

void CBlowFish::Decrypt(const unsigned char* in, unsigned char* out, unsigned long length, int mode) const
{
    SBlock chain = m_chain;
    forEachBlock(in, out, length, [&](SBlock& block) {
        const SBlock ciphered = block;
        if (mode == CFB)
            Encrypt(chain);
        else
            Decrypt(block);
        if (mode == CBC || mode == CFB)
            block ^= chain;
        chain = ciphered;
    });
}

void CBlowFish::Encrypt(unsigned char* buffer, unsigned long length, int mode) const
{
    Encrypt(buffer, buffer, length, mode);
}

void CBlowFish::Decrypt(unsigned char* buffer, unsigned long length, int mode) const
{
    Decrypt(buffer, buffer, length, mode);
}
