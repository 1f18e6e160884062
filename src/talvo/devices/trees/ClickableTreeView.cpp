#include "ClickableTreeView.h"

#include "Form.h"

#include <QMouseEvent>

namespace {

constexpr int kCheckAreaWidth = 26;

} // namespace

ClickableTreeView::ClickableTreeView(QWidget* parent)
    : QTreeView(parent)
{
    form::nameScrollBars(this);
}

void ClickableTreeView::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    notePress(*event);

    const QModelIndex index = currentIndex();
    if (!index.isValid() || !visualRect(index).contains(event->pos()))
        return;
    if (event->buttons() == Qt::RightButton)
        emit rightClicked(index);
    else if (event->buttons() == Qt::LeftButton)
        emit leftClicked(index);
}

void ClickableTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!toggleCheckAt(event->pos()))
        QTreeView::mouseReleaseEvent(event);
}

bool ClickableTreeView::toggleCheckAt(const QPoint& position)
{
    const QModelIndex index = indexAt(position);
    const QVariant state = index.data(Qt::CheckStateRole);
    QRect checkArea = visualRect(index);
    checkArea.setWidth(kCheckAreaWidth);
    if (!state.isValid() || !checkArea.contains(position))
        return false;

    model()->setData(index, state.toInt() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    emit checkChanged(index);
    return true;
}
