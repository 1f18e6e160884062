/*
 * Loads a skin from its folder and dresses the application in it. loadStyles looks for the first
 * intact skin and loadStylesFrom reads its names, colours and pictures into one shared Skin, from
 * which the path, icon and colour queries answer. applyToApplication then builds palette, font and
 * style sheet from the same state, so a skin must be loaded before it is called. The names in
 * skin.xml serve twice: as keys for colours in code and as placeholders in style.ss.
 */
#include "CStyleManager.h"

#include "CMainIni.h"
#include "Paths.h"
#include "ProgramLanguage.h"
#include "SkinStyle.h"
#include "XmlText.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QHash>
#include <QMap>
#include <QPalette>
#include <QRegularExpression>
#include <QResource>

#include <tinyxml.h>

namespace {

constexpr Qt::GlobalColor kBaseColor = Qt::darkBlue;

struct ColorKey {
    SkinColor::Index index;
    const char* name;
};

// In load order: a key that a skin lacks takes the colour of the one before it.
constexpr ColorKey kColorKeys[] = {
    {SkinColor::StaticText, "#StaticText"},
    {SkinColor::ButtonText, "#ButtonText"},
    {SkinColor::TitleBackBegin, "#TitleBackBegin"},
    {SkinColor::TitleBackEnd, "#TitleBackEnd"},
    {SkinColor::MainTitleBackBegin, "#MainTitleBackBegin"},
    {SkinColor::MainTitleBackEnd, "#MainTitleBackEnd"},
    {SkinColor::LoginBack, "#LoginBack"},
    {SkinColor::VideoWidgetSelected, "#VideoWidgetSelected"},
    {SkinColor::VideoWidgetUnSelected, "#VideoWidgetUnSelected"},
    {SkinColor::Border, "#Border"},
    {SkinColor::DarkBorder, "#DarkBorder"},
    {SkinColor::TitleTextColor, "#TitleTextColor"},
    {SkinColor::RecordMannal, "#RecordMannal"},
    {SkinColor::RecordRegular, "#RecordRegular"},
    {SkinColor::RecordMotion, "#RecordMotion"},
    {SkinColor::RecordIOAlarm, "#RecordIOAlarm"},
    {SkinColor::LoginTitleBackBegin, "#LoginTitleBackBegin"},
    {SkinColor::LoginTitleBackEnd, "#LoginTitleBackEnd"},
    {SkinColor::LoginTitlePartBack, "#LoginTitlePartBack"},
    {SkinColor::RecordPanWeekDaytTimeBack, "#RecordPanWeekDaytTimeBack"},
    {SkinColor::WizardBack, "#WizardBack"},
    {SkinColor::MainBack, "#MainBack"},
    {SkinColor::BoxDialogTitleBackBegin, "#BoxDialogTitleBackBegin"},
    {SkinColor::BoxDialogTitleBackEnd, "#BoxDialogTitleBackEnd"},
    {SkinColor::BoxDialogTitlePartBack, "#BoxDialogTitlePartBack"},
    {SkinColor::BoxDialogBack, "#BoxDialogBack"},
    {SkinColor::BoxDialogTitleText, "#BoxDialogTitleText"},
    {SkinColor::MessageBoxBack, "#MessageBoxBack"},
    {SkinColor::TVWallSceneBack, "#TVWallSceneBack"},
    {SkinColor::PlayBackTimeBack, "#PlayBackTimeBack"},
    {SkinColor::MotionDetectAreaBack, "#MotionDetectAreaBack"},
    {SkinColor::FancyMessageBoxTitleTextColor, "#FancyMessageBoxTitleTextColor"},
    {SkinColor::FancyMessageBoxTitleBackBegin, "#FancyMessageBoxTitleBackBegin"},
    {SkinColor::FancyMessageBoxTitleBackEnd, "#FancyMessageBoxTitleBackEnd"},
};

// The name is the literal text of the placeholder, brackets included, both in skin.xml and in the
// style sheet.
struct RoleKey {
    SkinRole role;
    const char* name;
};

constexpr RoleKey kRoleKeys[] = {
    {SkinRole::Window, "$(window)"},
    {SkinRole::Panel, "$(panel)"},
    {SkinRole::Raised, "$(raised)"},
    {SkinRole::Field, "$(field)"},
    {SkinRole::Stripe, "$(stripe)"},
    {SkinRole::Hover, "$(hover)"},
    {SkinRole::Pressed, "$(pressed)"},
    {SkinRole::Line, "$(line)"},
    {SkinRole::LineStrong, "$(lineStrong)"},
    {SkinRole::Text, "$(text)"},
    {SkinRole::TextMuted, "$(textMuted)"},
    {SkinRole::TextDisabled, "$(textDisabled)"},
    {SkinRole::Accent, "$(accent)"},
    {SkinRole::AccentHover, "$(accentHover)"},
    {SkinRole::AccentPressed, "$(accentPressed)"},
    {SkinRole::AccentSoft, "$(accentSoft)"},
    {SkinRole::AccentText, "$(accentText)"},
    {SkinRole::OnAccent, "$(onAccent)"},
    {SkinRole::Success, "$(success)"},
    {SkinRole::Warning, "$(warning)"},
    {SkinRole::Danger, "$(danger)"},
    {SkinRole::Video, "$(video)"},
    {SkinRole::VideoBar, "$(videoBar)"},
    {SkinRole::OnVideo, "$(onVideo)"},
    {SkinRole::OnVideoMuted, "$(onVideoMuted)"},
};

// What is known of the current skin. It is filled by loadStylesFrom and read by nearly everything
// else here.
struct Skin {
    QString folder;
    // The .rcc file registered at the moment, empty if there is none. It is needed to unregister
    // that same file later.
    QString resourceFile;
    // Holds every pair from skin.xml, also names without a key above, because transStyles puts
    // them all into the style sheet.
    QMap<QString, QString> values;
    QMap<int, QColor> colors;
    QMap<SkinRole, QColor> roles;
};

Skin& skin()
{
    static Skin current;
    return current;
}

QColor orBaseColor(const QColor& color)
{
    // Covers both a colour that has no entry and one that could not be parsed, so callers always
    // get a valid colour.
    return color.isValid() ? color : QColor(kBaseColor);
}

bool readValues(const QString& fileName, QMap<QString, QString>& values)
{
    TiXmlDocument document;
    if (!XmlText::load(fileName, document))
        return false;
    const TiXmlElement* root = document.FirstChildElement();
    if (!root)
        return false;
    // The section may stand inside the root element or beside it at the top level; both layouts
    // are read.
    const TiXmlElement* section = root->FirstChildElement("Color");
    if (!section)
        section = root->NextSiblingElement("Color");
    if (!section)
        return false;

    // The tag of an entry does not matter, only its two attributes. If a name occurs twice, the
    // later value wins.
    for (const auto* entry = section->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* name = entry->Attribute("name");
        const char* value = entry->Attribute("value");
        // An empty name would match between every two characters of the style sheet.
        if (name && *name && value)
            values.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    }
    return true;
}

// The ":/" pictures are drawn in each skin's colours; a skin without its own borrows the default skin's.
void registerResources(const QString& skinFolder)
{
    // A reference into the shared Skin, so the assignment at the end also records what is
    // registered.
    QString& registered = skin().resourceFile;
    QString wanted = skinFolder + "/resources.rcc";
    if (!QFile::exists(wanted))
        wanted = CStyleManager::skinsFolder() + "/default/resources.rcc";
    // Two skins without pictures of their own both end up at the default file, and switching
    // between them changes nothing.
    if (wanted == registered)
        return;
    // Skins use the same ":/" paths, so the old file has to go before the new one can answer for
    // them.
    if (!registered.isEmpty())
        QResource::unregisterResource(registered);
    // A failed registration is recorded as empty, so the next call tries again and has nothing to
    // unregister.
    registered = QResource::registerResource(wanted) ? wanted : QString();
}

// For what no style-sheet rule reaches: plain containers, links, self-painting widgets.
QPalette skinPalette()
{
    using Role = SkinRole;
    static constexpr std::pair<QPalette::ColorRole, Role> kEnabled[] = {
        {QPalette::Window, Role::Window},      {QPalette::WindowText, Role::Text},
        {QPalette::Base, Role::Field},         {QPalette::AlternateBase, Role::Stripe},
        {QPalette::Text, Role::Text},          {QPalette::PlaceholderText, Role::TextMuted},
        {QPalette::Button, Role::Raised},      {QPalette::ButtonText, Role::Text},
        {QPalette::BrightText, Role::Danger},  {QPalette::Light, Role::Hover},
        {QPalette::Midlight, Role::Raised},    {QPalette::Mid, Role::LineStrong},
        {QPalette::Dark, Role::Line},          {QPalette::Shadow, Role::Video},
        {QPalette::Highlight, Role::Accent},   {QPalette::HighlightedText, Role::OnAccent},
        {QPalette::Link, Role::AccentText},    {QPalette::LinkVisited, Role::AccentText},
        {QPalette::ToolTipBase, Role::Raised}, {QPalette::ToolTipText, Role::Text},
    };
    QPalette palette;
    // Without a group, setColor writes to all of them, the disabled one included. The disabled
    // colours must therefore be set after this loop, or it would overwrite them.
    for (const auto& [target, role] : kEnabled)
        palette.setColor(target, CStyleManager::color(role));
    for (const auto target : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, target, CStyleManager::color(Role::TextDisabled));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, CStyleManager::color(Role::LineStrong));
    // Fusion embosses disabled text with this colour.
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    return palette;
}

