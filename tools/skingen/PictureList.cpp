/*
 * Turns a list into pictures, one for each file name and sorted by it. readPictureList stores
 * macro lines and passes the others through expandMacros, expandVariants and pictureOf in turn, so
 * a macro may contain choices in braces, and columns are counted only after both expansions. A
 * macro must be defined above its first use.
 */
#include "PictureList.h"

#include "ListFile.h"

#include <QRegularExpression>

namespace {

using Macros = QMap<QString, QStringList>;

QStringList expandMacros(const ListLine& line, const Macros& macros)
{
    QStringList words;
    for (const QString& word : line.words) {
        if (word.startsWith('$') && !macros.contains(word))
            throw Failure(line.place + ": " + word + " is not defined");
        // A word that is no macro stands for itself. The result is not expanded again, so a macro
        // named inside another one stays as text.
        words += macros.value(word, {word});
    }
    return words;
}

// "a_{x,y}.png {red,blue}" gives "a_x.png red" and "a_y.png blue".
QVector<QStringList> expandVariants(const QStringList& words, const QString& place)
{
    static const QRegularExpression kChoice(R"(\{([^}]*)\})");
    // The first choice in the file name sets the count. Without one the capture is empty, which
    // gives 0 + 1, a single variant.
    const int count = kChoice.match(words.first()).captured(1).count(',') + 1;
    QVector<QStringList> variants(count, words);
    for (int variant = 0; variant < count; ++variant) {
        for (QString& word : variants[variant]) {
            // Each replacement shifts the rest of the word, so the search starts again. All
            // choices move together: a_{x,y}_{1,2} gives a_x_1 and a_y_2, not four names.
            for (auto match = kChoice.match(word); match.hasMatch(); match = kChoice.match(word)) {
                const QStringList choices = match.captured(1).split(',');
                if (choices.size() != count)
                    throw Failure(place + ": " + match.captured() + " needs as many choices as the file name has");
                word.replace(match.capturedStart(), match.capturedLength(), choices[variant]);
            }
        }
    }
    return variants;
}

Picture pictureOf(const QStringList& words, const QString& place)
{
    static const QStringList kOptions{"glyph", "at",     "rotate", "halo", "fill",    "border",
                                      "plate", "radius", "badge",  "ring", "animate", "matte"};
    constexpr int kColumns = 4;
    // A size that is no number parses as 0 by 0 and is caught here.
    if (words.size() < kColumns || parseSize(words[2]).isEmpty())
        throw Failure(place + ": expected a file, a glyph, a size and a colour");

    Picture picture{place, words[0], words[1], parseSize(words[2]), words[3], {}};
    for (const QString& option : words.mid(kColumns)) {
        const QString name = option.section('=', 0, 0);
        if (!kOptions.contains(name))
            throw Failure(place + ": there is no option " + name);
        // Only the first = divides, so a value may contain more of them; without one the value is
        // empty.
        picture.options.insert(name, option.section('=', 1));
    }
    return picture;
}

} // namespace

QSize parseSize(const QString& text)
{
    // Without an x, first and last are the same part, so 24 gives 24 by 24.
    const QStringList sides = text.split('x');
    return {sides.first().toInt(), sides.last().toInt()};
}

QVector<Picture> readPictureList(const QString& fileName)
{
    Macros macros;
    QMap<QString, Picture> byFile; // a later line replaces an earlier one
    for (const ListLine& line : readList(fileName)) {
        if (line.words.value(1) == "=") {
            macros.insert(line.words.first(), line.words.mid(2));
            continue;
        }
        for (const QStringList& words : expandVariants(expandMacros(line, macros), line.place))
            byFile.insert(words.first(), pictureOf(words, line.place));
    }
    return byFile.values().toVector();
}
