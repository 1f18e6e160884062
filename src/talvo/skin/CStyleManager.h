#pragma once

#include "SkinColor.h"

#include <QColor>
#include <QIcon>
#include <QString>

// The current skin: its folder, its colours and its style sheet. GUI thread only.
class CStyleManager {
public:
    CStyleManager() = delete;

    // Reads the skin that the settings name or, when that is missing or damaged, the default skin or any other.
    static void loadStyles();
    // Values that the skin lacks keep what an earlier skin gave them.
    static void loadStylesFrom(const QString& skinFolder);

    // Gives the application the loaded skin's icon, palette and style sheet, the configured font with the family of
    // the language in use (ProgramLanguage), and the Fusion style.
    static void applyToApplication();

    static QString skinsFolder();
    static QStringList skinNames();
    static QString styleDir();

    // Pictures of the skin, named from its folder: "/buttons/sys_cls.png".
    static QString path(const QString& picture);
    static QIcon icon(const QString& picture);
    static QPixmap pixmap(const QString& picture);

    // Dark blue for a colour that the skin does not define.
    static QColor color(int index);
    static QColor color(SkinRole role);
    static QColor titleTextColor();

    // Reads "#rrggbb" or "rgb(r, g, b)"; any other text leaves `color` alone.
    static void parseRGB(const QString& value, QColor& color);

    // Replaces the names of skin.xml and "@skinpath" in a style sheet.
    static void transStyles(QString& sheet);
};
