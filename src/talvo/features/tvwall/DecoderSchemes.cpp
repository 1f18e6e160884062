#include "DecoderSchemes.h"

#include "ReplaceFile.h"
#include "XmlText.h"

#include <QFile>
#include <QFileInfo>

#include <tinyxml.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// Ids and the index stay below this, so that the counter never runs over; an entry that reaches it is damaged.
constexpr int kIdLimit = std::numeric_limits<int>::max();
// Far beyond any wall (it is 2000 x 1000), and near enough that no width, height or centre runs over.
constexpr int kFarthestEdge = 1 << 20;

// Numbers are read as the C library reads them: leading blanks skipped, up to the first character that is not part
// of the number, 0 for text that does not begin with one. They are written as signed ints, the device ids as 64-bit
// numbers. One beyond its field's range is not narrowed or cut to the range's end, so that it cannot wrap onto
// another entry's number or come back as a number that was never written: it reads as nothing, and the entry it
// belongs to is set aside.
std::optional<long long> readNumber(const char* text)
{
    errno = 0;
    const long long number = std::strtoll(text, nullptr, 10);
    return errno == ERANGE ? std::nullopt : std::optional(number);
}

std::optional<int> readInt(const char* text)
{
    const std::optional<long long> number = readNumber(text);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

// Nothing also for an id at which the counter would run over.
std::optional<int> readId(const char* text)
{
    const std::optional<int> id = readInt(text);
    return id && *id < kIdLimit ? id : std::nullopt;
}

QString readText(const char* text)
{
    return QString::fromUtf8(text);
}

QByteArray documentText(const TiXmlDocument& document)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    return QByteArray(printer.CStr(), static_cast<int>(printer.Size()));
}

} // namespace

int CXmlDecoderPreProgramManager::loadFile(const QString& path)
{
    if (path.isEmpty())
        return InvalidArgument;
    clear();
    m_filePath = path;
    m_fileDamaged = false;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return XmlFailed; // the first start has no file
    const int result = formBytes(file.readAll());
    m_fileDamaged = result != Success;
    return result;
}

int CXmlDecoderPreProgramManager::saveFile()
{
    if (m_filePath.isEmpty())
        return InvalidArgument;
    if (m_fileDamaged) {
        if (QFileInfo::exists(m_filePath) && !QFile::copy(m_filePath, unusedBackupPath()))
            return XmlFailed;
        m_fileDamaged = false;
    }
    TiXmlDocument document;
    packetXmlInside(document);
    return replaceFile(m_filePath, documentText(document)) ? int(Success) : int(XmlFailed);
}

// An earlier backup holds what an earlier damaged file could not give, so it is never replaced.
QString CXmlDecoderPreProgramManager::unusedBackupPath() const
{
    QString path = m_filePath + ".bak";
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1.bak.%2").arg(m_filePath).arg(n);
    return path;
}

int CXmlDecoderPreProgramManager::formStream(const char* text)
{
    if (!text) {
        m_errorText = "Invalid Param";
        return InvalidArgument;
    }
    return formBytes(text);
}

int CXmlDecoderPreProgramManager::formBytes(const QByteArray& bytes)
{
    TiXmlDocument document;
    if (!XmlText::parse(bytes, document)) {
        m_errorText = "Document Parse Data Failed, Maybe Invalid XML Format";
        return XmlFailed;
    }
    const int result = parseXmlInside(document);
    keepIdsUnique(result == Success ? nullptr : &document);
    return result;
}

int CXmlDecoderPreProgramManager::toStream(char* buffer, int size, int& length)
{
    if (!buffer) {
        m_errorText = "Invalid Param";
        return InvalidArgument;
    }
    TiXmlDocument document;
    packetXmlInside(document);
    const QByteArray text = documentText(document);
    if (size <= text.size()) {
        m_errorText = "Document to String Failed";
        return XmlFailed;
    }
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = '\0';
    length = text.size();
    return Success;
}

