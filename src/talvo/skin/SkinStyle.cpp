/*
 * Adapts Fusion to the skin at two points: polish() adjusts combo boxes and calendars as Qt
 * prepares them for display, and standardIcon() puts the skin's pictures in place of stock icons.
 * Both draw on CStyleManager, so the skin has to be loaded before widgets are polished.
 */
#include "SkinStyle.h"

#include "CStyleManager.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTextCharFormat>

SkinStyle::SkinStyle()
    : QProxyStyle("Fusion")
{
}

void SkinStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);

    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Qt's own two delegates ignore the style sheet's item rules.
        const QAbstractItemDelegate* delegate = combo->itemDelegate();
        // Both classes are private to Qt, so they are recognised by name. A delegate of another
        // class stays, and so does the replacement when the box is polished again. The box is its
        // parent because setItemDelegate() takes no ownership.
        if (delegate->inherits("QComboBoxDelegate") || delegate->inherits("QComboMenuDelegate"))
            combo->setItemDelegate(new QStyledItemDelegate(combo));
    } else if (auto* calendar = qobject_cast<QCalendarWidget*>(widget)) {
        // Red is for alarms, not for weekends.
        QTextCharFormat weekend;
        weekend.setForeground(CStyleManager::color(SkinRole::TextMuted));
        calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
        calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
        // The calendar has measured itself by now, without the style sheet's padding.
        calendar->setMinimumSize(calendar->minimumSize().expandedTo({260, 230}));
        for (QHeaderView* header : calendar->findChildren<QHeaderView*>())
            header->setMinimumSectionSize(header->fontMetrics().height());
    }
}

QIcon SkinStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Built once, on the first call. It holds names only, which path() resolves each time, so it
    // outlives a change of skin.
    static const QMap<StandardPixmap, QString> kPictures{
        {SP_MessageBoxInformation, "/icons/information.png"},
        {SP_MessageBoxQuestion, "/icons/question.png"},
        {SP_MessageBoxWarning, "/icons/warning.png"},
        {SP_MessageBoxCritical, "/icons/critical.png"},
        {SP_ArrowBack, "/icons/ui_back.png"},
        {SP_ArrowForward, "/icons/ui_forward.png"},
        {SP_FileDialogToParent, "/icons/ui_parent.png"},
        {SP_FileDialogNewFolder, "/icons/ui_new_folder.png"},
        {SP_FileDialogListView, "/icons/ui_list.png"},
        {SP_FileDialogDetailedView, "/icons/ui_details.png"},
        {SP_DirIcon, "/icons/ui_folder.png"},
        {SP_DirLinkIcon, "/icons/ui_folder.png"},
        {SP_DirHomeIcon, "/icons/ui_home.png"},
        {SP_FileIcon, "/icons/ui_file.png"},
        {SP_FileLinkIcon, "/icons/ui_file.png"},
        {SP_ComputerIcon, "/icons/ui_computer.png"},
        {SP_DriveHDIcon, "/icons/ui_drive.png"},
    };
    // An icon that is not listed yields an empty name; that and a picture missing from the skin
    // both end in Fusion's icon.
    if (const QString picture = kPictures.value(icon);
        !picture.isEmpty() && QFile::exists(CStyleManager::path(picture)))
        return CStyleManager::icon(picture);
    return QProxyStyle::standardIcon(icon, option, widget);
}
