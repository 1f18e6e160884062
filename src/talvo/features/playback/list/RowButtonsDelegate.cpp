#include "RowButtonsDelegate.h"

#include "CStyleManager.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace {

constexpr int kButtonWidth = 22;
constexpr int kIndent = 4;

} // namespace

RowButtonsDelegate::RowButtonsDelegate(const RecordListModel& model, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{
}

// From the left, so that no button moves under the pointer when another one appears.
QRect RowButtonsDelegate::buttonRect(const QRect& cell, int position)
{
    return {cell.left() + kIndent + position * kButtonWidth, cell.top(), kButtonWidth, cell.height()};
}

void RowButtonsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    int position = 0;
    for (const RowButton& button : m_model.buttons(index.row())) {
        QIcon& icon = m_icons[button.picture];
        if (icon.isNull())
            icon = CStyleManager::icon(button.picture);
        icon.paint(painter, buttonRect(option.rect, position++));
    }
}

bool RowButtonsDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    const auto button = index.isValid() ? buttonAt(index.row(), option.rect, event->pos()) : std::nullopt;
    QToolTip::showText(event->globalPos(), button ? button->toolTip : QString(), view);
    return true;
}

// The second half of a double click is no press, and so does not cancel what the first half started.
bool RowButtonsDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto button =
        mouse->button() == Qt::LeftButton ? buttonAt(index.row(), option.rect, mouse->pos()) : std::nullopt;
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = button;
    } else if (const auto pressed = std::exchange(m_pressed, {});
               pressed && button && pressed->command == button->command) {
        emit clicked(index.row(), button->command);
    }
    return false;
}

std::optional<RowButton> RowButtonsDelegate::buttonAt(int row, const QRect& cell, QPoint point) const
{
    const QVector<RowButton> buttons = m_model.buttons(row);
    for (int position = 0; position < buttons.size(); ++position) {
        if (buttonRect(cell, position).contains(point))
            return buttons[position];
    }
    return std::nullopt;
}
