#pragma once

#include <QColor>
#include <QMap>

// One skin's column of colors.txt.
class ColorTable {
public:
    ColorTable(const QString& fileName, const QString& skin);

    // By role ("accent") or by key ("#RecordMotion"); "none" is transparent.
    QColor color(const QString& name) const;
    bool has(const QString& name) const { return m_colors.contains(name); }
    QByteArray skinXml() const;

private:
    QMap<QString, QColor> m_colors;
};
