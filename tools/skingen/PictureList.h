#pragma once

#include <QMap>
#include <QSize>
#include <QVector>

// One picture of icons.txt, which describes the columns and options.
struct Picture {
    QString place;
    QString file;
    QString glyph;
    QSize size;
    QString color;
    QMap<QString, QString> options;
};

QVector<Picture> readPictureList(const QString& fileName);

QSize parseSize(const QString& text); // "24" or "140x100"