int CXmlDecoderPreProgramManager::parseXmlInside(const TiXmlDocument& document)
{
    const TiXmlElement* root = document.FirstChildElement("PPRPROGRAM");
    if (!root)
        return NoRoot;
    bool damaged = false;
    for (const TiXmlElement* program = root->FirstChildElement("PROGRAM"); program;
         program = program->NextSiblingElement("PROGRAM")) {
        auto scheme = std::make_unique<PREPROGRAM>();
        const char* idText = program->Attribute("id");
        if (!idText)
            return MissingNumber;
        const std::optional<int> id = readId(idText);
        const char* name = program->Attribute("name");
        if (!name)
            return MissingText;
        const char* used = program->Attribute("used");
        if (!used)
            return MissingNumber;
        const std::optional<int> usedNumber = readInt(used);
        if (*name == '\0')
            return damaged || !usedNumber ? int(Damaged) : int(Success); // an unnamed scheme ends the list
        scheme->used = usedNumber && *usedNumber != 0;
        scheme->name = readText(name);

        for (const TiXmlElement* window = program->FirstChildElement("WND"); window;
             window = window->NextSiblingElement("WND")) {
            auto record = std::make_unique<DECODER_WND>();
            const char* device = window->Attribute("devID");
            const char* windowName = window->Attribute("name");
            if (!device || !windowName)
                return MissingText;
            const std::optional<long long> devID = readNumber(device);
            bool whole = devID.has_value();
            record->devID = static_cast<long>(devID.value_or(0));
            record->name = readText(windowName);
            int edges[4] = {};
            const char* edgeNames[] = {"left", "top", "right", "bottom"};
            for (int i = 0; i < 4; ++i) {
                const char* edge = window->Attribute(edgeNames[i]);
                if (!edge)
                    return MissingNumber;
                const std::optional<int> written = readInt(edge);
                if (!written) {
                    whole = false;
                    continue;
                }
                // An int beyond any wall is held near it, so that no width, height or centre runs over.
                edges[i] = std::clamp(*written, -kFarthestEdge, kFarthestEdge);
                damaged |= edges[i] != *written;
            }
            if (!whole) {
                damaged = true;
                continue;
            }
            record->rect.setCoords(edges[0], edges[1], edges[2], edges[3]);
            scheme->wndList.push_back(std::move(record));
        }
        if (!id || !usedNumber) {
            damaged = true;
            continue;
        }
        scheme->id = *id;
        m_preProgramMap[*id] = std::move(scheme);

        const TiXmlElement* global = root->FirstChildElement("GLOBAL");
        if (!global) {
            m_nextIndex = 1;
        } else {
            const char* index = global->Attribute("index");
            if (!index)
                return MissingNumber;
            // One that is no int or would run over counts as missing, and ids are handed out from 1 up; the ids in
            // use raise it.
            const std::optional<int> next = readId(index);
            damaged |= !next || *next < 1;
            m_nextIndex = std::max(next.value_or(1), 1);
        }
    }
    return damaged ? int(Damaged) : int(Success);
}

void CXmlDecoderPreProgramManager::packetXmlInside(TiXmlDocument& document) const
{
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* root = new TiXmlElement("PPRPROGRAM");
    document.LinkEndChild(root);
    for (const auto& [id, scheme] : m_preProgramMap) {
        if (!scheme)
            continue;
        auto* program = new TiXmlElement("PROGRAM");
        program->SetAttribute("id", scheme->id);
        program->SetAttribute("name", scheme->name.toUtf8().constData());
        program->SetAttribute("used", scheme->used ? 1 : 0);
        for (const auto& window : scheme->wndList) {
            if (!window || window->devID < 0 || (window->rect.width() == 0 && window->rect.height() == 0))
                continue;
            auto* element = new TiXmlElement("WND");
            element->SetAttribute("devID", QByteArray::number(qint64(window->devID)).constData());
            element->SetAttribute("name", window->name.toUtf8().constData());
            element->SetAttribute("left", window->rect.left());
            element->SetAttribute("top", window->rect.top());
            element->SetAttribute("right", window->rect.right());
            element->SetAttribute("bottom", window->rect.bottom());
            program->LinkEndChild(element);
        }
        root->LinkEndChild(program);
    }
    // A counter at the end is written one below it: read back, that id is taken, so the lowest free one still
    // follows, and the file that was written does not read as damaged.
    auto* global = new TiXmlElement("GLOBAL");
    global->SetAttribute("index", std::min(m_nextIndex, kIdLimit - 1));
    root->LinkEndChild(global);
}

