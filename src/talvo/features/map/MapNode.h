// What the map file holds, as plain values.
#pragma once

#include <QPoint>
#include <QString>

#include <vector>

// Names one channel on the maps: "<device id>_<channel from 0>".
struct CameraKey {
    long deviceId = 0;
    int channel = 0;

    static CameraKey parse(const QString& text);
    QString toString() const;
};

// A map, or a marker on one. A sub-map is both.
struct MapNode {
    QString kind; // the element's name; only maps and cameras are ever written
    QString id;
    QPoint position; // in pixels of the picture that it stands on

    // Of a map
    QString name;
    QString pictureName; // of a file in the folder of pictures
    std::vector<MapNode> children;

    bool isMap() const { return kind == QLatin1String("Map"); }
    bool isCamera() const { return kind == QLatin1String("Camera"); }
};