QFont configuredFont()
{
    const QString family = CMainIni::currentGUIFont();
    // Starting from the application's font keeps whatever is not set below, such as weight and
    // style.
    QFont font = QApplication::font();
    font.setFamily(family);
    // The default family is rarely installed, and the system's own substitute is too wide for the forms. A language
    // of another script takes its characters from that script's family and keeps the narrower Latin letters and
    // digits of the others.
    QStringList families{family, "Noto Sans"};
    // Last in the list, since Qt goes through the families in order and takes a character from a
    // later one only when the earlier ones lack it.
    if (const QString script = ProgramLanguage::scriptFamily(); !script.isEmpty())
        families << script;
    font.setFamilies(families);
    font.setPointSize(CMainIni::currentGUIFontSize());
    return font;
}

QString readStyleSheet(const QString& skinFolder)
{
    QFile file(skinFolder + "/style.ss");
    // A sheet that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Whether skin.xml can be read, gives its roles colours and has every name that the style sheet asks for.
bool isIntact(const QString& skinFolder)
{
    // A map of its own, so that testing a folder leaves the loaded skin untouched.
    QMap<QString, QString> values;
    if (!readValues(skinFolder + "/skin.xml", values))
        return false;
    for (const RoleKey& key : kRoleKeys) {
        // Fresh for each role: parseRGB leaves the colour alone when it does not recognise the
        // text, and one carried over would hide the bad value. A role that is missing altogether
        // passes here, and fails below only if the style sheet uses it.
        QColor color;
        CStyleManager::parseRGB(values.value(key.name), color);
        if (values.contains(key.name) && !color.isValid())
            return false;
    }
    // A name without a value would stay in the sheet as raw text, such as $(accent), after
    // transStyles. Names outside the role table are checked as well.
    for (auto names = QRegularExpression(R"(\$\(\w+\))").globalMatch(readStyleSheet(skinFolder)); names.hasNext();) {
        if (!values.contains(names.next().captured()))
            return false;
    }
    return true;
}

} // namespace

