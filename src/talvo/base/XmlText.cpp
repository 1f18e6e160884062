/*
 * Checks, normalises and pads XML bytes before TinyXML parses them; load() reads a file and goes
 * through parse(), and a failure in either leaves the document cleared.
 */
#include "XmlText.h"

#include <records/text/Utf8.h>

#include <QFile>

#include <tinyxml.h>

namespace {

// More than the longest step that TinyXML takes at once, a character of four bytes.
constexpr int kPadding = 8;

} // namespace

bool XmlText::isReadable(const QByteArray& bytes)
{
    return !bytes.contains('\0') && utf8::isWellFormed({bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

bool XmlText::parse(const QByteArray& bytes, TiXmlDocument& document)
{
    document.Clear();
    if (!isReadable(bytes))
        return false;
    QByteArray text = bytes;
    // CR LF pairs go first; if single CRs were replaced before them, each pair would become two
    // line ends.
    text.replace("\r\n", "\n").replace('\r', '\n');
    text.append(kPadding, '\0');
    document.Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
    if (!document.Error())
        return true;
    // A parse that fails halfway may have left the nodes read so far.
    document.Clear();
    return false;
}

bool XmlText::load(const QString& path, TiXmlDocument& document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        document.Clear();
        return false;
    }
    return parse(file.readAll(), document);
}
