/*
 * Looks a picture up in the two resource folders in turn; the first folder that has it wins.
 */
#include "IconSet.h"

#include <QFile>

QIcon createIconSet(const QString& name)
{
    for (const char* folder : {":/Resources/images/", ":/Resources/images/win/"}) {
        if (QFile::exists(folder + name))
            return QIcon(folder + name);
    }
    return {};
}

QIcon emptyIcon()
{
    return QIcon(":/trolltech/formeditor/images/emptyicon.png");
}
