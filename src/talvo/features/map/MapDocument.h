#pragma once

#include "MapNode.h"

#include <QObject>

#include <functional>
#include <memory>

class TiXmlDocument;

// One user's maps: the file map.xml, and the folder of pictures beside it. Every change is on disk before it shows,
// or does not happen at all. A file that cannot be read is never written.
class MapDocument : public QObject {
    Q_OBJECT

public:
    enum class Problem { Unreadable, NotSaved, NameTaken, BadPictureFile };
    Q_ENUM(Problem)

    // The folder is asked for at every use, since it moves when its user is renamed.
    explicit MapDocument(std::function<QString()> userFolder, QObject* parent = nullptr);
    ~MapDocument() override;

    // Creates the file when there is none. The cameras of devices that `isKnown` denies are left out.
    bool load(const std::function<bool(long deviceId)>& isKnown);
    // Takes the maps from the bytes of a map file, as `load` takes them from the file. Saves go to the file.
    bool read(const QByteArray& bytes, const std::function<bool(long deviceId)>& isKnown);

    const std::vector<MapNode>& maps() const { return m_maps; }
    bool isPlaced(const QString& cameraKey) const;
    bool showsDevice(long deviceId) const;
    QString picturePath(const QString& pictureName) const;

    // Copies the picture; an empty parent makes a top-level map. The new map's id, or nothing.
    QString addMap(const QString& parentId, const QString& source, const QString& name, const QPoint& position);
    bool placeCamera(const QString& mapId, const QString& cameraKey, const QPoint& position);
    bool moveMarker(const QString& mapId, const QString& markerId, const QPoint& position);
    // A map goes with everything on it, and with the pictures that nothing else shows.
    bool remove(const QString& id);
    bool removeDevice(long deviceId);

signals:
    void changed();
    void refused(MapDocument::Problem problem);

private:
    // Works on a copy, which replaces the document once it is saved. `edit` answers whether it changed anything.
    bool change(const std::function<bool(TiXmlDocument&)>& edit);
    bool save(const TiXmlDocument& document) const;
    void adopt(std::unique_ptr<TiXmlDocument> document);
    QString copyPicture(const QString& source, const QString& mapName) const;
    bool refuse(Problem problem);
    QString filePath() const;

    const std::function<QString()> m_userFolder;
    std::unique_ptr<TiXmlDocument> m_xml; // null while the file is unreadable
    std::vector<MapNode> m_maps;
};
