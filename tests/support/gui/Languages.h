// For tests of what the operator sees, in each of the program's languages and skins.
#pragma once

#include <QFont>
#include <QStringList>

#include <functional>

// Stores each language in the settings and puts it in use as the program does at its start (ProgramLanguage: its own
// translation and Qt's) and, within it, applies each skin with the font that the program picks for the language; then
// calls `look`, inside a trace that names both. In Chinese it first makes sure that the program's texts and Qt's are
// translated and that their characters are drawn in Noto Sans CJK SC, so that a missing translation or font fails the
// test instead of letting it measure a stand-in. Afterwards the stored language and skin are in use again, in English.
void inEachLanguageAndSkin(const std::function<void()>& look);

// The families of the fonts that draw the text in that font, in the order of their runs.
QStringList familiesDrawing(const QString& text, const QFont& font);
