/*
 * Reads a device's cloud and dynamic DNS settings through the Ostrel library, and writes the
 * dynamic DNS ones back. A result above zero counts as success; a failed settings read is handed
 * back to the caller as it is. The dynamic DNS commands share one path: the service types are read
 * first, then the entries, and the two are matched by index to derive the status of the customer
 * service.
 */
#include "config/NetworkCommands.h"

#include "Ostrel.h"

#include <qrencode.h>

#include <memory>
#include <vector>

using records::textOf;

namespace halden {

namespace {

enum DdnsAnswer { Removed = -601, NoRecord = -701, Updated = -908, Replaced = -909, Created = -910 };

template <typename Record>
int readService(NetService::Index index, Record& record, unsigned long login)
{
    return Ostrel_GetNetServiceConfigInfo(reinterpret_cast<char*>(&record), index, login);
}

bool drawCode(std::string_view text, tagHalden_DimenCode& code)
{
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> symbol(
        QRcode_encodeString8bit(std::string(text).c_str(), 0, QR_ECLEVEL_M), QRcode_free);
    if (!symbol)
        return false;
    code.size = symbol->width;
    // The library gives one byte per module with its colour in the lowest bit; these are packed
    // eight to a byte, lowest bit first. Module 10, if dark, sets bit 2 of byte 1. Bits are only
    // ever set here, so code.bits must be zero on entry.
    for (int module = 0; module < code.size * code.size; ++module)
        code.bits[module / 8] |= (symbol->data[module] & 1) << module % 8;
    return true;
}

int readDdnsTypesAndEntries(tagHalden_NetDDNSConfig& record, unsigned long login)
{
    const int result = readService(NetService::DDNSTypes, record.types, login);
    return result > 0 ? readService(NetService::DDNS, record.entries, login) : result;
}

std::vector<int> customerTypes(const DDNSTypeList& types)
{
    std::vector<int> found;
    // The index of a type is also the index of its entry, so callers use the result directly on
    // record.entries.
    for (int type = 0; type < records::usedCount(types.count, types.names); ++type) {
        if (textOf(types.names[type]) == "Norvane DDNS" || textOf(types.names[type]) == "Norvane DDNS - Free")
            found.push_back(type);
    }
    return found;
}

tagHalden_DDNSStatus statusOf(const tagHalden_NetDDNSConfig& record)
{
    tagHalden_DDNSStatus status{};
    for (const int type : customerTypes(record.types)) {
        // If several entries qualify, the domain of the last one remains in the status.
        const tagHalden_DDNSEntry& entry = record.entries[type];
        if (entry.enable && !textOf(entry.domain).empty()) {
            status.connected = true;
            records::setText(status.statusText, textOf(entry.domain));
        }
    }
    return status;
}

} // namespace

int getCloud(const ModuleCall& call)
{
    auto& record = *call.record<tagHalden_NetCloudConfig>();
    const int result = readService(NetService::Cloud, record.cloud, call.login);
    SYSTEM_VIRSION_INFO version{};
    if (result > 0 && Ostrel_GetSystemVirsionInfo(&version, call.login) > 0) {
        record.statusValid = true;
        record.connectStatus = version.versionBlock.natStatus;
        // The bool becomes a count of 1 or 0, so a code that could not be drawn does not fail the
        // command.
        record.codeCount = drawCode(textOf(version.versionExtraBlock.cloudId), record.idCode);
    }
    return result;
}

int getDdns(const ModuleCall& call)
{
    auto& record = *call.record<tagHalden_NetDDNSConfig>();
    const int result = readDdnsTypesAndEntries(record, call.login);
    record.status = statusOf(record);
    return result > 0 ? Ostrel_GetNetCommonConfigInfo(&record.netCommon, call.login) : result;
}

int getDdnsStatus(const ModuleCall& call)
{
    tagHalden_NetDDNSConfig record{};
    const int result = readDdnsTypesAndEntries(record, call.login);
    *call.record<tagHalden_DDNSStatus>() = statusOf(record);
    return result;
}

int applyDdns(const ModuleCall& call)
{
    tagHalden_NetDDNSConfig held{};
    if (const int result = readDdnsTypesAndEntries(held, call.login); result <= 0)
        return result;
    const tagHalden_DDNSStatus before = statusOf(held);
    // The save sends the whole array, so the caller's values are laid over what the device holds,
    // and the entries of other services go back as they were read.
    for (const int type : customerTypes(held.types))
        held.entries[type] = call.record<tagHalden_NetDDNSConfig>()->entries[type];
    const tagHalden_DDNSStatus after = statusOf(held);

    const int result =
        Ostrel_SaveNetServiceConfigInfo(reinterpret_cast<char*>(held.entries), NetService::DDNS, call.login);
    if (result <= 0)
        return result;
    // Saving the domain that was there before gives Updated, and a different one Replaced. With no
    // domain after the save, the answer is Removed if there was one before and NoRecord if not.
    if (!after.connected)
        return before.connected ? Removed : NoRecord;
    if (!before.connected)
        return Created;
    return textOf(before.statusText) == textOf(after.statusText) ? Updated : Replaced;
}

} // namespace halden