// A hand-made file, or one without its GLOBAL element, may carry an index that a scheme already has: ids are handed
// out above every id in use, so that no new scheme replaces a loaded one. The ids of a damaged file count as used,
// the unread ones too, since the file is kept and its schemes may be taken back from it.
void CXmlDecoderPreProgramManager::keepIdsUnique(const TiXmlDocument* damaged)
{
    std::optional<int> highest;
    if (!m_preProgramMap.empty())
        highest = m_preProgramMap.rbegin()->first;
    const TiXmlElement* root = damaged ? damaged->FirstChildElement("PPRPROGRAM") : nullptr;
    for (const TiXmlElement* program = root ? root->FirstChildElement("PROGRAM") : nullptr; program;
         program = program->NextSiblingElement("PROGRAM")) {
        const char* idText = program->Attribute("id");
        if (const std::optional<int> id = idText ? readId(idText) : std::nullopt)
            highest = std::max(highest.value_or(*id), *id);
    }
    if (highest)
        m_nextIndex = std::max(m_nextIndex, *highest + 1);
}

void CXmlDecoderPreProgramManager::clear()
{
    m_preProgramMap.clear();
}

PREPROGRAM* CXmlDecoderPreProgramManager::find(int id) const
{
    const auto found = m_preProgramMap.find(id);
    return found == m_preProgramMap.end() ? nullptr : found->second.get();
}

PREPROGRAM* CXmlDecoderPreProgramManager::GetPreProgram(const QString& name)
{
    const std::lock_guard lock(m_mutex);
    for (const auto& [id, scheme] : m_preProgramMap)
        if (scheme && scheme->name == name)
            return scheme.get();
    return nullptr;
}

PREPROGRAM* CXmlDecoderPreProgramManager::GetPreProgram(int id)
{
    const std::lock_guard lock(m_mutex);
    return find(id);
}

bool CXmlDecoderPreProgramManager::IsNameExist(const QString& name)
{
    return GetPreProgram(name) != nullptr;
}

PREPROGRAM* CXmlDecoderPreProgramManager::AddPreProgram(const QString& name)
{
    QString candidate = name;
    for (int n = 1; IsNameExist(candidate); ++n)
        candidate = QStringLiteral("%1 %2").arg(name).arg(n);

    auto scheme = std::make_unique<PREPROGRAM>();
    scheme->name = candidate;
    const std::lock_guard lock(m_mutex);
    const std::optional<int> id = unusedId();
    if (!id)
        return nullptr;
    scheme->id = *id;
    PREPROGRAM* added = scheme.get();
    m_preProgramMap[added->id] = std::move(scheme);
    return added;
}

// The counter's id, or once it has reached the end, the lowest id from 1 up that no scheme has.
std::optional<int> CXmlDecoderPreProgramManager::unusedId()
{
    while (m_nextIndex < kIdLimit && find(m_nextIndex))
        ++m_nextIndex;
    if (m_nextIndex < kIdLimit)
        return m_nextIndex++;
    int lowest = 1;
    for (auto entry = m_preProgramMap.lower_bound(lowest); entry != m_preProgramMap.end() && entry->first == lowest;
         ++entry)
        ++lowest;
    return lowest < kIdLimit ? std::optional(lowest) : std::nullopt;
}

bool CXmlDecoderPreProgramManager::DelPreProgram(int id)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_preProgramMap.find(id);
    if (found == m_preProgramMap.end() || !found->second)
        return false;
    m_preProgramMap.erase(found);
    saveFile();
    return true;
}
