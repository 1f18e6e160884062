// A plain collapsible strip in a window of its own.
#pragma once

#include "CollapsibleBar.h"

#include <QPainter>

class CFancyTabBar : public CollapsibleBar {
public:
    explicit CFancyTabBar(QWidget* parent = nullptr)
        : CollapsibleBar(parent, Qt::Window)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        // A new bar is shrunk and not floated, so it starts as the 12 by 200 handle; the base
        // class constructor cannot yet reach this sizeHint.
        resize(CFancyTabBar::sizeHint());
    }

    QSize sizeHint() const override { return {isShrink() ? kHandleWidth : 80, 200}; }

protected:
    void paintOpen(QPainter& painter) override { painter.fillRect(rect(), QColor(100, 100, 100, 80)); }
};
