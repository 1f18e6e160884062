// The eight directions in which the pointer can steer a camera from inside a pane.
#pragma once

#include <QCursor>
#include <QPoint>
#include <QSize>

enum class MouseDirection { None, Up, Down, Left, Right, UpLeft, DownLeft, UpRight, DownRight };

// The 45-degree sector around the surface's centre that holds the point; None in the dead zone at the centre.
MouseDirection mouseDirectionAt(QPoint point, QSize surface);
QCursor mouseDirectionCursor(MouseDirection direction);
