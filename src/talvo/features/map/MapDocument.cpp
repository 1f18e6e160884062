/*
 * Keeps the maps twice: as the XML tree m_xml, which is edited and saved, and as the plain m_maps,
 * which is read from it for display. Each edit goes through change(), which alters a copy of the
 * tree, saves it and only then hands it to adopt(). adopt() replaces both forms together and emits
 * changed(). Without a readable tree m_xml is null, lookups answer false and edits are turned
 * down. The functions at the top search and build XML; most of them rely on the Maps section,
 * which read() checks for.
 */
#include "MapDocument.h"

#include "ReplaceFile.h"
#include "XmlText.h"

#include <QDir>
#include <QImageReader>
#include <QSet>

#include <tinyxml.h>

namespace {

using ElementTest = std::function<bool(const TiXmlElement&)>;

QString attribute(const TiXmlElement& element, const char* name)
{
    // A missing attribute comes back as a null pointer, which fromUtf8() turns into an empty
    // string.
    return QString::fromUtf8(element.Attribute(name));
}

void setAttribute(TiXmlElement& element, const char* name, const QString& value)
{
    element.SetAttribute(name, value.toUtf8().constData());
}

QString positionText(const QPoint& position)
{
    return QStringLiteral("%1:%2").arg(position.x()).arg(position.y());
}

TiXmlElement* section(TiXmlDocument& document, const char* name)
{
    // The handle passes a missing root through, so the result is null when either the root or the
    // section is absent.
    return TiXmlHandle(document.RootElement()).FirstChildElement(name).ToElement();
}

// The elements below `parent` that pass the test, without what lies inside them.
std::vector<TiXmlElement*> findAll(TiXmlElement& parent, const ElementTest& passes)
{
    std::vector<TiXmlElement*> found;
    for (TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        // The search stops at an element that passes. removeAll() needs this: deleting a map also
        // deletes what is inside it, and a pointer to such a child would then dangle.
        const auto more = passes(*child) ? std::vector{child} : findAll(*child, passes);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

ElementTest hasId(const QString& id)
{
    // The attribute must exist, or an empty id would match every element without one.
    return [id](const TiXmlElement& element) { return element.Attribute("id") && attribute(element, "id") == id; };
}

ElementTest isCameraOf(std::function<bool(long deviceId)> device)
{
    return [device = std::move(device)](const TiXmlElement& element) {
        return element.ValueStr() == "Camera" && device(CameraKey::parse(attribute(element, "id")).deviceId);
    };
}

ElementTest isCameraOf(long deviceId)
{
    return isCameraOf([deviceId](long id) { return id == deviceId; });
}

TiXmlElement* findById(TiXmlElement& parent, const QString& id)
{
    // The first match in document order, at any depth below the parent.
    const auto found = findAll(parent, hasId(id));
    return found.empty() ? nullptr : found.front();
}

bool removeAll(TiXmlDocument& document, const ElementTest& passes)
{
    // The matches are collected before the first removal, since a removed element is deleted and
    // could not lead on to its next sibling.
    const auto found = findAll(*section(document, "Maps"), passes);
    for (TiXmlElement* element : found)
        element->Parent()->RemoveChild(element);
    return !found.empty();
}

TiXmlElement& append(TiXmlNode& parent, const char* name)
{
    // TinyXML inserts a copy of the element, so it is the inserted one that must be returned for
    // further edits.
    return *parent.InsertEndChild(TiXmlElement(name))->ToElement();
}

TiXmlDocument emptyDocument()
{
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement& root = append(document, "MapInfo");
    append(root, "Maps");
    append(root, "NextMap").SetAttribute("id", 1);
    return document;
}

// Ids are never reused, even when the counter was edited by hand.
QString takeMapId(TiXmlElement& counter, TiXmlElement& maps)
{
    // With the counter at 5 and the ids 5 and 6 in use, the new map gets 7 and the counter is left
    // at 8. The wide type keeps the addition from overflowing at the largest int.
    qlonglong next = attribute(counter, "id").toInt();
    while (findById(maps, QString::number(next)))
        ++next;
    setAttribute(counter, "id", QString::number(next + 1));
    return QString::number(next);
}

// A picture is found by its file name alone: the user's folder moves when the user is renamed, and a path that was
// edited to lead elsewhere must not have that file deleted.
std::vector<MapNode> readChildren(const TiXmlElement& parent)
{
    std::vector<MapNode> nodes;
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        // An element without an id is skipped together with everything inside it.
        if (!child->Attribute("id"))
            continue;
        MapNode& node = nodes.emplace_back();
        const QString position = attribute(*child, "pos");
        node.kind = QString::fromUtf8(child->Value());
        node.id = attribute(*child, "id");
        // "120:45" becomes the point 120, 45; a part that is missing or not a number becomes 0.
        node.position = {position.section(':', 0, 0).toInt(), position.section(':', 1).toInt()};
        if (node.isMap()) {
            node.name = attribute(*child, "name");
            node.pictureName = QFileInfo(attribute(*child, "image")).fileName();
            node.children = readChildren(*child);
        }
    }
    return nodes;
}

QSet<QString> picturesOf(const std::vector<MapNode>& nodes)
{
    QSet<QString> pictures;
    for (const MapNode& node : nodes) {
        // Adds the map's own picture to those of its sub-maps. The set keeps one entry for a
        // picture that several maps share.
        if (node.isMap())
            pictures += picturesOf(node.children) << node.pictureName;
    }
    return pictures;
}

} // namespace

MapDocument::MapDocument(std::function<QString()> userFolder, QObject* parent)
    : QObject(parent)
    , m_userFolder(std::move(userFolder))
{
}

// Defined here because deleting m_xml needs the complete TiXmlDocument, which the header only
// declares.
MapDocument::~MapDocument() = default;

QString MapDocument::filePath() const
{
    return m_userFolder() + "/map.xml";
}

QString MapDocument::picturePath(const QString& pictureName) const
{
    return m_userFolder() + "/maps/" + pictureName;
}

bool MapDocument::load(const std::function<bool(long)>& isKnown)
{
    // The empty name gives the folder of pictures itself; creating it also creates the user's
    // folder above it.
    QDir().mkpath(picturePath({}));
    if (!QFileInfo::exists(filePath())) {
        // The empty document is adopted before it is saved, so it can be worked with even if this
        // first save fails.
        adopt(std::make_unique<TiXmlDocument>(emptyDocument()));
        return save(*m_xml) || refuse(Problem::NotSaved);
    }
    QFile file(filePath());
    // A file that cannot be opened yields no bytes, hence no Maps section, and is refused as
    // unreadable.
    return read(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), isKnown);
}

