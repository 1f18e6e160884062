// The files that Talvo writes and reads back, which a user or a full disk may have damaged: the maps, map.xml, and the
// TV-wall schemes, DecoderXml.xml.
#include "Bytes.h"
#include "Promises.h"
#include "Targets.h"

#include "DecoderSchemes.h"
#include "MapDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>

namespace fuzz {

namespace {

QString folderHolding(vidro::ByteView bytes, const QString& name)
{
    static const QTemporaryDir root;
    const QString folder = root.filePath("user");
    QDir(folder).removeRecursively();
    QFile file(folder + '/' + name);
    require(QDir().mkpath(folder) && file.open(QIODevice::WriteOnly)
            && file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size()));
    return folder;
}

int countMaps(const std::vector<MapNode>& nodes)
{
    int count = 0;
    for (const MapNode& node : nodes) {
        touch(node.id.constData(), node.id.size() * 2);
        touch(node.name.constData(), node.name.size() * 2);
        count += (node.isMap() ? 1 : 0) + countMaps(node.children);
    }
    return count;
}

} // namespace

void map(vidro::ByteView input)
{
    const QString folder = folderHolding(input, "map.xml");
    const auto anyDevice = [](long) { return true; };
    MapDocument document([folder] { return folder; });
    if (!document.load(anyDevice))
        return;
    const int maps = countMaps(document.maps());
    document.isPlaced("7_0");
    document.showsDevice(7);
    if (document.maps().empty())
        return;
    // An edit writes the file, and what it wrote reads back.
    const QString first = document.maps().front().id;
    if (!document.placeCamera(first, "9_1", {4, 4}))
        return;
    MapDocument again([folder] { return folder; });
    require(again.load(anyDevice) && countMaps(again.maps()) == maps && again.isPlaced("9_1"));
}

Seeds mapSeeds()
{
    return {
        bytesOf(R"(<?xml version="1.0" encoding="UTF-8"?>
<MapConfig><Maps><Map id="1" name="Ground floor" image="1.png" x="0" y="0"><Camera id="7_0" x="120" y="40"/>
<Map id="2" name="Stores" image="2.png" x="300" y="200"><Camera id="7_1" x="5" y="6"/></Map></Map>
<Map id="3" name="Yard &amp; gate" image="3.png"/></Maps><NextMap id="4"/></MapConfig>
)"),
        bytesOf(R"(<Any><Maps><Map id="1" name="a" image="/etc/passwd"/><Map id="2" image="../../plan.png"/>
<Map id="3"/><Other id="4"/></Maps><NextMap id="3"/></Any>)"),
        // A document that ends inside a UTF-8 sequence.
        bytesOf(QByteArray::fromHex("3c613ef3")),
        bytesOf(QByteArray("<a b=\"") + '\xf3'),
    };
}

void decoderSchemes(vidro::ByteView input)
{
    const QString path = folderHolding(input, "DecoderXml.xml") + "/DecoderXml.xml";
    CXmlDecoderPreProgramManager schemes;
    schemes.loadFile(path);
    std::set<int> ids;
    for (const auto& [id, scheme] : schemes.GetPreProgramMap()) {
        require(scheme && scheme->id == id);
        ids.insert(id);
        for (const auto& window : scheme->wndList) {
            // As the wall places it: near the wall, whatever the file held.
            const QRect& rect = window->rect;
            for (const int edge : {rect.left(), rect.top(), rect.right(), rect.bottom()})
                require(edge >= -(1 << 20) && edge <= 1 << 20);
            touch(window->name.constData(), window->name.size() * 2);
            const QSize size(window->rect.width(), window->rect.height());
            touch(&size, size.isEmpty() ? 0 : 1);
        }
    }
    const PREPROGRAM* added = schemes.AddPreProgram("New");
    require(added && added->id > 0 && ids.count(added->id) == 0);
    if (schemes.saveFile() != CXmlDecoderPreProgramManager::Success)
        return;
    CXmlDecoderPreProgramManager again;
    require(again.loadFile(path) == CXmlDecoderPreProgramManager::Success
            && again.GetPreProgramMap().size() == schemes.GetPreProgramMap().size());
}

Seeds decoderSchemeSeeds()
{
    return {
        bytesOf(R"(<?xml version="1.0" encoding="UTF-8"?>
<PPRPROGRAM><GLOBAL index="3"/><PROGRAM id="1" name="Day" used="1"><WND devID="7" name="Decoder 7" left="0" top="0" right="999" bottom="499"/>
<WND devID="8" name="Decoder 8" left="1000" top="0" right="1999" bottom="499"/></PROGRAM>
<PROGRAM id="2" name="Night &quot;&lt;&amp;&gt;&quot;" used="0"><WND devID="7" name="" left="-5" top="20" right="94" bottom="99"/></PROGRAM></PPRPROGRAM>
)"),
        // Numbers at which a counter or the width of a window would overflow.
        bytesOf(
            R"(<PPRPROGRAM><PROGRAM id="1" name="Day" used="1"/><PROGRAM id="2147483647" name="Night" used="0"/></PPRPROGRAM>)"),
        bytesOf(R"(<PPRPROGRAM><PROGRAM id="1" name="Day" used="1"/><GLOBAL index="2147483647"/></PPRPROGRAM>)"),
        bytesOf(
            R"(<PPRPROGRAM><PROGRAM id="1" name="Day" used="1"><WND devID="7" name="a" left="-2147483648" top="0" right="2147483647" bottom="10"/></PROGRAM></PPRPROGRAM>)"),
        // Numbers beyond an int, which would wrap onto others.
        bytesOf(
            R"(<PPRPROGRAM><PROGRAM id="1" name="Day" used="1"/><PROGRAM id="4294967297" name="Night" used="4294967296"><WND devID="7" name="a" left="0" top="0" right="4294967396" bottom="10"/></PROGRAM><GLOBAL index="4294967299"/></PPRPROGRAM>)"),
        bytesOf(
            R"(<PPRPROGRAM><PROGRAM id="1" name="Day" used="1"><WND devID="7" name="a" left="4294967396" top="0" right="99" bottom="79"/><WND devID="99999999999999999999" name="b" left="0" top="-4294967296" right="99" bottom="79"/><WND devID="8" name="c" left="0" top="0" right="99" bottom="79"/></PROGRAM></PPRPROGRAM>)"),
        bytesOf(QByteArray("<PPRPROGRAM><PROGRAM id=\"1\" name=\"") + '\xf3'),
        bytesOf(QByteArray::fromHex("3c613ef3")),
        bytesOf(QByteArray("<a b=\"") + '\xf3'),
    };
}

} // namespace fuzz
