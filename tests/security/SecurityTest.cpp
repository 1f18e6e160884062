/*
 * Checks digests, text encodings and ciphers against fixed answers, and turns the result back
 * where the operation can be reversed. Binary values are written as hexadecimal text, converted on
 * the way in and out, and handed to the C-style functions as pointers into strings. Many buffers
 * are filled with dots or a known word first, so that a write too far, or one that should not have
 * happened, shows in the comparison.
 */
#include "security/Base64.h"
#include "security/CBlowFish.h"
#include "security/Des.h"
#include "security/HexCipher.h"
#include "security/Md5.h"
#include "security/StringCipher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using security::toHex;

// Text that cannot be converted is replaced by a readable one, so a mistyped vector ends in a
// mismatch and not in an exception.
std::string bytes(std::string_view hex)
{
    return security::fromHex(hex).value_or("not hexadecimal");
}

// The callee writes straight into the string's storage, so the string must already have the full
// size, and the pointer is lost once it is resized.
unsigned char* raw(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

signed char* signedRaw(std::string& text)
{
    return reinterpret_cast<signed char*>(text.data());
}

TEST(Md5, AgreesWithRfc1321InOnePieceAndInMany)
{
    const std::pair<std::string, const char*> vectors[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    // Taken by value, because raw() needs a text that can be changed.
    for (auto [text, expected] : vectors) {
        std::string digest(16, '\0');
        md5_calc(raw(digest), raw(text), text.size());
        EXPECT_EQ(toHex(digest), expected);

        MD5_CTX context;
        MD5Init(&context);
        // Pieces of 7 do not divide MD5's block of 64 bytes, so the 80 characters cross its border
        // in the tenth piece, bytes 63 to 69, and end with a piece of 3. The empty text makes no
        // update at all.
        for (std::size_t at = 0; at < text.size(); at += 7)
            MD5Update(&context, raw(text) + at, std::min<std::size_t>(7, text.size() - at));
        MD5Final(raw(digest), &context);
        EXPECT_EQ(toHex(digest), expected);
        // Finishing must also clear the running state, of which the first word is checked.
        EXPECT_EQ(context.state[0], 0U);
    }
}

TEST(Md5, PasswordFormsWriteExactlyTheirCharacters)
{
    std::string text = "abc";
    std::string out(10, '.');
    MD5Encrypt(signedRaw(out), raw(text));
    // Eight characters and no terminator: the two dots behind them must survive.
    EXPECT_EQ(out, "LkM7s2Ht..");

    // Modes 0 and 1 give the middle 16 of the 32 digits, in lower and upper case, and modes 2 and
    // 3 give all of them. Mode 4 leaves the 33 dots alone. The short forms must write their own
    // terminator, or the dots behind them would be compared too.
    const char* byMode[] = {"3cd24fb0d6963f7d", "3CD24FB0D6963F7D", "900150983cd24fb0d6963f7d28e17f72",
                            "900150983CD24FB0D6963F7D28E17F72", "................................."};
    for (int mode = 0; mode < 5; ++mode) {
        out.assign(33, '.');
        MD5EncryptV2(signedRaw(out), raw(text), mode);
        EXPECT_STREQ(out.c_str(), byMode[mode]);
    }

    out.assign(21, '.');
    EXPECT_EQ(SuperPasswd(signedRaw(out), 20, raw(text)), signedRaw(out));
    // The first character that is not a digit sits at index 20, so exactly 20 digits were written.
    EXPECT_EQ(out.find_first_not_of("0123456789"), 20U);
    EXPECT_EQ(SuperPasswd(signedRaw(out), 6, nullptr), nullptr);
}

TEST(Base64, AgreesWithRfc4648)
{
    using Text = std::unique_ptr<char, decltype(&std::free)>;
    // The lengths cover two, one and no padding signs. The last row reaches the two signs beyond
    // letters and digits: FB FF FE splits into the six-bit values 62, 63, 63, 62, which is "+//+".
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [plain, encoded] : vectors) {
        // Both functions return a terminated buffer that the caller must release with free.
        EXPECT_EQ(Text(base64_encode(plain.data(), int(plain.size())), std::free).get(), encoded);
        EXPECT_EQ(Text(base64_decode(encoded.data(), int(encoded.size())), std::free).get(), plain);
    }
    EXPECT_EQ(base64_decode("Zg==", -1), nullptr);
}

TEST(Blowfish, AgreesWithThePublishedVectorsInEveryMode)
{
    const char* longKey = "0123456789ABCDEFF0E1D2C3B4A59687";
    const char* longText = "37363534333231204E6F772069732074";
    // The long text fills two blocks of 8 bytes, so that a mode which chains blocks shows it in
    // the second one.
    const struct {
        int mode;
        const char *key, *plain, *ciphered;
    } vectors[] = {
        {CBlowFish::ECB, "0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {CBlowFish::ECB, "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {7, "F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
        {CBlowFish::CBC, longKey, longText, "6B77B4D63006DEE605B156E274039793"},
        {CBlowFish::CFB, longKey, longText, "E73214A2822139CAF26ECF6D2EB9E76E"},
        {CBlowFish::ECB, longKey, "000102030405060708", "000102030405060708"}, // not whole blocks
    };
    for (const auto& vector : vectors) {
        std::string key = bytes(vector.key);
        std::string data = bytes(vector.plain);
        const CBlowFish cipher(raw(key), key.size(), {0xFEDCBA98, 0x76543210});
        cipher.Encrypt(raw(data), data.size(), vector.mode);
        EXPECT_EQ(toHex(data), vector.ciphered);
        // Decryption must start again from the initial pair given to the constructor, not from
        // where encryption left off.
        cipher.Decrypt(raw(data), data.size(), vector.mode);
        EXPECT_EQ(toHex(data), vector.plain);
    }
}

// The expected blocks were worked out bit by bit with a separate model of the variant.
TEST(Des, KeyLengthChoosesSingleOrTripleMode)
{
    // Keys of 3 and 8 characters lie on one side of the limit, those of 9 and 23 on the other.
    const std::pair<std::string, const char*> vectors[] = {
        {"key", "D4765769CC506238"},
        {"12345678", "37A730FCDA42A877"},
        {"123456789", "A1C4DCE6D7E1EB39"},
        {"12345678abcdefghignored", "5087F00F8374E679"},
    };
    for (const auto& [key, expected] : vectors) {
        std::string data = "recorderrecorder";
        // A length of 9 is rounded up to 16, so the buffer needs room for whole blocks. Both
        // halves hold the same word and must give the same result, since blocks are not chained.
        ASSERT_EQ(DesEncrypt(data.data(), data.data(), 9, key.data(), int(key.size())), 1);
        EXPECT_EQ(toHex(data), std::string(expected) + expected);
        ASSERT_EQ(DesDecrypt(data.data(), data.data(), 16, key.data(), int(key.size())), 1);
        EXPECT_EQ(data, "recorderrecorder");
    }

    char block[8] = {};
    EXPECT_EQ(DesEncrypt(block, block, 0, "k", 1), 0);
    EXPECT_EQ(DesEncrypt(block, block, -1, "k", 1), 0);
    EXPECT_EQ(DesEncrypt(block, block, 8, "k", 0), 0);
    EXPECT_EQ(DesDecrypt(block, nullptr, 8, "k", 1), 0);
}

TEST(StringCipher, PadsToWholeBlocksAndRefusesMalformedText)
{
    // Padding adds at least one byte: 7 characters fill one block, or 16 digits, while 8 need a
    // second block and give 32.
    for (const auto& [length, digits] : {std::pair(0U, 16U), {7, 16}, {8, 32}, {16, 48}}) {
        const std::string text(length, 'x');
        char hex[64];
        char back[64];
        ASSERT_TRUE(BlowfishEncrypt(text.c_str(), hex, false));
        EXPECT_EQ(std::string(hex).size(), digits);
        ASSERT_TRUE(BlowfishDecrypt(hex, back, false));
        EXPECT_EQ(back, text);
    }
    // Among these are an odd number of digits and 12 digits, which make 6 bytes and no whole
    // block. A refusal must leave the output as it was.
    for (const char* malformed : {"", "ABC", "0123456789abcdef", "0123456789AB"}) {
        std::string out = "kept";
        EXPECT_FALSE(DecryptString(malformed, out, true)) << malformed;
        EXPECT_EQ(out, "kept");
    }
}

TEST(StringCipher, SecurityCodeCarriesTwoTextsUnderDifferentKeys)
{
    CSCHelper helper;
    const std::string same = helper.MakeSecurityCode("admin", "admin");
    // Each padded "admin" takes 16 digits, so equal texts would give equal halves if they shared a
    // key.
    EXPECT_NE(same.substr(0, 16), same.substr(16));

    const std::string code = helper.MakeSecurityCode("admin", "secret");
    std::string first;
    std::string second = "kept";
    EXPECT_FALSE(helper.GetAccountFromCode(code.substr(0, 16).c_str(), first, second));
    // One digit of the second text is enough for success, though it cannot be decrypted: the first
    // text is set and the second keeps its value. With no digit left the call fails.
    EXPECT_TRUE(helper.GetAccountFromCode(code.substr(0, 17).c_str(), first, second));
    EXPECT_EQ(first + "/" + second, "admin/kept");
    EXPECT_TRUE(helper.GetAccountFromCode(code.c_str(), first, second));
    EXPECT_EQ(first + "/" + second, "admin/secret");
}

} // namespace
