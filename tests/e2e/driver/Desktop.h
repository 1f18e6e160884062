#pragma once

#include "Helper.h"

#include <QImage>

// The test's X server as a desktop: a window manager, the mouse, the keyboard and what the screen shows.
class Desktop {
public:
    Desktop();
    ~Desktop();

    void pointAt(const QPoint& place);
    void click(const QPoint& place, Qt::MouseButton button = Qt::LeftButton, int times = 1);
    void drag(const QPoint& from, const QPoint& to);
    void type(const QString& text);
    void press(const QString& keys); // by their X names: "Return", "ctrl+a"

    QImage look(const QRect& area = {}) const;

private:
    RunningHelper m_windowManager;
};
