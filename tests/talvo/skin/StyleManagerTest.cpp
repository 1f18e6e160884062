#include "CStyleManager.h"
#include "Waiting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StyleManager : public testing::Test {
protected:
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

TEST_F(StyleManager, AMissingKeyTakesTheColourLoadedBeforeIt)
{
    load(R"x(<Skin/><Color><a name="#StaticText" value="#000001"/><b name="#StaticText" value="#ffffff"/>
            <a name="#TitleBackEnd" value="rgb(1,2,300)"/><a name="#LoginBack" value="#010203"/><a name="#Border"/></Color>)x");
    EXPECT_EQ(CStyleManager::color(SkinColor::ButtonText), QColor(Qt::white));
    EXPECT_EQ(CStyleManager::color(SkinColor::Border), QColor(1, 2, 3));
    for (const int undefined : {int(SkinColor::MainTitleBackBegin), 1, 38, -1})
        EXPECT_EQ(CStyleManager::color(undefined), QColor(Qt::darkBlue)) << undefined;
}

TEST_F(StyleManager, ADamagedFileChangesNothing)
{
    load(R"(<Skin><Color><a name="#StaticText" value="#010203"/></Color></Skin>)");
    for (const QByteArray xml : {"", "<Skin/>", "<Skin><Color><a name=", "\xff\xfe<", "<?xml version=\"1.0\"?>"}) {
        load(xml);
        EXPECT_EQ(CStyleManager::color(SkinColor::StaticText), QColor(1, 2, 3)) << xml.constData();
    }
}

TEST_F(StyleManager, FillsNamesAndTheSkinPathIntoASheet)
{
    load(
        R"x(<Skin><Color><a name="#Gap" value="4px"/><a name="" value="x"/><a name="$(logo)" value="@skinpath/a.png"/></Color></Skin>)x");
    QString sheet = "margin: #Gap #gap; image: url($(logo))";
    CStyleManager::transStyles(sheet);
    EXPECT_EQ(sheet, "margin: 4px #gap; image: url(" + m_folder.path() + "/a.png)");
}

} // namespace
