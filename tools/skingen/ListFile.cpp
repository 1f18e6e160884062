/*
 * Reads and writes whole files and splits a list into words, throwing Failure when a file cannot
 * be opened or fully written.
 */
#include "ListFile.h"

#include <QDir>
#include <QProcess>

QVector<ListLine> readList(const QString& fileName)
{
    QVector<ListLine> lines;
    int number = 0;
    for (const QString& line : QString::fromUtf8(readFile(fileName)).split('\n')) {
        // Blank and comment lines count too, so the place matches the line in the file.
        ++number;
        // The comment is cut before quotes are read, so a double slash ends the line even inside
        // them.
        const QStringList words = QProcess::splitCommand(line.section("//", 0, 0));
        if (!words.isEmpty())
            lines.append({fileName + ':' + QString::number(number), words});
    }
    return lines;
}

QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("cannot read " + fileName);
    return file.readAll();
}

void writeFile(const QString& fileName, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    // write may only fill the buffer; an error such as a full disk can first show at flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        throw Failure("cannot write " + fileName);
}
