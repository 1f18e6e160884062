// The TV-wall schemes of one user: which decoders stand on the wall, where and how large. They are kept in the
// file DecoderXml.xml of the user's folder and never sent to a device.
#pragma once

#include <QRect>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class TiXmlDocument;

// One decoder's window on the wall, in wall coordinates (the wall is 2000 x 1000).
struct DECODER_WND {
    long devID = 0;
    QRect rect; // a new one is null: left 0, top 0, right -1, bottom -1
    QString name;
};

// One scheme. It owns its windows.
struct PREPROGRAM {
    int id = 0;
    bool used = false; // the scheme shown when the panel opens
    QString name;
    std::vector<std::unique_ptr<DECODER_WND>> wndList; // in the order in which they were placed
};

// Keeps the schemes in memory and reads and writes them as XML. A file that could not be read whole is kept as
// ".bak" beside it before it is first written again, or as ".bak.1", ".bak.2" and so on when an earlier one is kept
// there, so that what could not be read is not lost.
class CXmlDecoderPreProgramManager {
public:
    enum Result : int {
        Success = 0,
        InvalidArgument = -101,
        XmlFailed = -102,
        NoRoot = -201,
        MissingNumber = -401,
        MissingText = -402,
        Damaged = -403, // a number out of its range: its entry was left out or bounded, and reading went on
    };
    using Map = std::map<int, std::unique_ptr<PREPROGRAM>>;

    CXmlDecoderPreProgramManager() = default;
    virtual ~CXmlDecoderPreProgramManager() = default;
    CXmlDecoderPreProgramManager(const CXmlDecoderPreProgramManager&) = delete;
    CXmlDecoderPreProgramManager& operator=(const CXmlDecoderPreProgramManager&) = delete;

    // Replaces the schemes by those of the file. The path is kept even when the load fails, so that the next save
    // creates the file.
    int loadFile(const QString& path);
    // Writes every scheme; the file is replaced whole or not at all.
    int saveFile();
    // Reads XML text into the schemes without clearing them first; schemes read replace those of the same id.
    int formStream(const char* text);
    // The same for the bytes of a file, which need not end.
    int formBytes(const QByteArray& bytes);
    // Writes the document text into the buffer, with its terminating zero, and sets `length` to the text's length.
    int toStream(char* buffer, int size, int& length);
    const QString& errorText() const { return m_errorText; }

    void clear();
    const Map& GetPreProgramMap() const { return m_preProgramMap; }
    PREPROGRAM* GetPreProgram(const QString& name);
    PREPROGRAM* GetPreProgram(int id);
    bool IsNameExist(const QString& name);
    // A scheme with the name, or with the name and " 1", " 2" and so on when it is taken, and an id that no scheme
    // has. Not written yet. Null only when every id is in use.
    PREPROGRAM* AddPreProgram(const QString& name);
    // Removes the scheme and writes the file.
    bool DelPreProgram(int id);

    int nextIndex() const { return m_nextIndex; }

private:
    int parseXmlInside(const TiXmlDocument& document);
    void packetXmlInside(TiXmlDocument& document) const;
    PREPROGRAM* find(int id) const;
    std::optional<int> unusedId();
    void keepIdsUnique(const TiXmlDocument* damaged);
    QString unusedBackupPath() const;

    std::mutex m_mutex; // guards the map in the look-ups, the name check, AddPreProgram and DelPreProgram
    QString m_filePath;
    Map m_preProgramMap;
    int m_nextIndex = 1;
    QString m_errorText;
    bool m_fileDamaged = false; // the file exists but could not be read whole
};