void CStyleManager::loadStyles()
{
    // The order of preference: the configured skin, then the default, then whatever else is
    // installed. The first two turn up again among skinNames, which costs at most a second test.
    QStringList folders = QStringList{CMainIni::currentThemeName(), "default"} + skinNames();
    for (QString& folder : folders)
        folder.prepend(skinsFolder() + '/');
    // Stops at the first intact folder, so with a sound configured skin no other one is read.
    const auto intact = std::find_if(folders.cbegin(), folders.cend(), isIntact);
    if (intact != folders.cbegin())
        qWarning() << "missing or damaged skin:" << folders.constFirst();
    // If no skin is intact, the configured one is loaded as far as it can be read.
    loadStylesFrom(intact != folders.cend() ? *intact : folders.constFirst());
}

void CStyleManager::loadStylesFrom(const QString& skinFolder)
{
    Skin& current = skin();
    // Folder and pictures are set before skin.xml is read, so path() and icon() point to this skin
    // even when reading fails.
    current.folder = skinFolder;
    registerResources(skinFolder);
    if (!readValues(skinFolder + "/skin.xml", current.values))
        return;

    // Declared outside the loop on purpose: parseRGB does not touch it for an empty text, so the
    // previous colour carries over. With #StaticText at "#102030" and no #ButtonText, both become
    // #102030.
    QColor working;
    for (const auto& [index, name] : kColorKeys) {
        parseRGB(current.values.value(name), working);
        current.colors[index] = working;
    }
    for (const auto& [role, name] : kRoleKeys) {
        // Roles do not inherit from their neighbour as the keys above do. A role without an entry
        // comes out of color() as the base colour.
        if (current.values.contains(name))
            parseRGB(current.values.value(name), current.roles[role]);
    }
}

