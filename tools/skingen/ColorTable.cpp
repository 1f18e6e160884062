/*
 * Reads one skin's colours from a list, then looks them up by name or writes them as XML. The
 * constructor does the checking: each value must be a # colour or a name defined further up,
 * otherwise it throws Failure.
 */
#include "ColorTable.h"

#include "ListFile.h"

#include <QXmlStreamWriter>

ColorTable::ColorTable(const QString& fileName, const QString& skin)
{
    QVector<ListLine> lines = readList(fileName);
    // Column 0 holds the names, so a skin must be found at 1 or later.
    const int column = lines.isEmpty() ? -1 : lines.takeFirst().words.indexOf(skin);
    if (column < 1)
        throw Failure(fileName + " has no column for the skin " + skin);

    for (const auto& [place, words] : lines) {
        // A line of two words gives one colour for every skin; a line too short for the column
        // yields an empty value and fails below.
        const QString value = words.size() == 2 ? words[1] : words.value(column);
        const QColor color = m_colors.value(value, value.startsWith('#') ? QColor(value) : QColor());
        if (!color.isValid())
            throw Failure(place + ": \"" + value + "\" is neither a colour nor an earlier name");
        m_colors.insert(words[0], color);
    }
}

QColor ColorTable::color(const QString& name) const
{
    if (name == "none")
        return Qt::transparent;
    if (!has(name))
        throw Failure("no colour is named " + name);
    return m_colors[name];
}

QByteArray ColorTable::skinXml() const
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("Skin");
    xml.writeStartElement("Color");
    for (auto entry = m_colors.cbegin(); entry != m_colors.cend(); ++entry) {
        xml.writeEmptyElement("Item");
        // Roles are wrapped, so accent becomes $(accent), while # keys stay as they are.
        xml.writeAttribute("name", entry.key().startsWith('#') ? entry.key() : "$(" + entry.key() + ')');
        xml.writeAttribute("value", entry->name());
    }
    xml.writeEndDocument();
    return text;
}
