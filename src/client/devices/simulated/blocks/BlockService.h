// Answers the reads and writes of raw blocks for one user of a simulated device. Most blocks are simply kept; this
// knows the ones that are worked out, checked, or make the device do something.
#pragma once

#include "Accounts.h"
#include "Settings.h"
#include "records/config/Encode.h"

namespace halden::sim {

class BlockService {
public:
    BlockService(Settings& settings, Accounts& accounts, QString user);

    Result<std::size_t> read(BlockAddress address, char* buffer, std::size_t size) const;
    Status write(BlockAddress address, const char* data, std::size_t size);

private:
    struct Bytes {
        const char* data;
        std::size_t size;

        // Null unless they are exactly one such record.
        template <class Record>
        const Record* as() const
        {
            return size == sizeof(Record) ? reinterpret_cast<const Record*>(data) : nullptr;
        }
    };

    bool may(const char* right) const { return m_accounts.permits(m_user, right); }
    Unit& unit() const { return m_settings.unit(); }

    Result<std::size_t> readKept(const BlockKind& kind, int channel, char* buffer, std::size_t size) const;
    Result<std::size_t> readSourceEncoding(BlockAddress address, char* buffer, std::size_t size) const;
    Result<std::size_t> readExport(char* buffer, std::size_t size) const;
    GENERAL_BLOCK general() const;
    SIMPLE_ENCODE_ALL simpleEncoding() const;

    template <class Request, class Work>
    Status act(const char* right, Bytes bytes, Work work);
    template <class Request>
    Status changeAccounts(Bytes bytes, Status (Accounts::*change)(const Request&));

    Status writeKept(const BlockKind& kind, int channel, Bytes bytes);
    template <class Block>
    Status keep(DeviceBlock::Id id, const Block& block, int channel = DeviceBlock::kWholeDevice);

    Status setClock(const DEVICE_TIME& time);
    Status setGeneral(GENERAL_BLOCK general);
    Status setNetwork(const SDK_CONFIG_NET_COMMON& wanted);
    Status setChannelMode(int mode);
    Status setEncoding(int channel, const SDK_CONFIG_ENCODE& entry);
    Status setEncoding(int channel, const SIMPLE_ENCODE& formats);
    template <class Formats>
    Status setLocalEncoding(int channel, const Formats& formats);
    Status setSourceEncoding(int digitalIndex, Bytes bytes);
    Status restoreDefaults(const RESUME_SELECTION& selection);
    Status import(Bytes bytes);

    Settings& m_settings;
    Accounts& m_accounts;
    QString m_user;
};

} // namespace halden::sim