void CStyleManager::applyToApplication()
{
    QApplication::setWindowIcon(icon("/icons/talvo.png"));
    // The old sheet comes off first and the new one goes on last, so style, palette and font are
    // exchanged without rules of the old skin over them.
    qApp->setStyleSheet({});
    // The application takes ownership of the style and deletes the one it replaces.
    QApplication::setStyle(new SkinStyle);
    // With no roles loaded every palette entry would be the base colour, dark blue text on dark
    // blue; the present palette is kept instead.
    if (!skin().roles.isEmpty())
        QApplication::setPalette(skinPalette());
    QApplication::setFont(configuredFont());

    QString sheet = readStyleSheet(styleDir());
    // Must come before the sheet is set, as Qt's parser does not know the placeholders.
    transStyles(sheet);
    qApp->setStyleSheet(sheet);
}

QString CStyleManager::skinsFolder()
{
    return Paths::inProgramFolder("skin");
}

QStringList CStyleManager::skinNames()
{
    // Lists every subfolder, whether or not it holds a usable skin.
    return QDir(skinsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QString CStyleManager::styleDir()
{
    return skin().folder;
}

QString CStyleManager::path(const QString& picture)
{
    // Joined as plain text, so the picture must begin with a slash, as in "/buttons/Home.png".
    return skin().folder + picture;
}

QIcon CStyleManager::icon(const QString& picture)
{
    // Every pane asks for the same few icons, and each icon of its own would hold its own decoded pixmaps.
    static QHash<QString, QIcon> loaded;
    // The full path is the key, so the same picture in another skin is a separate entry and a
    // change of skin needs no clearing.
    const QString file = path(picture);
    auto found = loaded.find(file);
    if (found == loaded.end())
        found = loaded.insert(file, QIcon(file));
    return *found;
}

QPixmap CStyleManager::pixmap(const QString& picture)
{
    return QPixmap(path(picture));
}

QColor CStyleManager::color(int index)
{
    return orBaseColor(skin().colors.value(index));
}

QColor CStyleManager::color(SkinRole role)
{
    return orBaseColor(skin().roles.value(role));
}

QColor CStyleManager::titleTextColor()
{
    return color(SkinColor::TitleTextColor);
}

void CStyleManager::parseRGB(const QString& value, QColor& color)
{
    // There are three outcomes: a recognised text sets the colour, an rgb value out of range makes
    // it invalid, and other text leaves it as it was. loadStylesFrom relies on the last to carry
    // colours over, and isIntact on the last two to find damage.
    QString text = value.trimmed();
    if (text.startsWith('#') && text.size() == 7) {
        // Reads two hexadecimal digits: "#1A2B3C" gives 26, 43 and 60 from positions 1, 3 and 5.
        const auto pair = [&](int at) { return int(text.midRef(at, 2).toUInt(nullptr, 16)); };
        color = QColor(pair(1), pair(3), pair(5));
    } else if (text.startsWith("rgb", Qt::CaseInsensitive)) {
        // "rgb(26,43,60)" loses its brackets, then its first three letters, and splits into 26, 43
        // and 60.
        const QStringList parts = text.remove('(').remove(')').mid(3).split(',');
        if (parts.size() != 3)
            return;
        const uint red = parts[0].toUInt();
        const uint green = parts[1].toUInt();
        const uint blue = parts[2].toUInt();
        // "rgb(300,0,0)" ends up here as an invalid colour and replaces the one that was passed
        // in.
        color = std::max({red, green, blue}) > 255 ? QColor() : QColor(int(red), int(green), int(blue));
    }
}

void CStyleManager::transStyles(QString& sheet)
{
    const Skin& current = skin();
    // Plain text replacement in sorted order, so no name may be the beginning of another: the
    // shorter would be replaced inside the longer. The closing bracket keeps $(accent) apart from
    // $(accentSoft).
    for (auto entry = current.values.cbegin(); entry != current.values.cend(); ++entry)
        sheet.replace(entry.key(), entry.value());
    // Done last, so a value from skin.xml may itself contain @skinpath.
    sheet.replace("@skinpath", current.folder);
}
