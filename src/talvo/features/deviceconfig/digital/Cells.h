// What the tables of the digital channel pages and dialogs share.
#pragma once

#include <QStandardItem>

#include <string_view>

namespace digital {

// Centred, and not for editing.
inline QStandardItem* readOnlyCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

inline QString localText(std::string_view text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<int>(text.size()));
}

} // namespace digital
