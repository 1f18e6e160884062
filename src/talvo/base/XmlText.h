// The one way in which XML reaches TinyXML. TinyXML reads past the end of a text that stops inside a UTF-8 sequence,
// so it is handed only text checked here: well-formed UTF-8 without a zero byte, with zero bytes to spare after it.
#pragma once

#include <QByteArray>
#include <QString>

class TiXmlDocument;

namespace XmlText {

// Whether the bytes may be handed to TinyXML.
bool isReadable(const QByteArray& bytes);

// False when the bytes fail the check or do not parse; the document then holds nothing. Line ends are read as XML
// reads them, and as TinyXML does in its own files: CR LF and CR alone become LF.
bool parse(const QByteArray& bytes, TiXmlDocument& document);

// The same for a file. False also when it cannot be read.
bool load(const QString& path, TiXmlDocument& document);

} // namespace XmlText
