// The texts of result codes, the rules for names, and IPv6 address texts.
#include "CGlobalLogic.h"

#include <QDebug>

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <iconv.h>
#include <string_view>

namespace {

struct ResultText {
    int result;
    const char* text;
};

constexpr ResultText kResultTexts[] = {
    {ClientResult::Success, QT_TRANSLATE_NOOP("CGlobalLogic", "Success")},
    {ClientResult::InvalidParam, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid Param")},
    {ClientResult::DeviceNotExist, QT_TRANSLATE_NOOP("CGlobalLogic", "Device Not Exist")},
    {ClientResult::Offline, QT_TRANSLATE_NOOP("CGlobalLogic", "Offline")},
    {ClientResult::Timeout, QT_TRANSLATE_NOOP("CGlobalLogic", "Timeout")},
    {ClientResult::ConnectFailed, QT_TRANSLATE_NOOP("CGlobalLogic", "Connect Server Error!")},
    {ClientResult::GroupNotExist, QT_TRANSLATE_NOOP("CGlobalLogic", "Group Not Exist")},
    {ClientResult::InvalidPassword, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid Password")},
    {ClientResult::UserNotExist, QT_TRANSLATE_NOOP("CGlobalLogic", "User Not Exist")},
    {ClientResult::DeviceNameExists, QT_TRANSLATE_NOOP("CGlobalLogic", "Device Name Is Exist")},
    {ClientResult::DeviceAddressExists, QT_TRANSLATE_NOOP("CGlobalLogic", "Device IP Is Exist")},
    {ClientResult::GroupExists, QT_TRANSLATE_NOOP("CGlobalLogic", "Group Is Exist")},
    {ClientResult::NoPower, QT_TRANSLATE_NOOP("CGlobalLogic", "No power")},
    {ClientResult::NotSupported, QT_TRANSLATE_NOOP("CGlobalLogic", "Function is not supported")},
    {ClientResult::UserLocked, QT_TRANSLATE_NOOP("CGlobalLogic", "User is Locked")},
    {ClientResult::InBlackList, QT_TRANSLATE_NOOP("CGlobalLogic", "In BlackList")},
};

constexpr ResultText kUpgradeTexts[] = {
    {UpgradeResult::Success, QT_TRANSLATE_NOOP("CGlobalLogic", "Success")},
    {UpgradeResult::NotConnected, QT_TRANSLATE_NOOP("CGlobalLogic", "Device is not connected")},
    {UpgradeResult::DeviceNotExist, QT_TRANSLATE_NOOP("CGlobalLogic", "Device is not existing")},
    {UpgradeResult::OpenFileFailed, QT_TRANSLATE_NOOP("CGlobalLogic", "Open file error")},
    {UpgradeResult::NoMemory, QT_TRANSLATE_NOOP("CGlobalLogic", "No enough Memory")},
    {UpgradeResult::InvalidFormat, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid Format")},
    {UpgradeResult::PartFailed, QT_TRANSLATE_NOOP("CGlobalLogic", "Update part fail")},
    {UpgradeResult::InvalidHardware, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid hardware")},
    {UpgradeResult::InvalidVendor, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid vendor")},
    {UpgradeResult::Incompatible, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid compalible")},
    {UpgradeResult::InvalidVersion, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid version")},
    {UpgradeResult::InvalidWifiDriver, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid wifi drive")},
};

template <std::size_t Size>
QString textOf(int result, const ResultText (&texts)[Size], const QString& otherwise)
{
    for (const ResultText& entry : texts) {
        if (entry.result == result)
            return CGlobalLogic::tr(entry.text);
    }
    return otherwise;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSpecial(char c)
{
    constexpr std::string_view kSpecials = R"(!@#$%^&*(){}|:<>~_+"[]\;,./`-=)";
    return kSpecials.find(c) != std::string_view::npos;
}

unsigned hexValue(char digit)
{
    const std::size_t value = std::string_view("0123456789abcdef").find(digit);
    return value == std::string_view::npos ? 0 : static_cast<unsigned>(value);
}

constexpr int kIpv6Bytes = 16;

} // namespace

QString CGlobalLogic::parseError(int result)
{
    if (result == ClientResult::SavedNeedsReboot)
        return tr("%1,%2", "a result and what follows from it")
            .arg(tr("Success"), tr("Take effect affter reboot device"));
    return textOf(result, kResultTexts, tr("Unknow Error"));
}

QString CGlobalLogic::getUpgradeError(int result)
{
    return textOf(result, kUpgradeTexts, tr("Unkown error"));
}

bool CGlobalLogic::isNameMeetRules(const QString& text, int rule)
{
    constexpr int kMaxBytes = 299;
    const QByteArray bytes = text.toUtf8();
    switch (rule) {
    case OnlyAllowedCharacters:
        return bytes.size() <= kMaxBytes && std::all_of(bytes.begin(), bytes.end(), [](char c) {
                   return isLetter(c) || isDigit(c) || isSpecial(c);
               });
    case HasLetter:
        return std::any_of(bytes.begin(), bytes.end(), isLetter);
    case HasSpecialCharacter:
        return std::any_of(bytes.begin(), bytes.end(), isSpecial);
    case HasDigit:
        return std::any_of(bytes.begin(), bytes.end(), isDigit);
    default:
        return false;
    }
}

int CGlobalLogic::ipv6_to_u(const char* text, unsigned char* bytes)
{
    // Devices take neither the unspecified address nor the forms with an IPv4 part.
    const std::string_view address(text);
    if (address == "::" || address.find('.') != std::string_view::npos || inet_pton(AF_INET6, text, bytes) != 1) {
        qDebug("Invalid ipv6 addr[%s]!", text);
        return 0;
    }
    return 1;
}

int CGlobalLogic::GetIPv6String(char* hexDigits, const char* text)
{
    QByteArray bytes(kIpv6Bytes, 0);
    if (ipv6_to_u(text, reinterpret_cast<unsigned char*>(bytes.data())) < 1)
        return 0;
    qstrcpy(hexDigits, bytes.toHex().constData());
    return 1;
}

int CGlobalLogic::GetMaxSubnetPrefix(const char* first, const char* second)
{
    int bits = 0;
    for (; *first && *first == *second; ++first, ++second)
        bits += 4;
    if (!*first || !*second)
        return bits;

    const unsigned difference = hexValue(*first) ^ hexValue(*second);
    for (unsigned bit = 8; bit != 0 && !(difference & bit); bit >>= 1)
        ++bits;
    return bits;
}

void CGlobalLogic::Change_Utf8_gbk(const char* utf8, char* gbk)
{
    iconv_t converter = iconv_open("GBK", "UTF-8");
    if (reinterpret_cast<std::intptr_t>(converter) == -1) {
        qDebug() << "iconv failed";
        return;
    }
    char* input = const_cast<char*>(utf8); // which iconv only reads
    std::size_t inputLeft = std::strlen(utf8);
    std::size_t outputLeft = inputLeft;
    qDebug() << "iconv:" << static_cast<long>(iconv(converter, &input, &inputLeft, &gbk, &outputLeft));
    *gbk = '\0';
    iconv_close(converter);
}
