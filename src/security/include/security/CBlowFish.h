// The Blowfish block cipher in the ECB, CBC and CFB modes.
#pragma once

#include "security/Export.h"

#include <array>
#include <cstdint>

class SECURITY_API CBlowFish {
public:
    // Any other mode value means ECB.
    enum Mode { ECB = 0, CBC = 1, CFB = 2 };

    struct SBlock {
        SBlock(std::uint32_t l = 0, std::uint32_t r = 0)
            : left(l)
            , right(r)
        {
        }
        SBlock& operator^=(const SBlock& other)
        {
            left ^= other.left;
            right ^= other.right;
            return *this;
        }

        std::uint32_t left;
        std::uint32_t right;
    };

    // Uses the first 56 bytes of the key. Throws std::invalid_argument for an empty one.
    CBlowFish(const unsigned char* key, unsigned long keyLength, const SBlock& chain = SBlock());
    CBlowFish(unsigned char* key, unsigned long keyLength, const SBlock& chain);

    void Encrypt(SBlock& block) const;
    void Decrypt(SBlock& block) const;

    // Every call starts from the constructor's chain block. A length that is no multiple of 8 does nothing.
    void Encrypt(const unsigned char* in, unsigned char* out, unsigned long length, int mode = ECB) const;
    void Decrypt(const unsigned char* in, unsigned char* out, unsigned long length, int mode = ECB) const;
    void Encrypt(unsigned char* buffer, unsigned long length, int mode = ECB) const;
    void Decrypt(unsigned char* buffer, unsigned long length, int mode = ECB) const;

    // The round function, under both names that callers know.
    unsigned int F(unsigned int x) const;
    unsigned int FFF(unsigned int x) const;

private:
    using PArray = std::array<std::uint32_t, 18>;
    using SBoxes = std::array<std::array<std::uint32_t, 256>, 4>;

    SECURITY_LOCAL static const PArray scm_auiInitP;
    SECURITY_LOCAL static const SBoxes scm_auiInitS;

    SBlock m_chain;
    PArray m_p;
    SBoxes m_s;
};

// A block is two big-endian words. BlockToBytes fills the 8 bytes before `end`.
void BytesToBlock(const unsigned char* bytes, CBlowFish::SBlock& block);
void BlockToBytes(const CBlowFish::SBlock& block, unsigned char* end);
