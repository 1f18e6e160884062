/*
 * Sets a work area on the root window of the X display and waits until Qt reports it as the
 * primary screen's available geometry; the destructor deletes it and waits for the full size
 * again. All areas share one connection and one property, so only one should live at a time: a
 * second replaces the first, and the end of either removes it for both.
 */
#include "WorkArea.h"

#include "Waiting.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Qt's own connection is its business; the property is set over one of the test's.
struct Display {
    Display()
        : server(xcb_connect(nullptr, nullptr))
        , root(xcb_setup_roots_iterator(xcb_get_setup(server)).data->root)
    {
        constexpr char kName[] = "_NET_WORKAREA";
        // The zero asks the server to create the atom if it does not exist yet. xcb replies are
        // freed with free.
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(server, xcb_intern_atom(server, 0, std::strlen(kName), kName), nullptr), &std::free);
        workArea = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    ~Display() { xcb_disconnect(server); }

    // Must stay declared before the root, whose initializer already uses the connection.
    xcb_connection_t* server;
    xcb_window_t root;
    xcb_atom_t workArea;
};

Display& display()
{
    static Display opened;
    return opened;
}

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

WorkArea::WorkArea(const QRect& area)
{
    Display& on = display();
    const std::uint32_t corners[] = {std::uint32_t(area.x()), std::uint32_t(area.y()), std::uint32_t(area.width()),
                                     std::uint32_t(area.height())};
    xcb_change_property(on.server, XCB_PROP_MODE_REPLACE, on.root, on.workArea, XCB_ATOM_CARDINAL, 32, 4, corners);
    // xcb buffers its requests; without the flush the server might not see the change while the
    // wait below runs.
    xcb_flush(on.server);
    EXPECT_TRUE(waitUntil([&] { return available() == area; })) << "the screen still leaves windows its whole size";
}

WorkArea::~WorkArea()
{
    Display& on = display();
    xcb_delete_property(on.server, on.root, on.workArea);
    xcb_flush(on.server);
    EXPECT_TRUE(waitUntil([] { return available() == QGuiApplication::primaryScreen()->geometry(); }));
}
