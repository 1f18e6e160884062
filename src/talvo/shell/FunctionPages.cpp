/*
 * Keeps the function pages in one static table, built at the first call and shared by reference
 * after that. The main window walks it to register tabs and home buttons, and rightToOpen searches
 * it by id. Titles are stored untranslated and pictures as bare names; Entrance turns them into
 * text and icons on request.
 */
#include "FunctionPages.h"

#include "CStyleManager.h"

#include <QCoreApplication>

namespace {

// The size menus draw icons at, and that of the pictures /buttons/<picture>_menu.png.
constexpr QSize kMenuIconSize(16, 16);

} // namespace

QString FunctionPage::Entrance::translatedTitle() const
{
    // The context must be the same as in the QT_TRANSLATE_NOOP marks of the table, or the lookup
    // finds nothing and the untranslated title is returned. Translating here and not in the table
    // lets the static rows outlive a change of language.
    return QCoreApplication::translate("CTalvoMainWidget", title);
}

QIcon FunctionPage::Entrance::icon() const
{
    // The tab picture leaves room around its glyph; shrunk to a menu's icon size the glyph would be a speck.
    QIcon icon = CStyleManager::icon(QStringLiteral("/buttons/%1.png").arg(picture));
    // "Log" gives Log.png with Log_menu.png for 16 by 16. QIcon detaches before it changes, so the
    // icon kept in CStyleManager's cache does not get the extra picture.
    icon.addFile(CStyleManager::path(QStringLiteral("/buttons/%1_menu.png").arg(picture)), kMenuIconSize);
    return icon;
}

const std::vector<FunctionPage>& functionPages()
{
    // For pages without a right of their own. A row that ends in {} has no entrance, and so gets
    // neither a tab nor a home button from the main window.
    constexpr auto anyone = std::nullopt;
    // Gives a name to the last value of an Entrance; rows that leave it out get false.
    constexpr bool administratorsOnly = true;

    // clang-format off
    static const std::vector<FunctionPage> pages = {
        {FW_MONITOR1, USER_RIGHT_MONITOR,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "Monitor"), "Monitor", PT_GENERAL_FUNCTIONS}}},
        {FW_DEVICE_MANAGER, USER_RIGHT_DEVICE_MANAGER,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "Device Manager"), "DeviceManager", PT_GENERAL_FUNCTIONS}}},
        {FW_PLAYBACK, USER_RIGHT_PLAYBACK,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "Playback"), "PlayBack", PT_GENERAL_FUNCTIONS}}},
        {FW_LOG, USER_RIGHT_CLIENT_LOG,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "Log"), "Log", PT_GENERAL_FUNCTIONS}}},
        {FW_ALARM_INFO, anyone,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "Alarm Info"), "AlarmInfo", PT_GENERAL_FUNCTIONS}}},

        {FW_DEVICE_CONFIG, USER_RIGHT_DEVICE_CONFIG,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "Device Config"), "DeviceConfig", PT_CONFIG_MANAGER}}},
        {FW_ALARM_CONFIG, USER_RIGHT_ALARM_CONFIG,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "Alarm Config"), "AlarmConfig", PT_CONFIG_MANAGER}}},
        {FW_TOUR_CONFIG, anyone,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "Tour Config"), "TourConfig", PT_CONFIG_MANAGER}}},
        {FW_USER_MANAGER, anyone,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "User Manager"), "UserManager", PT_CONFIG_MANAGER,
           administratorsOnly}}},
        {FW_SYSTEM_CONFIG, USER_RIGHT_CLIENT_CONFIG,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "System Config"), "SystemConfig", PT_CONFIG_MANAGER}}},

        {FW_EMAP, USER_RIGHT_EMAP,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "Map"), "Map", PT_EXTENSIONS}}},
        {FW_BATCH_UPGRADE, USER_RIGHT_DEVICE_MANAGER,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "Batch Upgrade"), "BatchUpgrade", PT_EXTENSIONS}}},
        {FW_RECORD_SETTINGS, USER_RIGHT_RECORD,
         {{QT_TRANSLATE_NOOP("CTalvoMainWidget", "Record Settings"), "RecordSettings", PT_EXTENSIONS}}},

        {FW_FIRST_FREE_MONITOR, USER_RIGHT_MONITOR, {}},
        {FW_MONITOR2, USER_RIGHT_MONITOR, {}},
        {FW_MONITOR3, USER_RIGHT_MONITOR, {}},
        {FW_MONITOR4, USER_RIGHT_MONITOR, {}},
    };
    // clang-format on
    return pages;
}

std::optional<tagHalden_UserRight> rightToOpen(FunctionWidget id)
{
    // Null has two sources: a row marked `anyone`, such as FW_ALARM_INFO, and an id that is not in
    // the table, such as FW_HOME. Callers cannot tell them apart.
    for (const FunctionPage& page : functionPages()) {
        if (page.id == id)
            return page.right;
    }
    return std::nullopt;
}
