/*
 * Writes small skins into a temporary folder and checks what CStyleManager makes of them, from a
 * single colour text up to the choice of a skin folder. The manager is reached through static
 * calls, and its colours stay loaded from one load to the next. Several tests build on that: a
 * first load sets known colours, and a later one shows which of them survive. The test of the skin
 * choice also moves the program folder and the theme name, which it has to put back for the tests
 * that follow.
 */
#include "CMainIni.h"
#include "CStyleManager.h"
#include "Paths.h"
#include "ReplaceFile.h"
#include "Waiting.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StyleManager : public testing::Test {
protected:
    // The file is closed before loading so that no written bytes are still buffered. A failed
    // assertion here leaves only this function, so the calling test would go on with the colours
    // loaded earlier.
    void load(const QByteArray& xml)
    {
        QFile file(m_folder.filePath("skin.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
        file.close();
        CStyleManager::loadStylesFrom(m_folder.path());
    }

    QTemporaryDir m_folder;
};

TEST_F(StyleManager, ReadsBothColourFormsAndNothingElse)
{
    const QColor before(1, 1, 1);
    const QColor blue(30, 144, 255);
    // Three outcomes are told apart. A recognised form sets the colour, even #GG0000, whose bad
    // digits come out as black; rgb(1,2,300) has the right form but a component above 255, which
    // gives an invalid colour; a text of neither form, such as seven characters with too few
    // digits or a colour name, leaves the variable as it was.
    const std::pair<QString, QColor> cases[] = {
        {"#1e90ff", blue},         {" #1E90FF ", blue},    {"rgb(30, 144, 255)", blue},
        {"RGB(30,144,255)", blue}, {"#GG0000", Qt::black}, {"rgb(1,2,300)", QColor()},
        {"#1E90F", before},        {"#1E90FFAA", before},  {"rgb(1,2)", before},
        {"rgba(1,2,3,4)", before}, {"red", before},        {" ", before},
    };
    for (const auto& [text, expected] : cases) {
        QColor color = before;
        CStyleManager::parseRGB(text, color);
        EXPECT_EQ(color, expected) << text.toStdString();
    }
}

// A key that a skin lacks keeps what an earlier skin gave it, and an earlier test may have loaded any skin: so the
// keys whose colour comes from the key before them are given a value that is no colour.
TEST_F(StyleManager, AKeyWithoutAColourTakesTheColourLoadedBeforeIt)
{
    // The second #StaticText entry wins, so ButtonText ends up white. The colour of #LoginBack is
    // handed on through both VideoWidget keys to #Border, which therefore shows (1, 2, 3).
    load(R"x(<Skin/><Color><a name="#StaticText" value="#000001"/><b name="#StaticText" value="#ffffff"/>
            <a name="#ButtonText" value=""/><a name="#TitleBackEnd" value="rgb(1,2,300)"/>
            <a name="#MainTitleBackBegin" value="none"/><a name="#LoginBack" value="#010203"/>
            <a name="#VideoWidgetSelected" value=" "/><a name="#VideoWidgetUnSelected" value=""/>
            <a name="#Border" value=""/></Color>)x");
    EXPECT_EQ(CStyleManager::color(SkinColor::ButtonText), QColor(Qt::white));
    EXPECT_EQ(CStyleManager::color(SkinColor::Border), QColor(1, 2, 3));
    // Numbers without a colour, a negative one included, answer with dark blue.
    for (const int undefined : {int(SkinColor::MainTitleBackBegin), 1, 38, -1})
        EXPECT_EQ(CStyleManager::color(undefined), QColor(Qt::darkBlue)) << undefined;

    // ButtonText follows the new #StaticText, while LoginBack, which this skin does not mention,
    // keeps the colour of the first load.
    load(R"x(<Skin><Color><a name="#StaticText" value="#000002"/><a name="#Border"/></Color></Skin>)x");
    EXPECT_EQ(CStyleManager::color(SkinColor::ButtonText), QColor(0, 0, 2));
    EXPECT_EQ(CStyleManager::color(SkinColor::LoginBack), QColor(1, 2, 3));
    EXPECT_EQ(CStyleManager::color(SkinColor::Border), QColor(1, 2, 3));
}

TEST_F(StyleManager, ADamagedFileChangesNothing)
{
    load(R"(<Skin><Color><a name="#StaticText" value="#010203"/></Color></Skin>)");
    for (const QByteArray xml : {"", "<Skin/>", "<Skin><Color><a name=", "\xff\xfe<", "<?xml version=\"1.0\"?>"}) {
        load(xml);
        EXPECT_EQ(CStyleManager::color(SkinColor::StaticText), QColor(1, 2, 3)) << xml.constData();
    }
}

TEST_F(StyleManager, AMissingOrDamagedSkinGivesWayToAnIntactOne)
{
    // The folder is read when the guard is made, before the test replaces it, and the guard also
    // runs when an assertion ends the test early.
    const auto restore = qScopeGuard([folder = Paths::programFolder()] {
        Paths::setProgramFolder(folder);
        CMainIni::setThemeName("default");
    });
    Paths::setProgramFolder(m_folder.path());
    const auto install = [](const QString& name, const QByteArray& entries) {
        const QString folder = CStyleManager::skinsFolder() + '/' + name;
        QDir().mkpath(folder);
        ASSERT_TRUE(replaceFile(folder + "/skin.xml", "<Skin><Color>" + entries + "</Color></Skin>"));
        ASSERT_TRUE(replaceFile(folder + "/style.ss", "* { color: $(text) }"));
    };
    // Returns the name of the folder that was really loaded, which differs from the theme asked
    // for when the manager falls back.
    const auto loadedFor = [](const QString& theme) {
        CMainIni::setThemeName(theme);
        CStyleManager::loadStyles();
        return QDir(CStyleManager::styleDir()).dirName();
    };
    const QByteArray intact = R"x(<a name="$(text)" value="#ffffff"/>)x";
    install("default", intact);
    install("blue", intact);
    EXPECT_EQ(loadedFor("blue"), "blue");
    EXPECT_EQ(loadedFor("absent"), "default");

    // The last of these is well-formed XML, but filling it in turns the sheet into "* { color: }{
    // }". A skin thus counts as intact only if its filled sheet is sound too.
    for (const QByteArray damaged : {"<a name=", "", R"x(<a name="$(text)" value="}{"/>)x"}) {
        install("default", damaged);
        EXPECT_EQ(loadedFor("default"), "blue") << damaged.constData();
    }
}

TEST_F(StyleManager, FillsNamesAndTheSkinPathIntoASheet)
{
    load(
        R"x(<Skin><Color><a name="#Gap" value="4px"/><a name="" value="x"/><a name="$(logo)" value="@skinpath/a.png"/></Color></Skin>)x");
    // Names are matched by case, so #gap stays, and @skinpath inside a value becomes the folder of
    // the loaded skin.
    QString sheet = "margin: #Gap #gap; image: url($(logo))";
    CStyleManager::transStyles(sheet);
    EXPECT_EQ(sheet, "margin: 4px #gap; image: url(" + m_folder.path() + "/a.png)");
}

} // namespace
