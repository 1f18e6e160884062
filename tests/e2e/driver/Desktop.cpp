#include "Desktop.h"

#include "Helper.h"
#include "Waiting.h"

#include <QGuiApplication>
#include <QScreen>

#include <stdexcept>

#include <xcb/xcb.h>

namespace {

bool xdotool(const QStringList& arguments)
{
    HelperOptions options;
    options.limit = std::chrono::seconds(30);
    return runHelper(QStringList{"xdotool"} + arguments, options).succeeded();
}

// Gives the window under the pointer a moment to see it arrive before a button goes down.
QStringList moveTo(const QPoint& place)
{
    return {"mousemove", QString::number(place.x()), QString::number(place.y()), "sleep", "0.05"};
}

// A person's double click: two clicks a tenth of a second apart, well within any double-click interval. Clicks a
// millisecond apart can reach the program while the window manager still handles the first.
constexpr int kClickGapMs = 100;

// A key that xdotool holds down past the repeat delay, as it may on a busy machine, would otherwise come twice.
void stopKeyRepeat()
{
    xcb_connection_t* const server = xcb_connect(nullptr, nullptr);
    const uint32_t off = XCB_AUTO_REPEAT_MODE_OFF;
    free(xcb_request_check(server, xcb_change_keyboard_control_checked(server, XCB_KB_AUTO_REPEAT_MODE, &off)));
    xcb_disconnect(server);
}

} // namespace

Desktop::Desktop()
    : m_windowManager({"setpriv", "--pdeathsig", "KILL", "openbox", "--sm-disable"},
                      QProcessEnvironment::systemEnvironment(), "/dev/null")
{
    if (!waitUntil([] { return xdotool({"get_num_desktops"}); }))
        throw std::runtime_error("The window manager did not start");
    stopKeyRepeat();
}

Desktop::~Desktop() = default;

void Desktop::pointAt(const QPoint& place)
{
    xdotool(moveTo(place));
}

void Desktop::click(const QPoint& place, Qt::MouseButton button, int times)
{
    xdotool(moveTo(place) << "click"
                          << "--repeat" << QString::number(times) << "--delay" << QString::number(kClickGapMs)
                          << (button == Qt::RightButton ? "3" : "1"));
}

void Desktop::drag(const QPoint& from, const QPoint& to)
{
    // The first steps start the drag, the later ones introduce it to its target.
    constexpr int kSteps = 20;
    QStringList commands = moveTo(from) << "mousedown"
                                        << "1";
    for (int step = 1; step <= kSteps; ++step)
        commands << moveTo(from + (to - from) * step / kSteps) << "sleep"
                 << "0.05";
    xdotool(commands << "mouseup"
                     << "1");
}

void Desktop::type(const QString& text)
{
    xdotool({"type", "--", text});
}

void Desktop::press(const QString& keys)
{
    xdotool({"key", keys});
}

QImage Desktop::look(const QRect& area) const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect part = area.isNull() ? screen->geometry() : area;
    return screen->grabWindow(0, part.x(), part.y(), part.width(), part.height()).toImage();
}
