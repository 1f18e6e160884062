/*
 * Takes the application through every pairing of the listed languages and skins and calls the
 * given check in each, then restores the stored language and loads the styles again. Where a
 * language names a font family, sample texts are first translated and laid out, and the fonts are
 * read from the resulting glyph runs. A fallback font therefore shows up even though the requested
 * font names another family.
 */
#include "Languages.h"

#include "CMainIni.h"
#include "CStyleManager.h"
#include "ProgramLanguage.h"

#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gmock/gmock.h>

namespace {

struct Language {
    const char* name;   // as the settings store it
    const char* family; // that draws its script, where the Latin families lack it
};

constexpr Language kLanguages[] = {{"English", nullptr}, {"SimpChinese", "Noto Sans CJK SC"}};
constexpr const char* kSkins[] = {"default", "light"};

void expectDrawnIn(const QString& family)
{
    for (const auto& [context, text] : {std::pair("CTalvoMainWidget", "Playback"), {"QPlatformTheme", "Cancel"}}) {
        const QString translated = QCoreApplication::translate(context, text);
        // Qt gives back the source text when it finds no translation, so an unchanged text means
        // that none is installed.
        EXPECT_NE(translated, text) << context << " has no translation installed";
        EXPECT_THAT(familiesDrawing(translated, QApplication::font()), testing::Each(family))
            << "'" << translated.toStdString() << "' is not drawn in " << family.toStdString()
            << "; is the font installed?";
    }
}

} // namespace

void inEachLanguageAndSkin(const std::function<void()>& look)
{
    // Read before the loop, which overwrites the setting.
    const QString stored = CMainIni::currentLanguage();
    for (const Language& language : kLanguages) {
        CMainIni::setLanguage(language.name);
        // Lives through all skins of one language and is destroyed before the next language is put
        // in use.
        ProgramLanguage inUse;
        inUse.use(CMainIni::currentLanguage());
        for (const char* skin : kSkins) {
            // Leaves only the loop over skins; a later language stops here as well, so the
            // restoring at the end is still reached.
            if (testing::Test::HasFatalFailure())
                break;
            SCOPED_TRACE(testing::Message() << "in the skin " << skin << " and the language " << language.name);
            CStyleManager::loadStylesFrom(CStyleManager::skinsFolder() + '/' + skin);
            CStyleManager::applyToApplication();
            if (language.family)
                expectDrawnIn(language.family);
            if (!testing::Test::HasFatalFailure())
                look();
        }
    }
    CMainIni::setLanguage(stored);
    CStyleManager::loadStyles();
    CStyleManager::applyToApplication();
}

QStringList familiesDrawing(const QString& text, const QFont& font)
{
    // Glyph runs exist only once a line is laid out. No width is set, so the text does not wrap. A
    // family is listed once for each run, so it can appear more than once.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families << run.rawFont().familyName();
    return families;
}
