#pragma once

#include <QIcon>

// The resource picture of that file name, or an empty icon.
QIcon createIconSet(const QString& name);

QIcon emptyIcon();
