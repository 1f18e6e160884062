#pragma once

#include <QMimeData>

// Carries a channel from the device tree to the map, as its camera key.
class MyMimeData : public QMimeData {
public:
    static constexpr const char* kKeyFormat = "id";

    explicit MyMimeData(const QString& cameraKey) { setData(kKeyFormat, cameraKey.toUtf8()); }

    bool hasFormat(const QString& mimeType) const override
    {
        return mimeType == QLatin1String("mydata") || QMimeData::hasFormat(mimeType);
    }
};
