// Short ways to write the elements of a request and to read those of a reply.
#pragma once

#include <KDSoapClient/KDSoapValue.h>

#include <vector>

namespace halden::onvif {

namespace ns {
inline const QString kSchema = QStringLiteral("http://www.onvif.org/ver10/schema");
inline const QString kDevice = QStringLiteral("http://www.onvif.org/ver10/device/wsdl");
inline const QString kMedia = QStringLiteral("http://www.onvif.org/ver10/media/wsdl");
inline const QString kMedia2 = QStringLiteral("http://www.onvif.org/ver20/media/wsdl");
inline const QString kPtz = QStringLiteral("http://www.onvif.org/ver20/ptz/wsdl");
inline const QString kImaging = QStringLiteral("http://www.onvif.org/ver20/imaging/wsdl");
inline const QString kEvents = QStringLiteral("http://www.onvif.org/ver10/events/wsdl");
inline const QString kDeviceIo = QStringLiteral("http://www.onvif.org/ver10/deviceIO/wsdl");
inline const QString kNotification = QStringLiteral("http://docs.oasis-open.org/wsn/b-2");
inline const QString kAddressing = QStringLiteral("http://www.w3.org/2005/08/addressing");
} // namespace ns

// An element of a request. Without a namespace it takes that of its parent.
struct Element {
    Element(const char* name, QString text)
        : name(name)
        , text(std::move(text))
    {
    }
    Element(const char* name, int number)
        : Element(name, QString::number(number))
    {
    }
    Element(const char* name, std::vector<Element> children)
        : name(name)
        , children(std::move(children))
    {
    }

    // As a parameter whose content is of a type from the common schema.
    static Element typed(const char* name, std::vector<Element> content);

    KDSoapValue toValue(const QString& parentNamespace) const;

    QString name;
    QString nameSpace;
    QString text;
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<Element> children;
};

// An element of a reply, found by local names since cameras are careless about namespaces. What is
// missing reads as empty.
class Node {
public:
    Node() = default;
    explicit Node(const KDSoapValue& value)
        : m_value(value)
    {
    }

    Node operator[](const char* name) const { return Node(m_value.childValues().child(name)); }
    std::vector<Node> all(const char* name) const;

    bool exists() const { return !m_value.name().isEmpty(); }
    QString text() const { return m_value.value().toString().trimmed(); }
    int number() const { return text().toInt(); }
    QString attribute(const char* name) const;
    const KDSoapValue& value() const { return m_value; }

private:
    KDSoapValue m_value;
};

// False for a document that could exhaust a parser: one with a DTD, and so with entities of its own,
// or with far more elements, depth or namespaces than any camera needs. Also for what is no XML.
bool isHarmless(const QByteArray& document);

} // namespace halden::onvif
