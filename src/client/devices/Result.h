// How a device call ends: with a value, or with one of the client library's result codes.
#pragma once

#include <optional>
#include <utility>

namespace halden {

// The values are the result codes of the exported functions. A device may answer others too.
enum class Error : int {
    Failed = 0,
    InvalidParam = -1,
    NoSuchDevice = -2,
    Offline = -3,
    Timeout = -4,
    ConnectFailed = -5,
    WrongPassword = -7,
    NoSuchUser = -8,
    NoRight = -15,
    NotSupported = -25,
    UserLocked = -27,
    Blacklisted = -28,
    Cancelled = -29,
    ValueRefused = -40, // a save that the device turned down for one of its values
    OpenFileFailed = -10008,
    RebootNeeded = -11401, // stored, in force after the next reboot
    FirmwareFormat = -11805,
    FirmwareHardware = -11807,
    FirmwareVersion = -11810,
};

// True for the answers to a login that trying again cannot change.
constexpr bool isRefusal(Error error)
{
    return error == Error::WrongPassword || error == Error::NoSuchUser || error == Error::UserLocked
           || error == Error::Blacklisted;
}

// Success (the default), or an error.
class [[nodiscard]] Status {
public:
    constexpr Status() = default;
    constexpr Status(Error error)
        : m_code(static_cast<int>(error))
    {
    }

    constexpr explicit operator bool() const { return m_code > 0; }
    constexpr Error error() const { return static_cast<Error>(m_code); }
    constexpr int code() const { return m_code; } // 1 for success

private:
    int m_code = 1;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value)
        : m_value(std::move(value))
    {
    }
    Result(Error error)
        : m_status(error)
    {
    }

    explicit operator bool() const { return m_value.has_value(); }
    Status status() const { return m_status; }
    Error error() const { return m_status.error(); }
    int code() const { return m_status.code(); }

    // NOLINTBEGIN(bugprone-unchecked-optional-access): the caller has checked
    T& operator*() { return *m_value; }
    const T& operator*() const { return *m_value; }
    T* operator->() { return &*m_value; }
    const T* operator->() const { return &*m_value; }
    // NOLINTEND(bugprone-unchecked-optional-access)

private:
    std::optional<T> m_value;
    Status m_status;
};

} // namespace halden
