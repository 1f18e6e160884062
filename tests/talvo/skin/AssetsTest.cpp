// What the build generates, held against what the program asks for.

#include "CStyleManager.h"
#include "Helper.h"
#include "Paths.h"
#include "ProgramLanguage.h"
#include "Waiting.h"

#include <QtWidgets>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

QString readText(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct Translated {
    QString context;
    QString source;
    QString comment; // which of the source's meanings, where a context has more than one
    QString translation;
};

// Every message of the Chinese translation, as its translator left it.
std::vector<Translated> chineseTexts()
{
    std::vector<Translated> texts;
    QXmlStreamReader xml(readText(QString(TALVO_TRANSLATIONS) + "/SimpChinese.ts"));
    Translated text;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            text.context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            text.comment.clear();
        else if (xml.name() == QLatin1String("source"))
            text.source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            text.comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            texts.push_back({text.context, text.source, text.comment, xml.readElementText()});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// The ratio of the accessibility guidelines, from 1 to 21.
double contrast(SkinRole first, SkinRole second)
{
    const auto luminance = [](SkinRole role) {
        const auto linear = [](double value) { return std::pow((value + 0.055) / 1.055, 2.4); };
        const QColor color = CStyleManager::color(role);
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF()) + 0.05;
    };
    const double ratio = luminance(first) / luminance(second);
    return std::max(ratio, 1 / ratio);
}

class Skin : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { CStyleManager::loadStylesFrom(CStyleManager::skinsFolder() + '/' + GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Generated, Skin, testing::Values("default", "light"),
                         [](const auto& skin) { return skin.param; });

TEST_P(Skin, HasEveryPictureThatTheSourcesOrItsStyleSheetName)
{
    QStringList files{CStyleManager::path("/style.ss")};
    for (QDirIterator sources(TALVO_SOURCES, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         sources.hasNext();)
        files.append(sources.next());

    const QRegularExpression picture(R"((:/?(\w+/)+|/(buttons|icons|image|logos)/)[\w/ .]+\.(png|gif))");
    int named = 0;
    for (const QString& file : files) {
        for (auto matches = picture.globalMatch(readText(file)); matches.hasNext(); ++named) {
            const QString name = matches.next().captured();
            EXPECT_TRUE(QImageReader(name.startsWith(':') ? name : CStyleManager::path(name)).canRead())
                << file.toStdString() << " names " << name.toStdString() << ", which assets/icons.txt lacks";
        }
    }
    EXPECT_GT(named, 50);
}

TEST_P(Skin, DefinesEveryColourAndKeepsTextReadable)
{
    const QString xml = readText(CStyleManager::path("/skin.xml"));
    EXPECT_EQ(xml.count("name=\"#"), 34);
    for (int role = 0; role <= int(SkinRole::OnVideoMuted); ++role)
        EXPECT_NE(CStyleManager::color(SkinRole(role)), QColor(Qt::darkBlue)) << role;

    using Role = SkinRole;
    for (const Role text : {Role::Text, Role::TextMuted, Role::AccentText}) {
        for (const Role ground : {Role::Window, Role::Panel, Role::Raised, Role::Field, Role::AccentSoft})
            EXPECT_GT(contrast(text, ground), 4.4) << int(text) << " on " << int(ground);
    }
    EXPECT_GT(contrast(Role::OnAccent, Role::Accent), 4.4);
}

TEST_P(Skin, HasAStyleSheetThatQtAccepts)
{
    static QStringList warnings;
    const auto handler = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings.append(text); });
    CStyleManager::applyToApplication();
    QDialog dialog;
    const QImage picture = dialog.grab().toImage();
    qInstallMessageHandler(handler);

    EXPECT_EQ(warnings.join('\n'), "");
    EXPECT_FALSE(qApp->styleSheet().contains("$("));
    EXPECT_EQ(picture.pixelColor(5, 5), CStyleManager::color(SkinRole::Panel));
}

TEST_P(Skin, HasAnimationsThatMove)
{
    for (const char* name : {"/image/alarmtip.gif", "/image/loading_124_124.gif", "/image/loading_32_32.gif"}) {
        QImageReader reader(CStyleManager::path(name));
        const QImage first = reader.read();
        EXPECT_NE(reader.read(), first) << name;
        EXPECT_EQ(reader.loopCount(), -1) << name;
    }
}

TEST(Assets, IncludeTheAlarmSoundsAndEnglish)
{
    for (const QString sound : {"cover", "lost", "motion", "outAlarm"})
        EXPECT_GT(QFileInfo(Paths::inProgramFolder("sound/English/" + sound + ".MP3")).size(), 5000);

    QTranslator english;
    ASSERT_TRUE(english.load(Paths::inProgramFolder("translations/English.qm")));
    EXPECT_EQ(english.translate("CMainTabBar", "default"), "Default");
}

TEST(Assets, IncludeChineseWithQtsOwnTexts)
{
    QTranslator own;
    ASSERT_TRUE(own.load(Paths::inProgramFolder("translations/SimpChinese.qm")));
    EXPECT_EQ(own.translate("CTalvoMainWidget", "Playback"), "录像回放");
    QTranslator qt;
    ASSERT_TRUE(qt.load(Paths::inProgramFolder("translations/SimpChinese_Qt.qm")));
    EXPECT_EQ(qt.translate("QPlatformTheme", "Cancel"), "取消");
}

// What the program does at its start with the stored language; the tests of what the operator sees do the same.
TEST(ProgramLanguage, InstallsBothTranslationsAndFallsBackToEnglish)
{
    const auto text = [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source);
    };
    {
        ProgramLanguage language;
        language.use("SimpChinese");
        EXPECT_EQ(text("CTalvoMainWidget", "Playback"), "录像回放");
        EXPECT_EQ(text("QPlatformTheme", "Cancel"), "取消");
        EXPECT_EQ(ProgramLanguage::scriptFamily(), "Noto Sans CJK SC");
        EXPECT_EQ(QLocale().monthName(12), QLocale(QLocale::Chinese).monthName(12)); // calendars too

        language.use("Dutch"); // has no translation of its own
        EXPECT_EQ(text("CMainTabBar", "default"), "Default");
        EXPECT_EQ(text("QPlatformTheme", "Cancel"), "Cancel");
        EXPECT_EQ(ProgramLanguage::localised("sound/%1"), Paths::inProgramFolder("sound/English"));
        EXPECT_EQ(ProgramLanguage::scriptFamily(), "");
    }
    EXPECT_EQ(text("CMainTabBar", "default"), "default");
    EXPECT_EQ(ProgramLanguage::current(), "");
    EXPECT_EQ(QLocale(), QLocale::system());
}

