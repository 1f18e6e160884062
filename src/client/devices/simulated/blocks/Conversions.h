// Between the fields of configuration records and the values that the rest of the simulation uses.
#pragma once

#include "devices/DeviceTypes.h"
#include "records/config/Network.h"

#include <QDateTime>
#include <QHostAddress>
#include <QtEndian>

namespace halden::sim {

template <std::size_t N>
QString stringOf(const char (&field)[N])
{
    return QString::fromUtf8(field, static_cast<int>(records::textOf(field).size()));
}

template <std::size_t N>
void setString(char (&field)[N], const QString& text)
{
    records::setText(field, text.toStdString());
}

template <std::size_t Capacity, std::size_t Width>
void setNames(ConfigNameList<Capacity, Width>& list, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        records::setText(list.names[list.count++], name);
}

inline NetworkIPv4 toNetworkIPv4(const QString& address)
{
    return qToBigEndian(QHostAddress(address).toIPv4Address());
}

inline QString fromNetworkIPv4(NetworkIPv4 address)
{
    return QHostAddress(qFromBigEndian(address)).toString();
}

// For both forms of the network record.
template <class Record>
void setAddresses(Record& record, const NetworkSettings& network)
{
    record.HostIP = toNetworkIPv4(network.address);
    record.Submask = toNetworkIPv4(network.mask);
    record.Gateway = toNetworkIPv4(network.gateway);
    record.TcpPort = network.port;
}

inline NetworkSettings addressesOf(const SDK_CONFIG_NET_COMMON& record)
{
    return {fromNetworkIPv4(record.HostIP), fromNetworkIPv4(record.Submask), fromNetworkIPv4(record.Gateway),
            record.TcpPort};
}

// Devices keep local time.
inline DEVICE_TIME toDeviceTime(std::time_t time)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
    const QDate date = local.date();
    return {date.year(),           date.month(),          date.day(), 0, local.time().hour(),
            local.time().minute(), local.time().second(), 0};
}

inline QDateTime fromDeviceTime(const DEVICE_TIME& time)
{
    const QTime clock(time.hour, time.minute, time.second);
    return clock.isValid() ? QDateTime(QDate(time.year, time.month, time.day), clock) : QDateTime();
}

} // namespace halden::sim
