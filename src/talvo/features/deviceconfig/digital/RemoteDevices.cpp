#include "RemoteDevices.h"

#include <QMap>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cstring>

void ConvNetComm(tagHalden_NetworkCommon& dst, tagHalden_NetworkCommon_V2& src)
{
    records::setText(dst.HostName, records::textOf(src.HostName));
    dst.HostIP = src.HostIP;
    dst.Submask = src.Submask;
    dst.Gateway = src.Gateway;
    dst.HttpPort = src.HttpPort;
    dst.TcpPort = src.TcpPort;
    dst.ExtraPort1 = src.ExtraPort1;
    dst.ExtraPort2 = src.ExtraPort2;
    dst.ExtraValue1 = src.ExtraValue1;
    dst.ExtraValue2 = src.ExtraValue2;
    dst.ExtraValue3 = src.ExtraValue3;
    dst.TransferPlan = src.TransferPlan;
    dst.UseHSDownload = src.UseHSDownload & 1;
    records::setText(dst.MAC, records::textOf(src.MAC));
}

void Base64Encode(const unsigned char* src, int len, unsigned char* dst)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    int out = 0;
    for (int at = 0; at < len; at += 3) {
        const int left = std::min(3, len - at);
        const unsigned bits = unsigned(src[at]) << 16 | (left > 1 ? unsigned(src[at + 1]) << 8 : 0u)
                              | (left > 2 ? unsigned(src[at + 2]) : 0u);
        dst[out++] = kAlphabet[bits >> 18 & 63];
        dst[out++] = kAlphabet[bits >> 12 & 63];
        dst[out++] = left > 1 ? kAlphabet[bits >> 6 & 63] : '=';
        dst[out++] = left > 2 ? kAlphabet[bits & 63] : '=';
    }
    dst[out] = '\0';
}

namespace remote {

namespace {

// Host names as these makers' devices announce them, whole and in this case.
constexpr std::string_view kBase64PasswordMakers[] = {"Dahua", "Jovision", "Hikvision"};

} // namespace

QString addressText(NetworkIPv4 address)
{
    unsigned char bytes[4];
    std::memcpy(bytes, &address, sizeof bytes);
    return QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

std::optional<NetworkIPv4> parseAddress(const QString& text)
{
    const QStringList parts = text.split('.');
    if (parts.size() != 4)
        return std::nullopt;
    unsigned char bytes[4];
    for (int index = 0; index < 4; ++index) {
        const QString& part = parts[index];
        bool number = false;
        const int value = part.toInt(&number);
        const bool digits = !part.isEmpty() && part.size() <= 3
                            && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
        if (!number || !digits || value < 0 || value > 255)
            return std::nullopt;
        bytes[index] = static_cast<unsigned char>(value);
    }
    NetworkIPv4 address = 0;
    std::memcpy(&address, bytes, sizeof bytes);
    return address;
}

bool isAddress(const QString& text)
{
    return parseAddress(text).has_value();
}

bool wantsBase64Password(std::string_view hostName)
{
    return std::find(std::begin(kBase64PasswordMakers), std::end(kBase64PasswordMakers), hostName)
           != std::end(kBase64PasswordMakers);
}

std::vector<tagHalden_NetworkCommon> olderSearchList(const LocalDeviceList& answer)
{
    QMap<quint32, const tagHalden_NetworkCommon*> byAddress;
    for (const tagHalden_NetworkCommon& device : answer)
        byAddress[qFromLittleEndian<quint32>(&device.HostIP)] = &device;
    std::vector<tagHalden_NetworkCommon> found;
    for (const tagHalden_NetworkCommon* device : byAddress)
        found.push_back(*device);
    return found;
}

std::vector<tagHalden_NetworkCommon> searchList(const SDK_NetDevList& answer, int length)
{
    const int whole =
        (length - static_cast<int>(offsetof(SDK_NetDevList, Devices))) / static_cast<int>(sizeof answer.Devices[0]);
    const int count = std::min(records::usedCount(answer.Count, answer.Devices), std::max(whole, 0));
    std::vector<tagHalden_NetworkCommon> found(count);
    for (int index = 0; index < count; ++index)
        ConvNetComm(found[index], const_cast<tagHalden_NetworkCommon_V2&>(answer.Devices[index]));
    return found;
}

SDK_IPSetCfg addressChange(int channel, int deviceType, const tagHalden_NetworkCommon& device, const QByteArray& user,
                           const QByteArray& password)
{
    SDK_IPSetCfg request{};
    request.Channel = channel;
    request.DevType = deviceType;
    request.NetCommon = device;
    std::memcpy(request.UserName, user.constData(), std::min<std::size_t>(user.size(), sizeof request.UserName));
    if (wantsBase64Password(records::textOf(device.HostName))) {
        unsigned char plain[sizeof request.Password] = {};
        std::memcpy(plain, password.constData(), std::min<std::size_t>(password.size(), sizeof plain));
        unsigned char encoded[4 * ((sizeof plain + 2) / 3) + 1];
        Base64Encode(plain, sizeof plain, encoded);
        std::memcpy(request.Password, encoded, sizeof request.Password);
        request.PasswordType = IPSET_PASSWORD_BASE64;
    } else {
        std::memcpy(request.Password, password.constData(),
                    std::min<std::size_t>(password.size(), sizeof request.Password));
        request.PasswordType = IPSET_PASSWORD_PLAIN;
    }
    return request;
}

} // namespace remote
