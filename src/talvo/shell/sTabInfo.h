#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

// One tab of the main window.
struct sTabInfo {
    int id = -1; // a FunctionWidget
    QString title;
    QIcon icon;
    bool closable = false;
    QPointer<QWidget> page; // null until it is first opened
};

Q_DECLARE_METATYPE(sTabInfo)
