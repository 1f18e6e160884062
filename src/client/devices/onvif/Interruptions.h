// Remembers, from one login to the next, which cameras were lost in the middle of a stream. Thread-safe.
#pragma once

#include "devices/Stream.h"

#include <QString>

#include <map>
#include <mutex>

namespace halden::onvif {

class Interruptions {
public:
    // With the stream that was playing; none forgets the camera.
    void note(const QString& camera, std::optional<StreamKind> stream)
    {
        const std::lock_guard lock(m_mutex);
        if (stream)
            m_streams[camera] = *stream;
        else
            m_streams.erase(camera);
    }

    std::optional<StreamKind> find(const QString& camera) const
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_streams.find(camera);
        return found == m_streams.end() ? std::nullopt : std::optional(found->second);
    }

private:
    mutable std::mutex m_mutex;
    std::map<QString, StreamKind> m_streams;
};

} // namespace halden::onvif
