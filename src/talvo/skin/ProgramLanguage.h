#pragma once

#include <QString>
#include <QTranslator>

// The language that the program speaks: its own translation and Qt's, both from the program's translations folder,
// and the font family that writes the language's script. The program puts the stored language in use at its start;
// the tests put a language in use the same way, so that they see what the operator sees. There is one at a time, on
// the GUI thread.
class ProgramLanguage {
public:
    ProgramLanguage() = default;
    // Removes its translations; English is in use again.
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // Installs translations/<language>.qm and <language>_Qt.qm in place of those this one installed before; a
    // language without them gets English's. The font for the language comes with the next
    // CStyleManager::applyToApplication().
    void use(const QString& language);

    // The language last put in use; empty before any.
    static QString current();
    // The family that writes the script of the language in use, where the usual families lack it; empty for one
    // written in Latin letters.
    static QString scriptFamily();
    // The file or folder that `pattern` names with "%1" for the language in use ("sound/%1"), in the program's
    // folder; English's when that language has none.
    static QString localised(const QString& pattern);

private:
    QTranslator m_ownTexts;
    QTranslator m_qtTexts;
};