bool MapDocument::read(const QByteArray& bytes, const std::function<bool(long)>& isKnown)
{
    auto document = std::make_unique<TiXmlDocument>();
    if (!XmlText::parse(bytes, *document) || !section(*document, "Maps")) {
        // Dropping the tree also blocks change(), which is what keeps an unreadable file from
        // being overwritten.
        adopt(nullptr);
        return refuse(Problem::Unreadable);
    }
    // This happens in memory only; the file loses these cameras with the next change that is
    // saved.
    removeAll(*document, isCameraOf(std::not_fn(isKnown)));
    adopt(std::move(document));
    return true;
}

bool MapDocument::isPlaced(const QString& cameraKey) const
{
    return m_xml && findById(*section(*m_xml, "Maps"), cameraKey);
}

bool MapDocument::showsDevice(long deviceId) const
{
    return m_xml && !findAll(*section(*m_xml, "Maps"), isCameraOf(deviceId)).empty();
}

QString MapDocument::addMap(const QString& parentId, const QString& source, const QString& name, const QPoint& position)
{
    const auto refused = [this](Problem problem) {
        refuse(problem);
        return QString();
    };
    // read() does not insist on NextMap, but the edit below dereferences it to take an id.
    if (!m_xml || !section(*m_xml, "NextMap"))
        return refused(Problem::Unreadable);
    if (std::any_of(m_maps.begin(), m_maps.end(), [&name](const MapNode& map) { return map.name == name; }))
        return refused(Problem::NameTaken);
    // The picture is copied first, so a saved map never names a picture that has yet to arrive. If
    // the change fails, the copy is deleted again.
    const QString copy = copyPicture(source, name);
    if (copy.isEmpty())
        return refused(Problem::BadPictureFile);

    QString id;
    const bool added = change([&](TiXmlDocument& document) {
        TiXmlElement* maps = section(document, "Maps");
        TiXmlElement* parent = parentId.isEmpty() ? maps : findById(*maps, parentId);
        if (!parent)
            return false;
        // The counter moves on in the edited copy only, so a failed save uses up no id.
        id = takeMapId(*section(document, "NextMap"), *maps);
        TiXmlElement& map = append(*parent, "Map");
        setAttribute(map, "id", id);
        setAttribute(map, "pos", positionText(position));
        setAttribute(map, "name", name);
        // The whole path is written, but readChildren() keeps just the file name.
        setAttribute(map, "image", copy);
        return true;
    });
    if (added)
        return id;
    QFile::remove(copy);
    return {};
}

