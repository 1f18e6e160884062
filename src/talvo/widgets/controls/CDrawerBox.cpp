/*
 * Stacks title bars with their drawers in one column and opens a drawer when its bar is pressed.
 * Each item's pressed signal leads to setCurrentItem(), which checks the bar and shows the widget
 * together through setOpen(). With multi-selection on, it toggles the one item, leaves the current
 * item alone and emits nothing.
 */
#include "CDrawerBox.h"

#include "Form.h"

namespace {

// An item made with the parent-only constructor is not checkable, so the drawer is moved by hand as well.
void setOpen(CDrawerBoxItem* item, bool open)
{
    item->setChecked(open);
    if (item->widget())
        item->widget()->setVisible(open);
}

} // namespace

CDrawerBox::CDrawerBox(QWidget* parent)
    : QFrame(parent)
    , m_layout(form::column({}, 0))
{
    setObjectName("CDrawerBox");
    m_layout->setAlignment(Qt::AlignTop);
    form::fill(this, m_layout, 0);
}

void CDrawerBox::addItem(const QString& title, QWidget* widget)
{
    addItem(new CDrawerBoxItem(title, widget));
}

void CDrawerBox::addItem(CDrawerBoxItem* item)
{
    item->setAlignment(m_textAlignment);
    m_layout->addWidget(item);
    m_items.append(item);
    if (QWidget* drawer = item->widget()) {
        m_layout->addWidget(drawer);
        drawer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        drawer->hide();
    }
    connect(item, &CDrawerBoxItem::pressed, this, qOverload<CDrawerBoxItem*>(&CDrawerBox::setCurrentItem));
}

void CDrawerBox::removeItem(CDrawerBoxItem* item)
{
    if (!m_items.removeOne(item))
        return;
    if (QWidget* drawer = item->widget()) {
        m_layout->removeWidget(drawer);
        drawer->hide();
    }
    // Cleared before the item is deleted, or later calls would use a dangling pointer.
    if (item == m_current)
        m_current = nullptr;
    delete item;
}

void CDrawerBox::setCurrentItem(CDrawerBoxItem* item)
{
    if (!item)
        return;
    if (m_multiSelection) {
        setOpen(item, !item->isChecked());
        return;
    }
    emit currentItemChanging(m_current);
    emit currentItemChanging(currentIndex());
    // Pressing the open item closes it here and reopens it below, so in this mode it stays open.
    if (m_current)
        setOpen(m_current, false);
    m_current = item;
    setOpen(item, true);
    emit currentItemChanged(item);
    emit currentItemChanged(currentIndex());
}

void CDrawerBox::setCurrentItem(int index)
{
    // An index past the end gives null, which the other overload ignores.
    if (index >= 0)
        setCurrentItem(m_items.value(index));
    else if (m_current && !m_multiSelection)
        setOpen(m_current, false);
}
