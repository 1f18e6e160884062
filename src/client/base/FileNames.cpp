/*
 * Builds file names from device names, channels and stream headers, and finds a path that is not
 * yet taken.
 */
#include "base/FileNames.h"

#include "base/Text.h"
#include "records/media/FxHeader.h"

#include <QFileInfo>

namespace halden {

QString asFileName(std::string_view text)
{
    QString name = toQt(text);
    for (QChar& character : name) {
        if (character == '/' || character == '\\' || character.category() == QChar::Other_Control)
            character = '_';
    }
    // A leading dot would hide the file or form a parent folder: ".." becomes "_.".
    if (name.startsWith('.'))
        name[0] = '_';
    return name;
}

QString channelFileName(const std::optional<Halden_DeviceInfo>& device, int channel)
{
    // Channels count from 0 but are shown from 1, so channel 0 of an unknown device gives
    // "file_1".
    return (device ? asFileName(device->deviceName) : QStringLiteral("file")) + '_' + QString::number(channel + 1);
}

QString videoSuffix(const Frame& keyFrame)
{
    const std::optional<media::FxHeader> header = media::readFxHeader(keyFrame.data, keyFrame.size);
    // A header that cannot be read also counts as H.264.
    return header && header->videoCodec == media::FxVideoCodec::H265 ? QStringLiteral(".h265")
                                                                     : QStringLiteral(".h264");
}

QString unusedPath(const QString& stem, const QString& suffix)
{
    QString path = stem + suffix;
    // If "a.h264" exists, "a~2.h264" is tried next.
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = stem + '~' + QString::number(number) + suffix;
    return path;
}

} // namespace halden