QString MapDocument::copyPicture(const QString& source, const QString& mapName) const
{
    QImageReader reader(source);
    // The format is recognised from the bytes, so a picture with a misleading suffix can still be
    // read.
    reader.setDecideFormatFromContent(true);
    // The name becomes a file name, and a separator in it would put the copy into another folder.
    if (mapName.contains('/') || mapName.contains('\\') || !reader.canRead())
        return {};
    // A map "Hall" made from "plan.png" gets the picture "Hall.png".
    const QString copy = picturePath(mapName + '.' + QFileInfo(source).suffix());
    // QFile::copy() does not overwrite. A file of that name makes it fail, so addMap() can only
    // ever delete a copy that it has just made.
    return QFile::copy(source, copy) ? copy : QString();
}

bool MapDocument::placeCamera(const QString& mapId, const QString& cameraKey, const QPoint& position)
{
    // A camera that already stands on some map is turned down before anything is edited.
    return !isPlaced(cameraKey) && change([&](TiXmlDocument& document) {
        TiXmlElement* map = findById(*section(document, "Maps"), mapId);
        if (!map)
            return false;
        TiXmlElement& camera = append(*map, "Camera");
        setAttribute(camera, "id", cameraKey);
        setAttribute(camera, "type", "1");
        setAttribute(camera, "direction", "0");
        setAttribute(camera, "pos", positionText(position));
        return true;
    });
}

bool MapDocument::moveMarker(const QString& mapId, const QString& markerId, const QPoint& position)
{
    return change([&](TiXmlDocument& document) {
        TiXmlElement* map = findById(*section(document, "Maps"), mapId);
        // The search starts at the given map; if either id is unknown the edit answers false and
        // nothing is saved.
        TiXmlElement* marker = map ? findById(*map, markerId) : nullptr;
        if (marker)
            setAttribute(*marker, "pos", positionText(position));
        return marker != nullptr;
    });
}

bool MapDocument::remove(const QString& id)
{
    // Must be taken before the change, which replaces m_maps. If the removed map showed a.png and
    // b.png is still used elsewhere, the difference below holds a.png alone. The files go last,
    // once the saved document no longer names them.
    const QSet<QString> picturesBefore = picturesOf(m_maps);
    if (!change([&id](TiXmlDocument& document) { return removeAll(document, hasId(id)); }))
        return false;
    for (const QString& picture : picturesBefore - picturesOf(m_maps))
        QFile::remove(picturePath(picture));
    return true;
}

bool MapDocument::removeDevice(long deviceId)
{
    // False as well when the device has no camera on the maps; the file is then not written.
    return change([deviceId](TiXmlDocument& document) { return removeAll(document, isCameraOf(deviceId)); });
}

bool MapDocument::change(const std::function<bool(TiXmlDocument&)>& edit)
{
    if (!m_xml)
        return false;
    // If the edit declines or the save fails, this copy is dropped and m_xml, m_maps and the view
    // stay as they were.
    auto edited = std::make_unique<TiXmlDocument>(*m_xml);
    if (!edit(*edited))
        return false;
    if (!save(*edited))
        return refuse(Problem::NotSaved);
    adopt(std::move(edited));
    return true;
}

bool MapDocument::save(const TiXmlDocument& document) const
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    return replaceFile(filePath(), printer.CStr());
}

void MapDocument::adopt(std::unique_ptr<TiXmlDocument> document)
{
    m_xml = std::move(document);
    m_maps = m_xml ? readChildren(*section(*m_xml, "Maps")) : std::vector<MapNode>();
    // Only maps may stand at the top level; other elements with an id stay in the tree but are not
    // shown.
    m_maps.erase(std::remove_if(m_maps.begin(), m_maps.end(), std::not_fn(&MapNode::isMap)), m_maps.end());
    // Comes last, so that a receiver finds the tree and the maps already in agreement.
    emit changed();
}

// Returns false so that a caller can report the problem and fail in one statement.
bool MapDocument::refuse(Problem problem)
{
    emit refused(problem);
    return false;
}
