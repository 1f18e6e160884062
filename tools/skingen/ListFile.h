#pragma once

#include <QStringList>
#include <QVector>

#include <stdexcept>

// Whatever stops the generation; the text is for the developer who edited the lists.
struct Failure : std::runtime_error {
    explicit Failure(const QString& text)
        : std::runtime_error(text.toStdString())
    {
    }
};

struct ListLine {
    QString place; // "icons.txt:12"
    QStringList words;
};

// The lines of a list without its blank lines and "//" comments. Double quotes keep blanks in a word.
QVector<ListLine> readList(const QString& fileName);

QByteArray readFile(const QString& fileName);
void writeFile(const QString& fileName, const QByteArray& content);
