#include "ProgramLanguage.h"

#include "Paths.h"

#include <QCoreApplication>
#include <QFileInfo>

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

} // namespace

ProgramLanguage::~ProgramLanguage()
{
    QCoreApplication::removeTranslator(&m_ownTexts);
    QCoreApplication::removeTranslator(&m_qtTexts);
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
