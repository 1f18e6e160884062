// Between the bytes that a target is given and Qt's.
#pragma once

#include "base/ByteView.h"

#include <QByteArray>

namespace fuzz {

inline QByteArray bytesOf(vidro::ByteView input)
{
    return QByteArray(reinterpret_cast<const char*>(input.data()), static_cast<int>(input.size()));
}

inline vidro::Bytes bytesOf(const QByteArray& text)
{
    return vidro::Bytes(text.begin(), text.end());
}

} // namespace fuzz