// lupdate, run over the sources into a copy of each translation, must find nothing to add and nothing to drop. The
// client library's notices and names are shown too, so its sources count as well.
TEST(Translations, HoldEveryTextOfTheSourcesAndNoOther)
{
    const QStringList files = QDir(TALVO_TRANSLATIONS).entryList({"*.ts"}, QDir::Files);
    ASSERT_TRUE(files.contains("SimpChinese.ts"));
    for (const QString& name : files) {
        if (name == "English.ts") // only the texts that differ from their source
            continue;
        QTemporaryDir folder;
        const QString copy = folder.filePath(name);
        ASSERT_TRUE(QFile::copy(QString(TALVO_TRANSLATIONS) + '/' + name, copy));
        const HelperRun lupdate =
            runHelper({TALVO_LUPDATE, "-locations", "none", TALVO_SOURCES, TALVO_CLIENT_SOURCES, "-ts", copy});
        ASSERT_TRUE(lupdate.succeeded()) << lupdate;

        QStringList unfinished;
        QXmlStreamReader xml(readText(copy));
        QString context;
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") && !xml.attributes().value("type").isEmpty())
                unfinished << xml.attributes().value("type") + ": " + context + " / " + source;
        }
        EXPECT_FALSE(xml.hasError()) << name.toStdString();
        EXPECT_EQ(unfinished.join('\n'), "") << name.toStdString();
    }
}

