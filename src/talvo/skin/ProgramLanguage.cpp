#include "ProgramLanguage.h"

#include "Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace {

struct ScriptFamily {
    const char* language;
    const char* family;
};

// Debian's Noto CJK, installed with the program.
constexpr ScriptFamily kScriptFamilies[] = {
    {"SimpChinese", "Noto Sans CJK SC"},
};

QString& inUse()
{
    static QString language;
    return language;
}

// Month and day names in calendars and Qt's dialogs come from the locale, not from the translations. The system's
// stays where it speaks the language already (C counts as English), so that its own ways of writing numbers and dates
// are kept there.
void followInLocale(const QTranslator& texts)
{
    const QLocale spoken(texts.language());
    const QLocale::Language system = QLocale::system().language();
    const bool systemSpeaksIt =
        spoken.language() == system || (spoken.language() == QLocale::English && system == QLocale::C);
    QLocale::setDefault(texts.language().isEmpty() || systemSpeaksIt ? QLocale::system() : spoken);
}

} // namespace

ProgramLanguage::~ProgramLanguage()
{
    QCoreApplication::removeTranslator(&m_ownTexts);
    QCoreApplication::removeTranslator(&m_qtTexts);
    QLocale::setDefault(QLocale::system());
    inUse().clear();
}

void ProgramLanguage::use(const QString& language)
{
    QCoreApplication::removeTranslator(&m_ownTexts);
    QCoreApplication::removeTranslator(&m_qtTexts);
    inUse() = language;
    // A file that is missing leaves its translator empty, which translates nothing.
    m_ownTexts.load(localised("translations/%1.qm"));
    m_qtTexts.load(localised("translations/%1_Qt.qm"));
    QCoreApplication::installTranslator(&m_ownTexts);
    QCoreApplication::installTranslator(&m_qtTexts);
    followInLocale(m_ownTexts);
}

QString ProgramLanguage::current()
{
    return inUse();
}

QString ProgramLanguage::scriptFamily()
{
    for (const auto& [language, family] : kScriptFamilies) {
        if (inUse() == language)
            return family;
    }
    return {};
}

QString ProgramLanguage::localised(const QString& pattern)
{
    const QString own = Paths::inProgramFolder(pattern.arg(inUse()));
    return !inUse().isEmpty() && QFileInfo::exists(own) ? own : Paths::inProgramFolder(pattern.arg("English"));
}
