/*
 * Writes the live layout as XML and reads it back. Saving merges the playing and the waiting
 * windows of CGlobalData into one list and files each under its page by its window number. Loading
 * goes the other way: the file is parsed completely into SavedPage values first, and then each
 * page is opened and its windows are handed to CGlobalData. The element and attribute names are
 * the contract between the two halves, so both must change together.
 */
#include "ResumePreview.h"

#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "ReplaceFile.h"

#include <QDebug>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <initializer_list>
#include <vector>

namespace {

struct SavedPage {
    int page = 0;
    int windowCount = 0;
    std::vector<REAL_PLAY_INFO> windows;
};

QString pathIn(const QString& folder)
{
    return folder + "/preview.xml";
}

void startElement(QXmlStreamWriter& xml, const char* name,
                  std::initializer_list<std::pair<const char*, long>> attributes)
{
    xml.writeStartElement(name);
    for (const auto& [attribute, value] : attributes)
        xml.writeAttribute(attribute, QString::number(value));
}

// A missing attribute or one that is not a number reads as 0.
int number(const QXmlStreamReader& xml, const char* attribute)
{
    return xml.attributes().value(QLatin1String(attribute)).toInt();
}

// Calls back at each child of the current element from the first one of that name on. It must read the child whole.
template <typename Read>
void readChildrenFrom(QXmlStreamReader& xml, const char* firstName, Read read)
{
    bool begun = false;
    while (xml.readNextStartElement()) {
        begun = begun || xml.name() == QLatin1String(firstName);
        if (begun)
            read();
        else
            xml.skipCurrentElement();
    }
}

SavedPage readPage(QXmlStreamReader& xml)
{
    // The page's attributes have to be read before its children, since the reader leaves the start
    // element as soon as it moves on.
    SavedPage page{number(xml, "PageNo"), number(xml, "WndCount"), {}};
    readChildrenFrom(xml, "Monitor", [&] {
        const REAL_PLAY_INFO window{number(xml, "DeviceID"), number(xml, "Channel"),     number(xml, "WndNo"),
                                    number(xml, "Stream"),   number(xml, "Record") != 0, number(xml, "Audio") != 0};
        // Window numbers run across all live pages, so the limit is the total count and not that
        // of one page.
        if (window.window >= 0 && window.window < kLiveWindowCount)
            page.windows.push_back(window);
        // Moves to the end of the element, as readChildrenFrom() requires; without it the next
        // search would start inside this window.
        xml.skipCurrentElement();
    });
    return page;
}

// Nothing at all from a damaged file.
std::vector<SavedPage> readPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("preview"))
        return {};

    std::vector<SavedPage> pages;
    readChildrenFrom(xml, "page", [&] {
        // Read whole even if its number turns out to be out of range, so that the reader stands
        // behind it for the next page.
        SavedPage page = readPage(xml);
        if (page.page >= 0 && page.page < kLivePageCount)
            pages.push_back(std::move(page));
    });
    // The loops end in the same way at a syntax error as at the end of the file, so the difference
    // shows only here. A file cut off in its third page loses the first two as well.
    if (xml.hasError())
        pages.clear();
    return pages;
}

// The windows that play, in the order they started, then those that wait for their device to come back. A window
// that plays is not also written as waiting, and of the waits of one window only the last one asked for is kept. A
// device that has left the list is not waited for: its number may come to name another.
QList<REAL_PLAY_INFO> layoutWindows()
{
    const QList<REAL_PLAY_INFO> playing = CGlobalData::Instance()->GetRealPlayingList();
    const QList<REAL_PLAY_INFO> waiting = CGlobalData::Instance()->GetWaitingList();
    QSet<int> taken;
    for (const REAL_PLAY_INFO& entry : playing)
        taken.insert(entry.window);
    QList<REAL_PLAY_INFO> waits;
    // Walking backwards meets the latest wait of a window first, and prepending restores the
    // original order. Waits for windows 3, 5 and 3 again come out as 5 and then the later 3.
    for (auto entry = waiting.rbegin(); entry != waiting.rend(); ++entry) {
        Halden_DeviceInfo device;
        // A window counts as taken only once its entry is accepted, so a wait for a device that
        // has gone does not displace an earlier wait of the same window for a device still listed.
        if (!taken.contains(entry->window) && CGlobalLogic::Instance()->getDeviceInfo(entry->deviceId, &device) > 0) {
            taken.insert(entry->window);
            waits.prepend(*entry);
        }
    }
    return playing + waits;
}

} // namespace

void save_resume_preview(const QString& folder)
{
    const CGlobalData& data = *CGlobalData::Instance();
    const QList<REAL_PLAY_INFO> windows = layoutWindows();

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("preview");
    for (int page = 0; page < kLivePageCount; ++page) {
        // A page that is not shown is left out together with its windows.
        if (!data.IsRealWingetShowed(page))
            continue;
        startElement(
            xml, "page",
            {{"PageNo", page}, {"WndCount", data.GetRealWidgetPlayWndCount(page)}, {"Detach", 0}, {"Actived", 0}});
        for (const REAL_PLAY_INFO& window : windows) {
            // Page 2, for example, owns the numbers from 2 * kWindowsPerPage up to 3 *
            // kWindowsPerPage - 1.
            if (window.window / kWindowsPerPage != page)
                continue;
            // Recording and sound are written as off, so a window saved here comes back without
            // them even if it had them.
            startElement(xml, "Monitor",
                         {{"WndNo", window.window},
                          {"DeviceID", window.deviceId},
                          {"Channel", window.channel},
                          {"Stream", window.streamType},
                          {"Record", 0},
                          {"Audio", 0}});
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    if (!replaceFile(pathIn(folder), bytes))
        qWarning() << "cannot save the live layout in" << folder;
}

void parse_resume_preview(const QString& folder, const OpenLivePage& openPage)
{
    // Returns before the file is read, and leaves it as it is.
    if (!CGlobalLogic::Instance()->getUserPower(USER_RIGHT_MONITOR))
        return;

    for (const SavedPage& page : readPages(pathIn(folder))) {
        openPage(page.page, page.windowCount);
        // Nothing starts to play here; the windows are only noted, with the stream and flags that
        // the file gave.
        for (const REAL_PLAY_INFO& window : page.windows)
            CGlobalData::Instance()->InsertNeedResumePreviewInfo(window.deviceId, window.channel, window.window,
                                                                 window.streamType, window.recording, window.audio);
    }
}
