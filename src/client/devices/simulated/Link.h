// The way from a connection, or one of its streams, to the unit that it is logged in to.
#pragma once

#include "Site.h"

namespace halden::sim {

struct Link {
    Site* site = nullptr;
    std::shared_ptr<Session> session;

    // Does work(Unit&) under the site's lock; Error::Offline when the session is over.
    template <typename Work>
    auto withUnit(const Work& work) const
    {
        using Answer = std::invoke_result_t<Work, Unit&>;
        return site->withLan(
            [&](Lan&) { return session && session->unit ? work(*session->unit) : Answer(Error::Offline); });
    }
};

} // namespace halden::sim
