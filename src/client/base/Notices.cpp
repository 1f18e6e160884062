/*
 * Composes the translated sentences shown to the operator. The failure notices put a reason from
 * describe into their own sentence, while the recording notices pick a whole sentence from a
 * table.
 */
#include "base/Notices.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace halden {

QString Notices::talkFailed(Error reason)
{
    return tr("Talk failed: %1").arg(describe(reason));
}

QString Notices::noMicrophone()
{
    return tr("No microphone was found: you can only listen");
}

QString Notices::logQueryFailed(Error reason)
{
    return tr("Log search failed: %1").arg(describe(reason));
}

QString Notices::playbackFailed(Error reason)
{
    return tr("Playback failed: %1").arg(describe(reason));
}

QString Notices::downloadFailed(Error reason)
{
    return tr("Download failed: %1").arg(describe(reason));
}

QString Notices::indexHeldBack()
{
    return tr("The recordings index in the data folder cannot be written: recording goes on");
}

QString Notices::recordingStopped(Stop cause)
{
    // The table holds plain literals; QT_TRANSLATE_NOOP only marks them for the translation tools.
    // The context must match the one that tr uses, HaldenClient, or the lookup finds no
    // translation.
    static constexpr std::pair<Stop, const char*> kTexts[] = {
        {Stop::DiskFull, QT_TRANSLATE_NOOP("HaldenClient", "Recording stopped: the disk is full")},
        {Stop::DiskUnusable,
         QT_TRANSLATE_NOOP("HaldenClient", "Recording stopped: the disk is missing or cannot be written")},
        {Stop::IndexFull,
         QT_TRANSLATE_NOOP("HaldenClient",
                           "Recording stopped: the recordings index in the data folder cannot be written")},
    };
    const auto* text =
        std::find_if(std::begin(kTexts), std::end(kTexts), [cause](const auto& entry) { return entry.first == cause; });
    // Every value of Stop needs a row in the table: for one without, the search would end past the
    // last row and this would read beyond it.
    return tr(text->second);
}

QString Notices::describe(Error reason)
{
    // This code is a constant of the library, cast to Error, and is handled ahead of the switch.
    if (reason == kCannotWrite)
        return tr("the disk is full or cannot be written");
    switch (reason) {
    case Error::NoSuchDevice:
        return tr("the device does not exist");
    // To the operator these three are the same: the device cannot be reached.
    case Error::Offline:
    case Error::ConnectFailed:
    case Error::Cancelled:
        return tr("the device is offline");
    case Error::Timeout:
        return tr("the device does not answer");
    case Error::NoRight:
        return tr("the device's account lacks the right");
    case Error::NotSupported:
        return tr("the device does not support it");
    case Error::OpenFileFailed:
        return tr("the file cannot be opened");
    default:
        // Reasons without a text of their own still show their number.
        return tr("error %1").arg(static_cast<int>(reason));
    }
}

} // namespace halden
