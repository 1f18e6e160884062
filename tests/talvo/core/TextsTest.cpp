/*
 * Checks the static text helpers of CGlobalLogic, which need no login: error texts, name rules and
 * IPv6 addresses.
 */
#include "CGlobalLogic.h"
#include "Waiting.h"

#include <gmock/gmock.h>

namespace {

TEST(Texts, ResultsWithoutATextOfTheirOwnAreUnknown)
{
    EXPECT_EQ(CGlobalLogic::parseError(-4), "Timeout");
    EXPECT_EQ(CGlobalLogic::parseError(-100), "Success,Take effect affter reboot device");
    EXPECT_EQ(CGlobalLogic::parseError(2), "Unknow Error");
    EXPECT_EQ(CGlobalLogic::getUpgradeError(-10008), "Open file error");
    EXPECT_EQ(CGlobalLogic::getUpgradeError(0), "Unkown error");
}

TEST(Texts, NameRules)
{
    // One digit for each rule: allowed characters only, a letter, a special character, a digit.
    const std::pair<QString, const char*> cases[] = {
        {"", "1000"}, {"aZ9\\", "1111"}, {"a b", "0100"}, {"é1", "0001"}, {"?'", "0000"}, {QString(300, '`'), "0010"},
    };
    for (const auto& [text, verdicts] : cases) {
        for (int rule = 0; rule < 4; ++rule)
            EXPECT_EQ(CGlobalLogic::isNameMeetRules(text, rule), verdicts[rule] == '1') << qPrintable(text) << rule;
    }
}

TEST(Texts, Ipv6AddressesBecomeHexDigits)
{
    const std::pair<const char*, const char*> cases[] = {
        {"FE80::1", "fe800000000000000000000000000001"},
        {"1::", "00010000000000000000000000000000"},
        {"1:2:3:4:5:6:7:abcd", "0001000200030004000500060007abcd"},
        {"::", ""},
        {"1:2:3:4:5:6:7", ""},
        {"1::2::3", ""},
        {"12345::", ""},
        {":1::", ""},
        {"1:2:3:4:5:6:7:8::9", ""},
        {"::ffff:1.2.3.4", ""},
    };
    for (const auto& [address, expected] : cases) {
        // Room for 32 hex digits and the closing zero. A refused address, such as "::" or one with
        // two gaps, must return 0 and leave the text empty.
        char digits[33] = {};
        EXPECT_EQ(CGlobalLogic::GetIPv6String(digits, address), *expected ? 1 : 0) << address;
        EXPECT_STREQ(digits, expected);
    }
    // Counts equal leading bits: fe gives 8, and 8 (1000) and 9 (1001) share 3 more, which makes
    // 11. The count stops where the shorter text ends.
    EXPECT_EQ(CGlobalLogic::GetMaxSubnetPrefix("fe80", "fe90"), 11);
    EXPECT_EQ(CGlobalLogic::GetMaxSubnetPrefix("0", "8"), 0);
    EXPECT_EQ(CGlobalLogic::GetMaxSubnetPrefix("fe80", "fe"), 8);
}

} // namespace
