// Pictures to feed a frame with, and ways to see what reached the screen.
#pragma once

#include "CStyleManager.h"
#include "CVideoFrame.h"
#include "Waiting.h"

#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

class Skinned : public testing::Environment {
    void SetUp() override
    {
        CStyleManager::loadStyles();
        CStyleManager::applyToApplication();
    }
};
inline const testing::Environment* const kSkinned = testing::AddGlobalTestEnvironment(new Skinned);

struct Yuv {
    char y, u, v;
    QColor rgb;
};

// Video-range samples of the primaries, and the full-range colours they stand for.
inline const Yuv kRed{'\x51', '\x5A', '\xF0', {254, 0, 0}};
inline const Yuv kGreen{'\x91', '\x36', '\x22', {0, 255, 1}};
inline const Yuv kBlue{'\x29', '\xF0', '\x6E', {0, 0, 255}};

// A picture whose upper and lower half each have one colour.
inline QByteArray picture(QSize size, const Yuv& top, const Yuv& bottom)
{
    const auto plane = [](int bytes, char upper, char lower) {
        return QByteArray(bytes / 2, upper) + QByteArray(bytes - bytes / 2, lower);
    };
    const int luma = size.width() * size.height();
    return plane(luma, top.y, bottom.y) + plane(luma / 4, top.u, bottom.u) + plane(luma / 4, top.v, bottom.v);
}

// By name, as the client library does it.
inline void deliver(QObject* frame, ulong address, QSize size = {}, int bytes = 0)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(frame, "slot_BufferChange", Q_ARG(ulong, address), Q_ARG(int, size.width()),
                                          Q_ARG(int, size.height()), Q_ARG(int, bytes)));
}

inline void deliver(QObject* frame, const QByteArray& block, QSize size)
{
    deliver(frame, reinterpret_cast<ulong>(block.constData()), size, block.size());
}

inline void play(QObject* frame, const Yuv& colour)
{
    deliver(frame, 1);
    deliver(frame, picture({64, 48}, colour, colour), {64, 48});
}

// Waits until the display itself, not a repaint into an image, has that colour at the widget's point.
inline testing::AssertionResult shows(QWidget* widget, QPoint point, const QColor& wanted, int tolerance = 6)
{
    QColor seen;
    const bool matched = waitUntil([&] {
        const QPoint onScreen = widget->mapToGlobal(point);
        seen = widget->screen()->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage().pixelColor(0, 0);
        return qAbs(seen.red() - wanted.red()) <= tolerance && qAbs(seen.green() - wanted.green()) <= tolerance
               && qAbs(seen.blue() - wanted.blue()) <= tolerance;
    });
    if (matched)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << qPrintable(seen.name()) << " instead of " << qPrintable(wanted.name());
}

inline void showOnScreen(QWidget& window, QSize size)
{
    window.resize(size);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
}

using Calls = std::vector<std::vector<int>>;

// Empties the spy, and gives the arguments of each emission as numbers.
inline Calls takeCalls(QList<QVariantList>& spy)
{
    Calls calls;
    while (!spy.isEmpty()) {
        calls.emplace_back();
        for (const QVariant& argument : spy.takeFirst())
            calls.back().push_back(argument.toInt());
    }
    return calls;
}
