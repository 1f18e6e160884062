/*
 * Turns a tree of elements into the KD Soap values of a request, and picks children and attributes
 * out of those of a reply. Namespaces flow downwards while a request is built, but a reply is
 * searched by local name alone. The check for harm works apart from both, on raw bytes, and
 * SoapClient makes a Node of a reply only once it has passed.
 */
#include "Xml.h"

#include <QXmlStreamReader>

namespace halden::onvif {

Element Element::typed(const char* name, std::vector<Element> content)
{
    // Only the direct children are marked. Deeper ones inherit the schema in toValue, and the
    // element itself stays in its parent's namespace.
    for (Element& child : content)
        child.nameSpace = ns::kSchema;
    return {name, std::move(content)};
}

KDSoapValue Element::toValue(const QString& parentNamespace) const
{
    KDSoapValue value(name, text.isEmpty() ? QVariant() : QVariant(text));
    value.setNamespaceUri(nameSpace.isEmpty() ? parentNamespace : nameSpace);
    value.setQualified(true);
    for (const auto& [key, content] : attributes)
        value.childValues().attributes().append(KDSoapValue(key, QVariant(content)));
    for (const Element& child : children)
        value.childValues().append(child.toValue(value.namespaceUri()));
    return value;
}

std::vector<Node> Node::all(const char* name) const
{
    std::vector<Node> found;
    for (const KDSoapValue& child : std::as_const(m_value.childValues())) {
        if (child.name() == name)
            found.emplace_back(child);
    }
    return found;
}

QString Node::attribute(const char* name) const
{
    for (const KDSoapValue& attribute : std::as_const(m_value.childValues()).attributes()) {
        if (attribute.name() == name)
            return attribute.value().toString();
    }
    return {};
}

bool isHarmless(const QByteArray& document)
{
    constexpr int kMostElements = 20'000;
    constexpr std::size_t kDeepest = 40;
    constexpr int kMostNamespaces = 256;

    QXmlStreamReader reader(document);
    // One running total of namespace declarations per open element, above a 0 that is never
    // popped. The root can thus read back() too, and a size of 1 means that the root has closed.
    // With that extra entry, 39 nested elements pass and the 40th is refused.
    std::vector<int> namespacesInScope{0};
    for (int elements = 0; !reader.atEnd();) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return false;
        case QXmlStreamReader::StartElement:
            namespacesInScope.push_back(namespacesInScope.back() + reader.namespaceDeclarations().size());
            if (++elements > kMostElements || namespacesInScope.size() > kDeepest
                || namespacesInScope.back() > kMostNamespaces)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            namespacesInScope.pop_back();
            if (namespacesInScope.size() == 1)
                return true; // some cameras pad their replies
            break;
        default:
            break;
        }
    }
    // Reached when the input is empty, malformed or cut off before the root closes.
    return false;
}

} // namespace halden::onvif