// A text reads the same wherever it means the same; these are the ones that mean several things.
TEST(Translations, GiveATextOneChineseUnlessItHasSeveralMeanings)
{
    const std::map<QString, QStringList> meanings = {
        {"Add Group", {"添加分组", "添加组"}}, // of the devices in the tree; of a device's accounts
        {"Cloud", {"云", "云服务"}},           // an account kind, beside 本地 and 平台; the service a device joins
        {"Group", {"分组", "组"}},
        {"English", {"English", "英语"}}, // the program's languages by their own names; a device's in Chinese
        {"Russian", {"Русский", "俄语"}},
        {"TradChinese", {"繁體中文", "繁体中文"}},
        {"General", {"一般", "常规", "普通", "通用"}}, // picture quality; settings; recording; a serial port's use
        {"Low", {"低", "弱"}},                         // a level; a signal
        {"Map", {"地图", "电子地图"}},                 // one map; the feature
        {"Min", {"分钟", "最小化"}},
        {"No", {"否", "序号"}},
        {"Normal", {"普通", "还原", "正常"}}, // recording; a window; a disk
        {"Second", {"秒", "第二个"}},         // a unit; the week of a month
        {"Week", {"星期", "按周"}},           // the day; a rule by week
    };
    // A text that a translator's comment tells apart means something of its own; a label may carry its colon in the
    // translation where the source leaves it to the layout.
    std::map<QString, std::map<QString, QStringList>> renderings;
    for (const Translated& text : chineseTexts()) {
        const QString source = text.comment.isEmpty() ? text.source : text.source + " (" + text.comment + ')';
        renderings[source][QString(text.translation).remove(QRegularExpression("：$"))] << text.context;
    }
    for (const auto& [source, chinese] : renderings) {
        if (chinese.size() < 2)
            continue;
        const auto allowed = meanings.find(source);
        for (const auto& [translation, contexts] : chinese)
            EXPECT_TRUE(allowed != meanings.end() && allowed->second.contains(translation))
                << source.toStdString() << " is " << translation.toStdString() << " in "
                << contexts.join(", ").toStdString();
    }
}

// The words of the trade keep their one Chinese term in whatever text they stand.
TEST(Translations, KeepTheTermsOfTheTrade)
{
    const std::pair<const char*, const char*> terms[] = {
        {"Stream", "码流"},   {"PTZ", "云台"},         {"Preset", "预置点"},    {"Cruise", "巡航"},
        {"Tour", "轮巡"},     {"Snapshot", "抓图"},    {"Snap", "抓图"},        {"Capture", "抓图"},
        {"Playback", "回放"}, {"Replay", "回放"},      {"Motion", "移动侦测"},  {"Arm", "布防"},
        {"Disarm", "撤防"},   {"Channel", "通道"},     {"Masking", "视频遮挡"}, {"Video Loss", "视频丢失"},
        {"Linkage", "联动"},  {"Monitor", "实时预览"}, {"Record", "录像"},      {"Alarm", "报警"},
        {"Group", "组"},      {"Device", "设备"},      {"Disk", "盘"},          {"Upgrade", "升级"},
        {"Reboot", "重启"},   {"Default", "默认"},     {"Enable", "启用"},      {"Apply", "应用"},
        {"Talk", "对讲"},     {"Decoder", "解码器"},   {"Scheme", "预案"},      {"Resolution", "分辨率"},
    };
    // Where the word stands for something else: the bit rate, a name server's record, an event named by its cause.
    const QStringList aside = {"Stream Control", "No record found(701)", "Storage Space Lack Alarm"};

    const std::vector<Translated> texts = chineseTexts();
    for (const auto& [word, chinese] : terms) {
        const QRegularExpression standing(QStringLiteral("(?<![A-Za-z])%1(?![A-Za-z])").arg(word),
                                          QRegularExpression::CaseInsensitiveOption);
        int found = 0;
        for (const Translated& text : texts) {
            if (!text.source.contains(standing) || aside.contains(text.source))
                continue;
            ++found;
            EXPECT_TRUE(text.translation.contains(QString::fromUtf8(chinese)))
                << text.context.toStdString() << " / " << text.source.toStdString() << ": "
                << text.translation.toStdString() << " lacks " << chinese;
        }
        EXPECT_GT(found, 0) << word;
    }
}

// An argument lost in the translation shows as %1 or drops what it stood for.
TEST(Translations, KeepEveryArgumentOfTheirSource)
{
    const QRegularExpression argument(R"(%(\d+|n))");
    const auto arguments = [&argument](const QString& text) {
        QStringList found;
        for (auto matches = argument.globalMatch(text); matches.hasNext();)
            found << matches.next().captured();
        found.sort();
        return found;
    };
    for (const Translated& text : chineseTexts())
        EXPECT_EQ(arguments(text.translation), arguments(text.source))
            << text.context.toStdString() << " / " << text.source.toStdString();
}

} // namespace
