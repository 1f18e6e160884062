#pragma once

#include <QRect>
#include <QStringList>

class QJsonObject;

// Something on the program's screen: a widget, or a cell, header, tab or menu action of one.
struct Thing {
    QString kind; // a widget's class, or "cell", "header", "tab", "action"
    QString name;
    QString text;
    QStringList around; // the classes and object names of the widgets that it lies in
    QRect area;         // on the desktop
    bool enabled = false;
    bool checked = false;
    bool focused = false; // has the keyboard

    static Thing fromJson(const QJsonObject& object);
};

// How a test names a thing: by its text, object name or class.
//
//     "Login"      Where("Gate").in("CDeviceTreeView")      Where("CVideoFrame").nth(3)
class Where {
public:
    Where(const char* label);
    Where(QString label);

    static Where startingWith(QString text);
    Where in(const QString& classOrName) const;
    Where ofKind(const QString& kind) const;
    Where besides(const Thing& thing) const; // at the same height
    Where nth(int index) const;              // counted from 0, in reading order

    QList<Thing> select(const QList<Thing>& things) const;
    QString describe() const;

private:
    bool matches(const Thing& thing) const;

    QString m_label;
    bool m_isStart = false;
    QStringList m_around;
    QString m_kind;
    int m_y = -1;
    int m_index = -1;
};
