/*
 * Turns the probe's JSON into Things and picks from them by a Where. The refining methods each
 * return a changed copy, so they can be chained and a Where can be reused. select() filters by all
 * conditions together, sorts into reading order, and only then applies the index.
 */
#include "Thing.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

Thing Thing::fromJson(const QJsonObject& object)
{
    // Holds left, top, width and height. Missing numbers read as 0.
    const QJsonArray area = object["area"].toArray();
    return {object["kind"].toString(),
            object["name"].toString(),
            object["text"].toString(),
            object["around"].toVariant().toStringList(),
            {area[0].toInt(), area[1].toInt(), area[2].toInt(), area[3].toInt()},
            object["enabled"].toBool(),
            object["checked"].toBool(),
            object["focused"].toBool()};
}

Where::Where(const char* label)
    : m_label(label)
{
}

Where::Where(QString label)
    : m_label(std::move(label))
{
}

Where Where::startingWith(QString text)
{
    Where where(std::move(text));
    where.m_isStart = true;
    return where;
}

Where Where::in(const QString& classOrName) const
{
    Where narrower = *this;
    narrower.m_around.append(classOrName);
    return narrower;
}

Where Where::ofKind(const QString& kind) const
{
    Where narrower = *this;
    narrower.m_kind = kind;
    return narrower;
}

Where Where::besides(const Thing& thing) const
{
    Where narrower = *this;
    // An area with top 100 and height 20 has its centre at 109; things whose rows include 109 then
    // match.
    narrower.m_y = thing.area.center().y();
    return narrower;
}

Where Where::nth(int index) const
{
    Where narrower = *this;
    narrower.m_index = index;
    return narrower;
}

bool Where::matches(const Thing& thing) const
{
    // A plain label must equal the text, name or kind in full; a start is compared with the text
    // only.
    const bool labelled =
        m_isStart ? thing.text.startsWith(m_label) : QStringList{thing.text, thing.name, thing.kind}.contains(m_label);
    return labelled && (m_kind.isEmpty() || m_kind == thing.kind)
           && (m_y < 0 || (thing.area.top() <= m_y && m_y <= thing.area.bottom()))
           && std::all_of(m_around.begin(), m_around.end(),
                          [&thing](const QString& outer) { return thing.around.contains(outer); });
}

QList<Thing> Where::select(const QList<Thing>& things) const
{
    QList<Thing> found;
    std::copy_if(things.begin(), things.end(), std::back_inserter(found),
                 [this](const Thing& thing) { return matches(thing); });
    // The top edge decides first, so a thing one pixel higher comes earlier even if it lies
    // further right.
    std::stable_sort(found.begin(), found.end(), [](const Thing& a, const Thing& b) {
        return std::pair(a.area.top(), a.area.left()) < std::pair(b.area.top(), b.area.left());
    });
    // An index past the end gives an empty list, so find() goes on waiting for nth(3) while only
    // three things match.
    return m_index < 0 ? found : found.mid(m_index, 1);
}

QString Where::describe() const
{
    return (QStringList{'"' + m_label + '"'} + m_around).join(" in ");
}
